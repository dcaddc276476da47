#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each for a bounded time.
# Seeds: fuzz/corpus/<target>/ (kept in git); what a run adds goes to build/fuzz/corpus/<target>/,
# which the corpus replay tests (tests/archive) also read. Usage: tools/fuzz.sh [seconds per target]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
case "${1:-}" in
  --help|-h) echo "usage: tools/fuzz.sh [seconds per target]"; exit 0 ;;
  -*) echo "tools/fuzz.sh: unknown option $1" >&2; echo "usage: tools/fuzz.sh [seconds per target]" >&2; exit 2 ;;
esac
build="$root/build/fuzz"
seconds="${1:-${TALVRIN_FUZZ_SECONDS:-60}}"
stage_done() {  # <stage> <start in $SECONDS>; also appended to $TALVRIN_TIMES when set
  echo "time: $1: $((SECONDS - $2)) s" | tee -a "${TALVRIN_TIMES:-/dev/null}"
}

start=$SECONDS
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTALVRIN_SANITIZE=ON -DTALVRIN_FUZZ=ON -DTALVRIN_TESTS=OFF -DTALVRIN_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target fuzz_archive fuzz_lz
stage_done "build fuzz" $start

start=$SECONDS

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in archive lz; do
  mkdir -p "$build/corpus/$target" "$build/artifacts"
  echo "fuzz_$target: ${seconds}s"
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" "$build/corpus/$target" "$root/fuzz/corpus/$target" \
    2>"$build/fuzz_$target.log" || { tail -n 60 "$build/fuzz_$target.log"; exit 1; }
  grep -E "^stat::number_of_executed_units|^stat::new_units_added" "$build/fuzz_$target.log" || true
done
stage_done "fuzzing" $start

#!/usr/bin/env bash
# Shared set-up for ./play and ./test: install what is missing, configure, build, make the data.
# Usage: tools/setup.sh [--targets "<target>..."] <build-dir> <cmake options...>
# --targets builds only those targets (./play: the game and the data generator); without it, everything.
# Each stage prints its time ("time: <stage>: <n> s"), also appended to the file $TALVRIN_TIMES when set.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
usage='usage: tools/setup.sh [--targets "<target>..."] <build-dir> <cmake options...>'
targets=()
case "${1:-}" in
  --help|-h) echo "$usage"; exit 0 ;;
  --targets) [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }; read -r -a targets <<<"$2"; shift 2 ;;
  -*) echo "tools/setup.sh: unknown option $1" >&2; echo "$usage" >&2; exit 2 ;;
  "") echo "$usage" >&2; exit 2 ;;
esac
build="$1"; shift
stage_done() {  # <stage> <start in $SECONDS>
  echo "time: $1: $((SECONDS - $2)) s" | tee -a "${TALVRIN_TIMES:-/dev/null}"
}

start=$SECONDS
packages=(build-essential cmake ninja-build ccache pkg-config clang lld
  libsdl2-dev libsdl2-mixer-dev libpixman-1-dev libpng-dev zlib1g-dev
  libfreetype-dev libfontconfig-dev libboost-dev libgtest-dev libgmock-dev libbenchmark-dev liblz4-dev
  fonts-ipafont-gothic fonts-comfortaa lame xvfb)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
stage_done "package check" $start

start=$SECONDS
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
fi
cmake --build "$build" ${targets[@]+--target "${targets[@]}"}
stage_done "build $(basename "$build")" $start

# The game's pictures, sounds and music are generated, not stored.
if [ -x "$build/tools/talvrin-datagen" ]; then
  start=$SECONDS
  (cd "$root" && "$build/tools/talvrin-datagen" "$root")
  stage_done "game data" $start
fi

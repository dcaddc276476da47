#!/usr/bin/env bash
# Shared set-up for ./play and ./test: install what is missing, configure, build, make the data.
# Usage: tools/setup.sh <build-dir> <cmake options...>
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"; shift

packages=(build-essential cmake ninja-build ccache pkg-config clang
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

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
fi
cmake --build "$build"

# The game's pictures, sounds and music are generated, not stored.
if [ -x "$build/tools/talvrin-datagen" ]; then
  (cd "$root" && "$build/tools/talvrin-datagen" "$root")
fi

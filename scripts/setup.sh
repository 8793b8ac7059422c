#!/usr/bin/env bash
# Installs the Debian packages Hookwright needs (when missing), then
# configures and builds it into ./build. Safe to run again.
#
#   scripts/setup.sh                          # everything: programs, tests, benchmark
#   scripts/setup.sh hookwright hookwright-cli   # only the named targets
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(cmake g++ make qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libpng-dev libgtest-dev googletest patch xvfb xauth imagemagick fonts-dejavu-core xdotool desktop-file-utils strace)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j"$(nproc)" "${targets[@]}"

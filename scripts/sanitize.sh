#!/usr/bin/env bash
# Builds the engine tests and the command line with AddressSanitizer and
# UndefinedBehaviorSanitizer (leak detection on) into build-sanitize/ and
# runs the engine tests there; the tests start that build's hookwright-cli,
# so its runs are checked too. Any report fails the test that caused it.
# Installs what it needs (when missing) like scripts/setup.sh. Safe to run
# again; a second run only builds what changed.
#
#   scripts/sanitize.sh                         # build and run every engine test
#   scripts/sanitize.sh --gtest_filter=RunLock.*  # arguments go to engine_tests, run directly
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(cmake g++ make qt6-base-dev libgtest-dev googletest patch strace)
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

# -O1 keeps the build and the tests quick and the reports readable; line
# tables (-g1) are all a report's stack needs and build a fifth faster than
# full debug information. Every finding of either sanitizer ends the
# process with an error.
flags="-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all"
start=$(date +%s)
# The slowest tests take about a minute here (two minutes is the limit of
# the usual build); the limit leaves room for a slower machine.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=None -DHOOKWRIGHT_BUILD_GUI=OFF -DHOOKWRIGHT_BUILD_BENCH=OFF \
  -DHOOKWRIGHT_TEST_TIMEOUT=600 "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
cmake --build build-sanitize -j"$(nproc)" --target engine_tests hookwright-cli
built=$(date +%s)
echo "sanitizer build: $((built - start)) s"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
if (($#)); then
  build-sanitize/tests/engine_tests "$@"
else
  # The engine tests only: the install, completion and package tests check
  # files, not this build's code.
  ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" -E '^(install|completion|package)$' |
    sed -u -E 's/^( *[0-9]+\/[0-9]+ Test +#[0-9]+: [^ ]+) \.+ */\1  /'
fi
echo "sanitizer tests: $(($(date +%s) - built)) s"

#!/usr/bin/env bash
# Benchmark of a whole generation run on a synthetic 10,000-gadget project
# (and 4x that), side by side with Qt's uic on a .ui file of the same number
# of widgets. Builds the benchmark into ./build-bench when needed, runs it and
# prints a report with PASS/MISS per goal. The exit code is 0 unless the
# benchmark itself failed.
#
#   scripts/bench.sh                 # 5 runs per measurement, medians reported
#   scripts/bench.sh --reps 9 --keep # more runs; keep the synthetic projects
#   scripts/bench.sh --help          # all options
#
# Timings are wall-clock; run it on an otherwise idle machine.
set -euo pipefail
cd "$(dirname "$0")/.."

# Packages: the same ones the main build needs, plus Qt's host tools (uic).
if command -v dpkg >/dev/null 2>&1; then
  for p in cmake g++ make qt6-base-dev qt6-base-dev-tools; do
    if ! dpkg -s "$p" >/dev/null 2>&1; then
      scripts/setup.sh
      break
    fi
  done
fi

# The build type of the Debian package (Release), so the figures are those
# of the programs users install.
if ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' build-bench/CMakeCache.txt 2>/dev/null; then
  cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DHOOKWRIGHT_BUILD_TESTS=OFF >/dev/null
fi
cmake --build build-bench -j2 --target hookwright_bench hookwright-cli >/dev/null

exec build-bench/bench/hookwright_bench "$@"

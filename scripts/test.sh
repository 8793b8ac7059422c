#!/usr/bin/env bash
# Sets everything up and runs every test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
# ctest pads every result line with dots up to the longest test name; the
# filter drops the padding (pipefail keeps ctest's exit code).
ctest --test-dir build --output-on-failure -j"$(nproc)" | sed -u -E 's/^( *[0-9]+\/[0-9]+ Test +#[0-9]+: [^ ]+) \.+ */\1  /'

#!/usr/bin/env bash
# Sets everything up and opens Hookwright on the bundled example project.
# Builds only the two programs; scripts/test.sh builds the tests.
# The example is copied into build/example first, so no tracked file changes.
# Without a display (a server, CI) the example is generated headless instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh hookwright hookwright-cli

work=build/example
rm -rf "$work"
mkdir -p "$work"
cp -R examples/demo/. "$work/"
forms=("$work"/*.pbf)
build/src/hookwright-cli new "$work/Demo.pbm" "${forms[@]}" --force

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "Opening Hookwright on $work/Demo.pbm (Action > Start Generate, then Start)."
  exec build/src/hookwright "$work/Demo.pbm"
fi
echo "No display found: generating the example with the command line instead."
build/src/hookwright-cli generate "$work/Demo.pbm"
echo
echo "Generated files are in $work"

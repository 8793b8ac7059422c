#!/usr/bin/env bash
# Sets everything up and runs Hookwright on the bundled example project.
# The example is copied into build/example first, so no tracked file changes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

work=build/example
rm -rf "$work"
mkdir -p "$work"
cp -R examples/demo/. "$work/"
forms=("$work"/*.pbf)
build/src/hookwright-cli new "$work/Demo.pbm" "${forms[@]}" --force
build/src/hookwright-cli generate "$work/Demo.pbm"
echo
echo "Generated files are in $work"

#!/usr/bin/env bash
# Packs this build with CPack, as scripts/package.sh packs its Release
# build, and checks the package with check_package.sh. Skipped (exit code
# 77) where the Debian tools are missing.
#
#   package_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1
source_dir=$2
for tool in dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool not found: the Debian package is not built or checked (install dpkg-dev)"
    exit 77
  fi
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  echo "FAIL: CPack made no package"
  exit 1
fi
debs=("$out"/hookwright_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: CPack made no hookwright_*.deb"; ls "$out"; exit 1; }
bash "$(dirname "$0")/check_package.sh" "${debs[0]}" "$source_dir"

#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop needs:
# both programs (and that they run from there), the desktop entry (checked
# with desktop-file-validate when it is installed) and the application icon
# in each size of the hicolor theme, as a PNG of that size; and beside them
# the manual pages, the bash completion, the licence and the changelog.
#
#   install_test.sh BUILD_DIR WITH_GUI(0|1)
set -euo pipefail
build=$1
gui=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/hookwright-cli" ] || fail "bin/hookwright-cli missing"
version=$("$prefix/bin/hookwright-cli" --version) || fail "installed hookwright-cli does not run"
[[ $version == "Hookwright v"* ]] || fail "installed hookwright-cli printed: $version"
for file in share/man/man1/hookwright-cli.1.gz share/bash-completion/completions/hookwright-cli \
  share/doc/hookwright/copyright share/doc/hookwright/changelog.gz; do
  [ -f "$prefix/$file" ] || fail "$file missing"
done

if [ "$gui" = 1 ]; then
  [ -x "$prefix/bin/hookwright" ] || fail "bin/hookwright missing"
  [ -f "$prefix/share/man/man1/hookwright.1.gz" ] || fail "share/man/man1/hookwright.1.gz missing"
  desktop="$prefix/share/applications/hookwright.desktop"
  [ -f "$desktop" ] || fail "share/applications/hookwright.desktop missing"
  grep -qx 'Exec=hookwright %f' "$desktop" || fail "the desktop entry does not start hookwright"
  grep -qx 'Icon=hookwright' "$desktop" || fail "the desktop entry does not name the icon"
  if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejected the desktop entry"
  else
    echo "desktop-file-validate not installed; the entry was not validated"
  fi
  for size in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/hookwright.png"
    [ -f "$icon" ] || fail "icon ${size}x${size} missing"
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "icon $size is not a PNG"
    # IHDR: width and height, 4 bytes each, big-endian, from byte 16.
    read -r w h < <(od -An -j16 -N8 -tu1 "$icon" |
      awk '{print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8}')
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "icon $size is ${w}x${h}"
  done
fi

# Nothing else: no libraries, headers or test programs.
unexpected=$(cd "$prefix" && find . -type f | grep -v -e '^./bin/hookwright' -e '^./libexec/hookwright/hookwright-preview$' -e '^./share/applications/' \
  -e '^./share/icons/hicolor/' -e '^./share/man/man1/hookwright' -e '^./share/bash-completion/completions/hookwright-cli$' \
  -e '^./share/doc/hookwright/' || true)
[ -z "$unexpected" ] || fail "unexpected files installed: $unexpected"
echo "installed into a fresh prefix: $(cd "$prefix" && find . -type f | wc -l) files"

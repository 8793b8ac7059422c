#!/usr/bin/env bash
# Checks a built Debian package of Hookwright: exactly the expected files
# with their modes, owned by root; the control fields; stripped programs
# that run; manual pages and changelog compressed without name or time,
# the pages rendering without a warning; the copyright file carrying the
# licence the program shows; and the packed bash completion (through
# completion_test.sh).
#
#   check_package.sh PACKAGE.deb SOURCE_DIR
set -uo pipefail
deb=$1
source_dir=$2
version=$(sed -n 's/^project(Hookwright VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$version" ] || { echo "FAIL: no version in $source_dir/CMakeLists.txt"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# --- the file list -----------------------------------------------------------
files=(
  "-rwxr-xr-x usr/bin/hookwright"
  "-rwxr-xr-x usr/bin/hookwright-cli"
  "-rw-r--r-- usr/share/applications/hookwright.desktop"
  "-rw-r--r-- usr/share/bash-completion/completions/hookwright-cli"
  "-rw-r--r-- usr/share/doc/hookwright/changelog.gz"
  "-rw-r--r-- usr/share/doc/hookwright/copyright"
  "-rw-r--r-- usr/share/man/man1/hookwright-cli.1.gz"
  "-rw-r--r-- usr/share/man/man1/hookwright.1.gz"
  "-rwxr-xr-x usr/libexec/hookwright/hookwright-preview"
)
for size in 16 32 48 64 128 256; do
  files+=("-rw-r--r-- usr/share/icons/hicolor/${size}x${size}/apps/hookwright.png")
done
# Every folder above a file, and no other.
expected=$(
  for entry in "${files[@]}"; do
    path=${entry#* }
    echo "${entry%% *} root/root ./$path"
    while [[ $path == */* ]]; do
      path=${path%/*}
      echo "drwxr-xr-x root/root ./$path/"
    done
  done | LC_ALL=C sort -u -k3
)
# dpkg-deb -c: mode, owner, size, date, time, path; the root "./" says nothing.
actual=$(dpkg-deb -c "$deb" | awk '$6 != "./" {print $1, $2, $6}' | LC_ALL=C sort -k3)
[ "$actual" = "$expected" ] ||
  fail "the file list differs (< expected, > in the package):
$(diff <(echo "$expected") <(echo "$actual") | grep '^[<>]')"

# --- the control fields --------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = hookwright ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
arch=$(dpkg --print-architecture)
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)', not $arch"
[ "$(basename "$deb")" = "hookwright_${version}_${arch}.deb" ] || fail "the package file is named $(basename "$deb")"
[ "$(field Section)" = devel ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libpng16-16 libc6 qt6-qpa-plugins; do
  [[ $depends == *"$library"* ]] || fail "Depends does not name $library: '$depends'"
done
description=$(field Description)
[[ $(head -1 <<<"$description") == *PureBasic* ]] || fail "the short description is '$(head -1 <<<"$description")'"
(($(wc -l <<<"$description") >= 5)) || fail "the long description is missing"

# --- the files themselves -----------------------------------------------------
root=$work/root
dpkg-deb -x "$deb" "$root"
for program in usr/bin/hookwright usr/bin/hookwright-cli usr/libexec/hookwright/hookwright-preview; do
  if command -v readelf >/dev/null 2>&1; then
    readelf -S "$root/$program" | grep -q -e '\.symtab' -e '\.debug_' -e '\.comment' &&
      fail "$program is not stripped as dh_strip strips (symbols, debug information, .comment)"
  fi
done
[ "$("$root/usr/bin/hookwright-cli" --version | head -1)" = "Hookwright v$version" ] ||
  fail "the packed hookwright-cli --version says '$("$root/usr/bin/hookwright-cli" --version)'"
# 'preview' finds its companion program where the package puts it.
preview_out=$work/preview
mkdir -p "$preview_out"
QT_QPA_PLATFORM=offscreen "$root/usr/bin/hookwright-cli" preview "$here/../data/preview/Find.pbf" --out "$preview_out" >/dev/null 2>&1 ||
  fail "the packed hookwright-cli preview does not run"
ls "$preview_out"/*.png >/dev/null 2>&1 || fail "the packed hookwright-cli preview wrote no picture"

# gzip -9n: no file name (flag bit 3) and no time (bytes 4-7) in the header.
gzip_n() {
  local header
  gzip -t "$1" 2>/dev/null || { fail "${1#"$root"/} is not gzip"; return; }
  header=$(od -An -tu1 -N8 "$1" | tr -s ' ')
  read -r _ _ _ flags t1 t2 t3 t4 <<<"$header"
  (((flags & 8) == 0 && t1 + t2 + t3 + t4 == 0)) || fail "${1#"$root"/} keeps a name or time (not gzip -n)"
}
for page in hookwright hookwright-cli; do
  gz=$root/usr/share/man/man1/$page.1.gz
  gzip_n "$gz"
  cmp -s <(gzip -dc "$gz") "$source_dir/docs/man/$page.1" || fail "$page.1.gz is not docs/man/$page.1"
  if command -v man >/dev/null 2>&1; then
    warnings=$(MANWIDTH=80 man --warnings -l "$gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $page.1: $warnings"
    text=$(MANWIDTH=80 man -l "$gz" 2>/dev/null | col -b)
    for heading in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" FILES "SEE ALSO"; do
      grep -qx "$heading" <<<"$text" || fail "$page.1 has no $heading section"
    done
    grep -q "^ *$page - " <<<"$text" || fail "$page.1's NAME line does not name $page"
  else
    echo "man is not installed: the pages were not rendered"
  fi
done
# Every command, option, exit status and written file in the cli's page.
if command -v man >/dev/null 2>&1; then
  text=$(MANWIDTH=200 man -l "$root/usr/share/man/man1/hookwright-cli.1.gz" 2>/dev/null | col -b)
  for word in generate watch new undo --bind --accept-suggestions --allow-unbound --dry-run --set --force \
    --help --version CommonFile.pb EventMain.pb EventMenu.pb EventGadget.pb EventWindow.pb Main.pb \
    LoadLanguage.pb Catalog Backup/ Backup/History .hookwright.lock .hookwright.commit Default.ini UserList.INI; do
    grep -qF -- "$word" <<<"$text" || fail "hookwright-cli.1 does not mention $word"
  done
  for code in 0 1 2 3; do
    sed -n '/^EXIT STATUS/,/^FILES/p' <<<"$text" | grep -q "^ *$code  " || fail "hookwright-cli.1 does not explain exit status $code"
  done
fi

changelog=$root/usr/share/doc/hookwright/changelog.gz
gzip_n "$changelog"
top=$(gzip -dc "$changelog" | head -1)
[[ $top == "hookwright ($version) "* ]] || fail "the changelog's newest entry is '$top', not version $version"

# The copyright file: machine-readable, with the licence of the Licence window.
copyright=$root/usr/share/doc/hookwright/copyright
[ "$(head -1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "the copyright file is not in the machine-readable format"
shown=$(sed -n 's/^ *"\(.*\)\\r\\n"[);]*$/\1/p' "$source_dir/src/ui/licencewindow.cpp" | sed 's/\\"/"/g')
# The stand-alone License paragraph: its text lines start with a blank.
packed=$(awk -v RS= '$1 == "License:" && /\n /' "$copyright" | tail -n +2 | sed 's/^ //; s/^\.$//')
[ -n "$shown" ] && [ "$shown" = "$packed" ] ||
  fail "the licence in the copyright file is not the one the Licence window shows:
$(diff <(echo "$shown") <(echo "$packed"))"

if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$root/usr/share/applications/hookwright.desktop" || fail "desktop-file-validate rejected the desktop entry"
fi
bash "$here/completion_test.sh" "$root/usr/share/bash-completion/completions/hookwright-cli" || fail "the packed completion"

((failures == 0)) || exit 1
echo "$(basename "$deb"): $(dpkg-deb -c "$deb" | wc -l) entries, Depends: $depends"

#!/usr/bin/env bash
# The setup program under Wine, in a fresh Wine prefix: a silent install
# puts every file of the program folder into the chosen folder, the
# Start-menu shortcut, the entry of Settings > Apps and the .pbm association
# into place; the installed command line runs a generation; a silent
# uninstall removes every installed file and registry entry, and leaves a
# file the user put into the folder.
#
#   tests/windows/setup_test.sh SETUP.exe APPDIR
set -euo pipefail
setup=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
app=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

export PATH=/usr/lib/wine:$PATH
wine() { wine64 "$@"; }
work=$(mktemp -d)
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
wine64 wineboot -i >/dev/null 2>&1 || true
target='C:\Tools\Hookwright'
target_unix="$WINEPREFIX/drive_c/Tools/Hookwright"

wine "$setup" /S "/D=$target" >/dev/null 2>&1 || fail "the silent install failed"
wineserver -w

# Every file of the program folder, and the uninstaller.
while IFS= read -r f; do
  cmp -s "$app/$f" "$target_unix/$f" || fail "$f was not installed as built"
done < <(cd "$app" && find . -type f | sed 's|^\./||')
[ -f "$target_unix/uninstall.exe" ] || fail "no uninstaller"
find "$WINEPREFIX/drive_c" -iname 'Hookwright.lnk' -path '*Start Menu*' | grep -q . || fail "no Start-menu shortcut"

reg_value() { wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }
reg_default() { wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | awk '/REG_SZ/ { sub(/.*REG_SZ +/, ""); print }'; }
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Hookwright'
[ "$(reg_value "$uninstall_key" DisplayName)" = Hookwright ] || fail "Settings > Apps has no Hookwright"
[ -n "$(reg_value "$uninstall_key" DisplayVersion)" ] || fail "Settings > Apps shows no version"
[ "$(reg_default 'HKCU\Software\Classes\.pbm')" = Hookwright.Project ] || fail ".pbm is not associated"
reg_default 'HKCU\Software\Classes\Hookwright.Project\shell\open\command' | grep -qi 'hookwright.exe" "%1"' ||
  fail "the .pbm open command does not start hookwright.exe"

# The installed command line works from its folder.
version=$(wine "$target_unix/hookwright-cli.exe" --version 2>/dev/null | tr -d '\r' | head -1 || true)
[[ $version == "Hookwright v"* ]] || fail "the installed hookwright-cli.exe --version printed '$version'"
project="$WINEPREFIX/drive_c/Demo"
cp -R "$here/../../examples/demo" "$project"
wine "$target_unix/hookwright-cli.exe" new 'C:\Demo\Demo.pbm' 'C:\Demo\MainWindow.pbf' >/dev/null 2>&1 || fail "new failed"
wine "$target_unix/hookwright-cli.exe" generate 'C:\Demo\Demo.pbm' >/dev/null 2>&1 || fail "generate failed"
[ -f "$project/EventGadget.pb" ] || fail "the installed hookwright-cli.exe generated nothing"

# A file of the user's in the folder stays; everything installed goes.
echo mine >"$target_unix/notes.txt"
wine "$target_unix/uninstall.exe" /S >/dev/null 2>&1 || fail "the silent uninstall failed"
wineserver -w
sleep 2  # the uninstaller copies itself and finishes in the background
left=$(cd "$target_unix" 2>/dev/null && find . -type f ! -name notes.txt | sed 's|^\./||' || true)
[ -z "$left" ] || fail "left after uninstalling: $left"
[ -f "$target_unix/notes.txt" ] || fail "the user's file went with the uninstall"
find "$WINEPREFIX/drive_c" -iname 'Hookwright.lnk' | grep -q . && fail "a shortcut is left"
[ -z "$(reg_value "$uninstall_key" DisplayName)" ] || fail "Settings > Apps still lists Hookwright"
[ -z "$(reg_default 'HKCU\Software\Classes\.pbm')" ] || fail ".pbm is still associated"

if ((failures)); then
  echo "setup_test: $failures failure(s)"
  exit 1
fi
echo "setup_test: installed, ran and uninstalled cleanly"

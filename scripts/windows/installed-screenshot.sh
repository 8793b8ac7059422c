#!/usr/bin/env bash
# Takes docs/screenshots/windows-installed.png: the setup program installs
# Hookwright silently into a fresh Wine prefix (the default folder,
# %LOCALAPPDATA%\Programs\Hookwright), the installed hookwright-cli.exe makes
# and generates the example project, and the installed hookwright.exe is
# photographed on Xvfb with the project open.
#
#   scripts/windows/installed-screenshot.sh build-windows/hookwright-<version>-setup.exe
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
setup=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
export PATH=/usr/lib/wine:$PATH WINEDEBUG=-all WINEPREFIX="$work/prefix"
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
# A prefix of its own: a Wine server already running for another prefix
# keeps the display it started with.
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  set -e
  wine64 wineboot -i >/dev/null 2>&1 || true
  wine64 "$0" /S >/dev/null 2>&1
  wineserver -w
  installed="$WINEPREFIX/drive_c/users/$USER/AppData/Local/Programs/Hookwright"
  [ -d "$installed" ] || installed=$(find "$WINEPREFIX/drive_c/users" -maxdepth 5 -type d -path "*Programs/Hookwright" | head -1)
  cp -R "$1/examples/demo" "$WINEPREFIX/drive_c/Demo"
  wine64 "$installed/hookwright-cli.exe" new "C:\\Demo\\Demo.pbm" "C:\\Demo\\MainWindow.pbf" "C:\\Demo\\SettingsWindow.pbf" >/dev/null 2>&1
  wine64 "$installed/hookwright-cli.exe" generate "C:\\Demo\\Demo.pbm" >/dev/null 2>&1
  wine64 "$installed/hookwright.exe" "C:\\Demo\\Demo.pbm" >/dev/null 2>&1 &
  for _ in $(seq 60); do xdotool search --name "Demo.pbm - Hookwright" >/dev/null 2>&1 && break; sleep 1; done
  sleep 8
  # F5 and Start: a run, so that the log shows its lines.
  window=$(xdotool search --name "Demo.pbm - Hookwright" | head -1)
  xdotool windowfocus "$window" key F5 || true
  sleep 3
  xdotool key Return || true   # Start
  sleep 15   # the run ends ("Ready.")
  import -window root "$2/shot.png"
  kill $! 2>/dev/null || true
  wineserver -k || true' "$setup" "$ROOT" "$work"
convert "$work/shot.png" -trim +repage "$ROOT/docs/screenshots/windows-installed.png"
echo "Wrote docs/screenshots/windows-installed.png"

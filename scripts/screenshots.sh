#!/usr/bin/env bash
# Takes the README's screenshots of the desktop application on the example
# project, into docs/screenshots:
#   options-window.png  the options window before a run
#   review-window.png   the Review Changes window of the first run
#   main-window.png     the main window with the run log and the Form view
#   review-forms.png    Review Changes' Forms page of a run that adds a button
#   preview.png         hookwright-cli preview of the main window, a button marked
#   undo-question.png   Action > Undo Last Run asking before it puts files back
#   watch.png           the log after Watch Forms re-ran on a saved form
# Runs on a private X server (Xvfb) and drives the program with xdotool;
# the program's settings go to build/screenshots/config, so the user's own
# settings stay untouched.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

out=build/screenshots
docs=docs/screenshots
project="$out/project"
rm -rf "$out"
mkdir -p "$project" "$out/config" "$docs"
mkdir -m 700 "$out/runtime"
cp -R examples/demo/. "$project/"
project_abs="$(cd "$project" && pwd)"
build/src/hookwright-cli new "$project_abs/Demo.pbm" "$project_abs/MainWindow.pbf" \
  "$project_abs/SettingsWindow.pbf" --force >/dev/null

# A free display number.
display=99
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
  display=$((display + 1))
done
export DISPLAY=":${display}"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

xvfb_pid=""
app_pid=""
cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then kill "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!

# Waits until the command succeeds; fails after about `tries` tenths of a second.
wait_for() {
  local tries=$1
  shift
  for ((i = 0; i < tries; i++)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  echo "Timed out waiting for: $*" >&2
  return 1
}
wait_for 100 xdotool getdisplaygeometry

XDG_CONFIG_HOME="$(pwd)/$out/config" XDG_RUNTIME_DIR="$(pwd)/$out/runtime" build/src/hookwright "$project_abs/Demo.pbm" >"$out/hookwright.log" 2>&1 &
app_pid=$!

# The newest visible window whose title is exactly $1.
window_named() {
  local id
  id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1) || true
  [ -n "$id" ] && echo "$id"
}

# Saves the part of the screen that the window covers.
shoot() {
  local window=$1 file=$2
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$file"
  echo "Saved $file (${WIDTH}x${HEIGHT})"
}

wait_for 100 window_named "Demo.pbm - Hookwright"
main=$(window_named "Demo.pbm - Hookwright")
xdotool windowfocus --sync "$main"
sleep 0.5  # the first paint

# Action > Start Generate: the options window.
xdotool key --clearmodifiers alt+a
sleep 0.3
xdotool key s
wait_for 50 window_named "Start Generate"
options=$(window_named "Start Generate")
sleep 0.5
shoot "$options" "$docs/options-window.png"

# Start (the default button): the run is computed and shown for review.
xdotool windowfocus --sync "$options"
xdotool key Return
wait_for 300 window_named "Review Changes"
review=$(window_named "Review Changes")
sleep 0.8
shoot "$review" "$docs/review-window.png"

# Apply (Alt+A); the run ends with "Ready." after the project file has been
# saved with the run's window names.
xdotool windowfocus --sync "$review"
xdotool key --clearmodifiers alt+a
wait_for 300 grep -q '^Window_Main$' "$project_abs/Demo.pbm"
sleep 1
# The first common file selected: the Form view beside the log draws its window.
xdotool windowfocus --sync "$main"
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove --sync $((X + 120)) $((Y + 100)) click 1
sleep 1
shoot "$main" "$docs/main-window.png"

# Action > Undo Last Run lists what it puts back and asks; No keeps the run.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+a
sleep 0.3
xdotool key u
wait_for 50 window_named "Undo Last Run"
undo=$(window_named "Undo Last Run")
sleep 0.5
shoot "$undo" "$docs/undo-question.png"
xdotool windowfocus --sync "$undo"
xdotool key n
sleep 0.5

# Action > Watch Forms, then the designer saves MainWindow.pbf (a new file
# renamed over the old one, as many editors save): the run starts by itself.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+a
sleep 0.3
xdotool key w
sleep 0.5
# It also gains a button, which the review's Forms page outlines.
sed -e 's/"Find")/"Look up")/' -e 's/^  #Button_Search$/  #Button_Search\n  #Button_Clear/' \
  -e 's/^\(  ButtonGadget(#Button_Search.*\)$/\1\n  ButtonGadget(#Button_Clear, 540, 10, 90, 24, "Clear")/' \
  "$project_abs/MainWindow.pbf" >"$project_abs/MainWindow.pbf.new"
mv "$project_abs/MainWindow.pbf.new" "$project_abs/MainWindow.pbf"
wait_for 300 window_named "Review Changes"
review=$(window_named "Review Changes")
xdotool windowfocus --sync "$review"
sleep 0.5
xdotool key --clearmodifiers alt+f
sleep 0.8
shoot "$review" "$docs/review-forms.png"
xdotool key --clearmodifiers alt+a
wait_for 300 grep -q '"Look up")' "$project_abs/CommonFile.pb"
sleep 1
shoot "$main" "$docs/watch.png"

# File > Exit; should it ask to save, answer No.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key x
for _ in $(seq 50); do
  kill -0 "$app_pid" 2>/dev/null || break
  if question=$(window_named "Question") && [ -n "$question" ]; then
    xdotool windowfocus --sync "$question"
    xdotool key n
  fi
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
  echo "Hookwright did not exit; stopping it." >&2
else
  wait "$app_pid" || true
fi
app_pid=""

# The command line's picture of the main window, the search button marked.
QT_QPA_PLATFORM=offscreen build/src/hookwright-cli preview "$project_abs/Demo.pbm" --out "$out" --mark Button_Search >/dev/null
cp "$out/Window_Main.png" "$docs/preview.png"
echo "Saved $docs/preview.png"

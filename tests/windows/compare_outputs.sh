#!/usr/bin/env bash
# The Windows build writes what the Linux build writes: both command lines
# run on copies of the example project (as given and with CRLF forms) and
# of every golden case, and every file they leave, the Backup folder and its
# history included, must have the same bytes. The run logs must be the same
# too, once each names the project folder its own way ("Z:\..." with "\"
# under Wine). The golden cases' project files name their forms relative to
# the folder here, so that no absolute path is stored.
#
#   compare_outputs.sh LINUX_CLI WINDOWS_CLI_EXE
#
# The .exe runs under Wine through scripts/windows/wine-run.
set -euo pipefail
linux_cli=$(realpath "$1")
windows_cli=$(realpath "$2")
root=$(cd "$(dirname "$0")/../.." && pwd)
wine_run=$root/scripts/windows/wine-run
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cases=0
steps=0
failed=0

# /tmp/x/y as Wine names it: Z:\tmp\x\y
winpath() { printf 'Z:%s' "${1//\//\\}"; }

linux_run() {  # folder, arguments...
  local dir=$1
  shift
  (cd "$dir" && "$linux_cli" "$@")
}

windows_run() {
  local dir=$1
  shift
  (cd "$dir" && "$wine_run" "$windows_cli" "$@")
}

# For sed: the text as a pattern that matches only itself.
literal() { printf '%s' "$1" | sed 's/[][\\.*^$|]/\\&/g'; }

# What a run said, with the project folder as @DIR@ and "/" between folders.
linux_text() { sed "s|$(literal "$2")|@DIR@|g" "$1"; }
windows_text() { sed -e "s|$(literal "$(winpath "$2")")|@DIR@|g" -e 's|\\|/|g' "$1"; }

# Compares one step of a case: exit codes, logs and every file.
compare() {  # name, step
  local name=$1 step=$2 dir=$work/$1 ok=1
  if [ "$(cat "$dir/linux.$step.code")" != "$(cat "$dir/windows.$step.code")" ]; then
    echo "$name: $step exits $(cat "$dir/linux.$step.code") on Linux, $(cat "$dir/windows.$step.code") on Windows"
    ok=0
  fi
  local stream
  for stream in out err; do
    if grep -q $'\r' "$dir/windows.$step.$stream"; then
      echo "$name: $step: the Windows build's std$stream holds CR"
      ok=0
    fi
    if ! diff -u <(linux_text "$dir/linux.$step.$stream" "$dir/linux") \
        <(windows_text "$dir/windows.$step.$stream" "$dir/windows") > "$dir/$stream.diff"; then
      echo "$name: $step: std$stream differs (- Linux, + Windows):"
      head -40 "$dir/$stream.diff"
      ok=0
    fi
  done
  if ! diff -r "$dir/linux" "$dir/windows" > "$dir/files.diff"; then
    echo "$name: $step: the files differ:"
    head -40 "$dir/files.diff"
    ok=0
  fi
  steps=$((steps + 1))
  [ $ok = 1 ] || failed=$((failed + 1))
}

# Runs one command on both sides and records what it said.
both() {  # name, step, arguments (a project file argument is @PBM@)...
  local name=$1 step=$2 dir=$work/$1
  shift 2
  local args=("$@") wargs=("$@") code
  args=("${args[@]//@PBM@/$dir/linux/$pbm}")
  wargs=("${wargs[@]//@PBM@/$(winpath "$dir/windows/$pbm")}")
  code=0
  linux_run "$dir/linux" "${args[@]}" > "$dir/linux.$step.out" 2> "$dir/linux.$step.err" || code=$?
  echo $code > "$dir/linux.$step.code"
  code=0
  windows_run "$dir/windows" "${wargs[@]}" > "$dir/windows.$step.out" 2> "$dir/windows.$step.err" || code=$?
  echo $code > "$dir/windows.$step.code"
  compare "$name" "$step"
}

setup() {  # name, source folder
  cases=$((cases + 1))
  mkdir -p "$work/$1/linux" "$work/$1/windows"
  cp -r "$2/." "$work/$1/linux/"
  cp -r "$2/." "$work/$1/windows/"
}

# The example project, made with 'new' and generated twice.
pbm=Demo.pbm
setup demo "$root/examples/demo"
both demo new new Demo.pbm MainWindow.pbf SettingsWindow.pbf
both demo first generate @PBM@
both demo second generate @PBM@

# The same with forms whose lines end in CRLF.
setup demo-crlf "$root/examples/demo"
for side in linux windows; do
  for f in "$work/demo-crlf/$side"/*.pbf; do sed -i 's/$/\r/' "$f"; done
done
both demo-crlf new new Demo.pbm MainWindow.pbf SettingsWindow.pbf
both demo-crlf first generate @PBM@

# Every golden case.
pbm=project.pbm
for input in "$root"/tests/data/golden/*/input; do
  name=golden-$(basename "$(dirname "$input")")
  setup "$name" "$input"
  for side in linux windows; do sed -i 's|@DIR@/||g' "$work/$name/$side/project.pbm"; done
  both "$name" first generate @PBM@
done

echo "The Linux and the Windows build on $cases projects: $steps runs compared, $failed with differences."
[ $failed = 0 ]

#!/usr/bin/env bash
# Tab completion of hookwright-cli: sources the completion file and calls
# its function the way bash does for each command line of the table (the
# line split into COMP_WORDS as bash splits it, the cursor at the end),
# then compares COMPREPLY and the completion options it asked for.
#
#   completion_test.sh COMPLETION_FILE
set -uo pipefail
file=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -p forms/deeper
touch Demo.pbm Other.PBM Main.pbf "My Form.pbf" Tools.pb notes.txt forms/Sub.pbf forms/Sub.pbm

# compopt only works inside a real completion; this one notes what was asked.
options=""
compopt() {
  local o
  for o; do [[ $o == -o ]] || options+=" $o"; done
}
COMP_WORDBREAKS=$' \t\n"\'><=;|&(:'
# shellcheck source=/dev/null
source "$file"
[[ $(complete -p hookwright-cli 2>/dev/null) == *"-F _hookwright_cli hookwright-cli" ]] ||
  { echo "FAIL: $1 does not register _hookwright_cli for hookwright-cli"; exit 1; }

# As bash splits a line: at blanks, and every run of ":" or "=" is a word
# of its own.
split_line() {
  local line=$1 w parts
  COMP_WORDS=()
  read -ra parts <<<"$line"
  for w in "${parts[@]}"; do
    while [[ $w =~ ^([=:]+|[^=:]+)(.*)$ ]]; do
      COMP_WORDS+=("${BASH_REMATCH[1]}")
      w=${BASH_REMATCH[2]}
    done
  done
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
}

# command line | the words offered, in C order, comma-separated | options
cases=(
  'hookwright-cli |generate,new,preview,undo,watch,where|'
  'hookwright-cli ge|generate|'
  'hookwright-cli --|--help,--version|'
  'hookwright-cli generate Demo.pbm --|--accept-suggestions,--allow-unbound,--bind,--dry-run|'
  'hookwright-cli watch Demo.pbm --|--accept-suggestions,--allow-unbound,--bind|'
  'hookwright-cli new X.pbm Main.pbf --|--force,--set|'
  'hookwright-cli undo Demo.pbm --|--force|'
  'hookwright-cli undo Demo.pbm --force|--force|'
  'hookwright-cli generate Demo.pbm --dry-run --bind menu:A=B --|--accept-suggestions,--allow-unbound,--bind|'
  'hookwright-cli --dry-run generate Demo.pbm --a|--accept-suggestions,--allow-unbound|'
  'hookwright-cli generate Demo.pbm --bind |gadget:,menu:,menuitem:,statusbar:,toolbar:,window:| nospace'
  'hookwright-cli watch Demo.pbm --bind menu|menu:,menuitem:| nospace'
  'hookwright-cli generate Demo.pbm --bind=tool|toolbar:| nospace'
  'hookwright-cli generate Demo.pbm --bind gadget:||'
  'hookwright-cli new X.pbm A.pbf --set |Image_Include=,Image_Null=,MacMenuEvents=,Multilang=,PB_Ignore=,Parend=,Utf8=| nospace'
  'hookwright-cli new X.pbm A.pbf --set Image|Image_Include=,Image_Null=| nospace'
  'hookwright-cli new X.pbm A.pbf --set=Mac|MacMenuEvents=| nospace'
  'hookwright-cli new X.pbm A.pbf --set Utf8=|0,1|'
  'hookwright-cli new X.pbm A.pbf --set=Parend=|0,1|'
  'hookwright-cli new X.pbm A.pbf --set Bogus=||'
  'hookwright-cli generate |Demo.pbm,Other.PBM,forms| filenames'
  'hookwright-cli undo D|Demo.pbm| filenames'
  'hookwright-cli where D|Demo.pbm| filenames'
  'hookwright-cli where Demo.pbm ||'
  'hookwright-cli watch forms/|forms/Sub.pbm,forms/deeper| filenames'
  'hookwright-cli new |Demo.pbm,Other.PBM,forms| filenames'
  'hookwright-cli new X.pbm |Main.pbf,My Form.pbf,Tools.pb,forms| filenames'
  'hookwright-cli new X.pbm forms/|forms/Sub.pbf,forms/deeper| filenames'
  'hookwright-cli new --set Parend=1 |Demo.pbm,Other.PBM,forms| filenames'
  'hookwright-cli new --set Parend=1 X.pbm --set Utf8=0 |Main.pbf,My Form.pbf,Tools.pb,forms| filenames'
  'hookwright-cli --bind gadget:A=B |generate,new,preview,undo,watch,where|'
  'hookwright-cli pre|preview|'
  'hookwright-cli preview Demo.pbm --|--layout,--mark,--out,--scale|'
  'hookwright-cli preview Demo.pbm --mark A --out x --|--layout,--mark,--scale|'
  'hookwright-cli preview |Demo.pbm,Main.pbf,My Form.pbf,Other.PBM,forms| filenames'
  'hookwright-cli preview forms/|forms/Sub.pbf,forms/Sub.pbm,forms/deeper| filenames'
  'hookwright-cli preview Demo.pbm ||'
  'hookwright-cli preview Demo.pbm --out |forms| filenames'
  'hookwright-cli preview Demo.pbm --out=fo|forms| filenames'
  'hookwright-cli preview Demo.pbm --scale |1,2,3,4|'
  'hookwright-cli preview Demo.pbm --mark ||'
  'hookwright-cli --out forms preview |Demo.pbm,Main.pbf,My Form.pbf,Other.PBM,forms| filenames'
  'hookwright-cli generate Demo.pbm ||'
  'hookwright-cli frobnicate ||'
)

failures=0
for case in "${cases[@]}"; do
  IFS='|' read -r line expected want_options <<<"$case"
  split_line "$line"
  COMPREPLY=()
  options=""
  _hookwright_cli hookwright-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd, -)
  if [[ $got != "$expected" || $options != "$want_options" ]]; then
    echo "FAIL: '$line': offered '$got' with options '$options', expected '$expected' with '$want_options'"
    failures=$((failures + 1))
  fi
done
((failures == 0)) || exit 1
echo "${#cases[@]} command lines complete as expected"

#!/usr/bin/env bash
# Builds the setup program from the laid-out program folder:
#   scripts/windows/make-setup.sh APPDIR VERSION OUTFILE
# The uninstaller is given the list of exactly the files installed
# (uninstall-files.nsh beside APPDIR), so it removes those and nothing the
# user put into the folder. Needs makensis (Debian package nsis) and
# hookwright.ico beside APPDIR.
set -euo pipefail
app=$(cd "$1" && pwd)
version=$2
outfile=$3
here=$(cd "$(dirname "$0")" && pwd)
list="$(dirname "$app")/uninstall-files.nsh"
{
  (cd "$app" && find . -type f | sed 's|^\./||' | sort) | while IFS= read -r f; do
    printf 'Delete "$INSTDIR\\%s"\n' "${f//\//\\}"
  done
  # Folders deepest first; RMDir leaves a folder that still holds something.
  (cd "$app" && find . -mindepth 1 -type d | sed 's|^\./||' | awk '{ print length($0) "\t" $0 }' | sort -rn | cut -f2-) |
    while IFS= read -r d; do
      printf 'RMDir "$INSTDIR\\%s"\n' "${d//\//\\}"
    done
} >"$list"
makensis -V2 -DVERSION="$version" -DAPPDIR="$app" -DOUTFILE="$outfile" "$here/hookwright.nsi"
echo "Wrote $outfile"

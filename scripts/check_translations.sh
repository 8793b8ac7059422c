#!/usr/bin/env bash
# Checks that every text of the desktop application has its translation:
# runs lupdate over src/ into copies of the catalogues in translations/ and
# fails when the German one has an unfinished or missing entry, or the
# English one lacks a plural form. The catalogues themselves are not
# changed; to bring them up to date after changing texts, run
#   lupdate -locations none -no-obsolete src -ts translations/hookwright_de.ts
#   lupdate -locations none -no-obsolete -pluralonly src -ts translations/hookwright_en.ts
# and translate what they mark unfinished (Qt Linguist, or by hand).
#
#   scripts/check_translations.sh [LUPDATE]
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${1:-}
if [ -z "$lupdate" ]; then
  for candidate in lupdate /usr/lib/qt6/bin/lupdate /usr/lib/qt6/libexec/lupdate; do
    if command -v "$candidate" >/dev/null 2>&1; then lupdate=$candidate; break; fi
  done
fi
[ -n "$lupdate" ] || { echo "lupdate not found (Debian: qt6-tools-dev-tools, qt6-l10n-tools)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for catalogue in translations/hookwright_de.ts translations/hookwright_en.ts; do
  copy=$work/$(basename "$catalogue")
  cp "$catalogue" "$copy"
  options=(-locations none -no-obsolete -silent)
  [[ $catalogue == *_en.ts ]] && options+=(-pluralonly)
  "$lupdate" "${options[@]}" src -ts "$copy" >/dev/null
  # Each unfinished message: its context and source text, on one line.
  unfinished=$(awk '
    /<name>/ { gsub(/.*<name>|<\/name>.*/, ""); context = $0 }
    /<message/ { flagged = 0 }
    /<source>/ { source = $0; gsub(/.*<source>|<\/source>.*/, "", source) }
    /<translation[^>]*type="unfinished"/ { print "  " context ": " source; flagged = 1 }
    /<numerusform><\/numerusform>|<translation><\/translation>/ && !flagged { print "  " context ": " source " (empty)"; flagged = 1 }
  ' "$copy" | sort -u)
  if [ -n "$unfinished" ]; then
    echo "$catalogue: $(wc -l <<<"$unfinished") text(s) without a finished translation:"
    echo "$unfinished"
    failed=1
  else
    echo "$catalogue: every text translated"
  fi
done
exit "$failed"

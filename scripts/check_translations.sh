#!/usr/bin/env bash
# Checks that every text of the desktop application has its translation:
# runs lupdate over src/ into copies of the catalogues in translations/ and
# fails when the German one has an unfinished or missing entry, or the
# English one (which holds only the English plural forms) lacks one. The
# catalogues themselves are not changed; after changing texts, --update
# brings them up to date, and what it marks unfinished is then translated
# (Qt Linguist, or by hand).
#
#   scripts/check_translations.sh [--update] [LUPDATE]
set -euo pipefail
cd "$(dirname "$0")/.."
update=0
if [ "${1:-}" = "--update" ]; then update=1; shift; fi
lupdate=${1:-}
if [ -z "$lupdate" ]; then
  for candidate in lupdate /usr/lib/qt6/bin/lupdate /usr/lib/qt6/libexec/lupdate; do
    if command -v "$candidate" >/dev/null 2>&1; then lupdate=$candidate; break; fi
  done
fi
[ -n "$lupdate" ] || { echo "lupdate not found (Debian: qt6-tools-dev-tools, qt6-l10n-tools)" >&2; exit 2; }

lupdate_options() {  # the options for the catalogue $1
  echo -locations none -no-obsolete
  [[ $1 == *_en.ts ]] && echo -pluralonly
  return 0
}

if ((update)); then
  for catalogue in translations/hookwright_de.ts translations/hookwright_en.ts; do
    # shellcheck disable=SC2046
    "$lupdate" $(lupdate_options "$catalogue") src -ts "$catalogue"
  done
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for catalogue in translations/hookwright_de.ts translations/hookwright_en.ts; do
  copy=$work/$(basename "$catalogue")
  cp "$catalogue" "$copy"
  # shellcheck disable=SC2046
  "$lupdate" $(lupdate_options "$catalogue") -silent src -ts "$copy" >/dev/null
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

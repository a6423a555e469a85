#!/usr/bin/env bash
# translations_check.sh LUPDATE INCLUDE-DIR TS-FILE SOURCES...: passes when the translation holds every text
# of the sources, each translated: lupdate run on a copy finds no new text, and no entry is left
# unfinished.
set -euo pipefail
lupdate=$1
include=$2
ts=$3
shift 3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$ts" "$tmp/check.ts"
report=$("$lupdate" -silent -locations none -no-obsolete -I "$include" "$@" -ts "$tmp/check.ts" 2>&1) || {
  echo "$report"
  exit 1
}
if grep -q 'type="unfinished"' "$tmp/check.ts"; then
  echo "$(basename "$ts") lacks translations of:"
  grep -B1 'type="unfinished"' "$tmp/check.ts" | grep -v 'type="unfinished"\|^--' | sed 's/^ */  /'
  exit 1
fi
echo "$(basename "$ts") translates every text"

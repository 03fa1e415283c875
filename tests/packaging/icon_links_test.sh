#!/usr/bin/env bash
# The build's icon writer never writes through a link or into a FIFO that
# stands at one of its icon names: it says it cannot write the icon, the file
# the link points to keeps its bytes, and what stands at the name stays.
set -euo pipefail
writer=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$folder/theme/16x16/apps" "$folder/theme/scalable/apps"
printf 'the user own file\n' > "$folder/victim"
ln -s "$folder/victim" "$folder/theme/16x16/apps/tramavia.png"
if "$writer" "$folder/theme" 2>"$folder/said"; then
    fail "the icons were written with a link at 16x16/apps/tramavia.png"
fi
grep -q "cannot write the 16x16 icon" "$folder/said" || fail "no word of the icon: $(cat "$folder/said")"
[ "$(cat "$folder/victim")" = "the user own file" ] || fail "the file behind the link was written"
[ -L "$folder/theme/16x16/apps/tramavia.png" ] || fail "the link was replaced"

rm "$folder/theme/16x16/apps/tramavia.png"
mkfifo "$folder/theme/scalable/apps/tramavia.svg"
if timeout 20 "$writer" "$folder/theme" 2>"$folder/said"; then
    fail "the icons were written with a FIFO at scalable/apps/tramavia.svg"
fi
grep -q "cannot write the scalable icon" "$folder/said" || fail "no word of the scalable icon: $(cat "$folder/said")"
[ -p "$folder/theme/scalable/apps/tramavia.svg" ] || fail "the FIFO was replaced"
[ -f "$folder/theme/16x16/apps/tramavia.png" ] || fail "the icons before the FIFO were not written"
echo "icons refused a link and a FIFO"

#!/usr/bin/env bash
# Lists what LibreOffice read back of the exported documents, from a ctest log:
# the cells and lines compared with the cards and the differences found.
set -euo pipefail
log=${1:-build/Testing/Temporary/LastTest.log}
[ -f "$log" ] || exit 0
grep -q ' compared, ' "$log" || exit 0
echo "Exported documents read back by LibreOffice:"
awk '
    /^[0-9]+\/[0-9]+ Testing: / { test = $3 }
    / compared, [0-9]+ differences/ { sub(/.*\(\) /, ""); printf "  %-40s %s\n", test, $0 }
' "$log"

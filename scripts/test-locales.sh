#!/usr/bin/env bash
# Lists the locale each test program reported having run under, from a ctest log.
set -euo pipefail
log=${1:-build/Testing/Temporary/LastTest.log}
[ -f "$log" ] || exit 0
echo "Locale seen by each test:"
awk '
    /^[0-9]+\/[0-9]+ Testing: / { test = $3 }
    /test suite run under / { sub(/.*test suite run under /, ""); printf "  %-40s test suite run under %s\n", test, $0 }
' "$log"

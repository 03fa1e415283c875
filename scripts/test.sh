#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless, under the
# locale of the program's users (the test preset sets it for every test), as
# many at a time as the machine has cores.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --tests
export QT_QPA_PLATFORM=offscreen
status=0
ctest --preset default -j "$(nproc)" || status=$?
bash scripts/test-locales.sh build/Testing/Temporary/LastTest.log
bash scripts/test-documents.sh build/Testing/Temporary/LastTest.log
exit $status

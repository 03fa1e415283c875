#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (g++) into build-asan/ and runs every test there,
# headless and under the locale of the program's users, as many at a time as
# the machine has cores. Any error report of a sanitizer fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-dependencies.sh --tests
cmake --preset asan
cmake --build --preset asan
status=0
ctest --preset asan -j "$(nproc)" || status=$?
bash scripts/test-locales.sh build-asan/Testing/Temporary/LastTest.log
exit $status

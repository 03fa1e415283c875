#!/usr/bin/env bash
# Installs what is missing and builds into build/.
#   build.sh            the program folder only: the program, its first password
#                       store and the guide Guida.pdf (and the icons)
#   build.sh --tests    everything: also the tests and the benchmarks, after
#                       installing what they need
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-dependencies.sh "$@"
cmake --preset default
if [ "${1:-}" = "--tests" ]; then
    cmake --build --preset default
else
    cmake --build --preset default --target tramavia_program
fi

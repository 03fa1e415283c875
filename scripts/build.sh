#!/usr/bin/env bash
# Installs what is missing and builds the program and its tests into build/.
#   build.sh [--tests]   --tests also installs what the tests need
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-dependencies.sh "$@"
cmake --preset default
cmake --build --preset default

#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tramavia from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build/program
exec ./tramavia "$@"

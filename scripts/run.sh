#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tramavia from its program
# folder, program/ beside build/: the data typed into it stays there when
# build/ is rebuilt or deleted.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
bash scripts/program-folder.sh build/program program
cd program
exec ./tramavia "$@"

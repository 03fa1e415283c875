#!/usr/bin/env bash
# Takes the README's screenshots again (docs/screenshots/*.png): the start
# screen, a staff card and a project card with example data, drawn offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-dependencies.sh
cmake --preset default
cmake --build --preset default --target tramavia_screenshots
LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8 build/tools/tramavia_screenshots docs/screenshots

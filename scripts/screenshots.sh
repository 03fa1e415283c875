#!/usr/bin/env bash
# Takes the README's pictures again: the start screen, a staff card and a
# project card with example data, drawn offscreen (docs/screenshots/*.png),
# and three pages of the guide Guida.pdf the build writes (docs/guida/*.png).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-dependencies.sh --tests
cmake --preset default
cmake --build --preset default --target tramavia_screenshots tramavia_guide
LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8 build/tools/tramavia_screenshots docs/screenshots
mkdir -p docs/guida
# The contents, a task with its picture, and a page of messages.
for page in 2 9 31; do
    pdftoppm -r 80 -png -singlefile -f "$page" -l "$page" build/program/Guida.pdf "docs/guida/pagina-$page"
done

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
# The contents, the first task of the staff registry with its picture, and a
# page of messages, found by their headings (the pages move as the guide grows).
guide=build/program/Guida.pdf
page_of() { # the first page whose text starts with $1, plus $2
    local pages page
    pages=$(pdfinfo "$guide" | awk '/^Pages:/ {print $2}')
    for ((page = 1; page <= pages; page++)); do
        if pdftotext -raw -f "$page" -l "$page" "$guide" - | head -1 | grep -qxF "$1"; then
            echo $((page + $2))
            return
        fi
    done
    echo "no page starts with $1" >&2
    exit 1
}
picture() { # page, name
    pdftoppm -r 80 -png -singlefile -f "$1" -l "$1" "$guide" "docs/guida/$2"
}
picture "$(page_of "Indice" 0)" indice
picture "$(page_of "2. Anagrafica Lavoratori" 0)" anagrafica
picture "$(page_of "7. I messaggi del programma" 1)" messaggi

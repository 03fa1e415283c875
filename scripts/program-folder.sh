#!/usr/bin/env bash
# Puts the program built in BUILT (build/program) into the program folder
# FOLDER that the run command starts it from. FOLDER lives outside build/, so
# the data typed into the program (the archives, a changed password, the
# exports) survives a rebuild and the deletion of build/. The program and the
# guide are renewed when the built ones differ; the first password store is
# copied only into a folder that has none; nothing else is touched.
#   program-folder.sh BUILT FOLDER
set -euo pipefail
built=$1
folder=$2
mkdir -p "$folder"
for file in tramavia Guida.pdf; do
    if ! cmp -s "$built/$file" "$folder/$file"; then
        # A complete copy renamed over the old one: a running program keeps its file.
        cp "$built/$file" "$folder/.$file.$$"
        mv -f "$folder/.$file.$$" "$folder/$file"
    fi
done
if [ ! -e "$folder/unins000.dll" ]; then
    cp "$built/unins000.dll" "$folder/unins000.dll"
fi

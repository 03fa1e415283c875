#!/usr/bin/env bash
# The program folder the run command starts the program from: made from the
# built program, it keeps the user's data and changed password when the
# program is rebuilt, and when build/ is deleted and built anew.
#   run_folder_test.sh SOURCE_FOLDER BUILT_PROGRAM_FOLDER
set -euo pipefail
source_folder=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
prepare() { bash "$source_folder/scripts/program-folder.sh" "$work/build/program" "$work/program"; }

# The run command's folder is beside build/, not in it.
grep -q '^bash scripts/program-folder.sh build/program program$' "$source_folder/scripts/run.sh" \
    || fail "run.sh does not start the program from program/"

mkdir -p "$work/build"
cp -r "$2" "$work/build/program"
prepare
for file in tramavia Guida.pdf unins000.dll; do
    cmp -s "$work/build/program/$file" "$work/program/$file" || fail "$file not in the program folder"
done

# The user works: cards, a year, a changed password.
printf 'anagrafica' >"$work/program/Dipendenti.pro"
printf 'progetti' >"$work/program/2026.prg"
printf '[Accesso]\nValore=cambiata\n' >"$work/program/unins000.dll"
data=$(cd "$work/program" && md5sum Dipendenti.pro 2026.prg unins000.dll)

# A rebuild brings a new program; then build/ goes and is built again.
printf 'nuovo programma' >"$work/build/program/tramavia"
prepare
[ "$(cat "$work/program/tramavia")" = "nuovo programma" ] || fail "the program was not renewed"
rm -rf "$work/build"
mkdir -p "$work/build"
cp -r "$2" "$work/build/program"
prepare
cmp -s "$2/tramavia" "$work/program/tramavia" || fail "the rebuilt program is not in the folder"
[ "$data" = "$(cd "$work/program" && md5sum Dipendenti.pro 2026.prg unins000.dll)" ] \
    || fail "the data did not survive the rebuild"
[ -z "$(find "$work/program" -name '.*' -type f)" ] || fail "copies left behind"
echo "run folder: every check passed"

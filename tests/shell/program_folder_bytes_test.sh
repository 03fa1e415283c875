#!/usr/bin/env bash
# The real program started from a folder whose name holds a byte that is not
# UTF-8 (a folder copied from an old stick), under the users' UTF-8 locale and
# from another working folder: it must find its password store by the bytes
# of its own path, so the first-access password logs in; and a file of the
# folder it hands to the system's opener (the guide) must reach the opener by
# those same bytes.
#   program_folder_bytes_test.sh PROGRAM_FOLDER LOGIN_DRIVER FIRST_PASSWORD
set -euo pipefail
program_folder=$1
driver=$(readlink -f "$2")
password=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

folder="$work/chiavetta $(printf 'caff\xe8')/Tramavia"
mkdir -p "$folder" "$work/altrove"
cp "$program_folder/tramavia" "$program_folder/unins000.dll" "$program_folder/Guida.pdf" "$folder/"
[ "$(printf '%s' "$folder" | iconv -f UTF-8 -t UTF-8 2>/dev/null)" != "$folder" ] \
    || fail "the folder name is valid UTF-8"

# Runs the program with the driver in it; the time limit only catches a hang
# of the program itself.
drive() {
    status=0
    output=$(cd "$work/altrove" && LANG=it_IT.UTF-8 LC_ALL=it_IT.UTF-8 QT_QPA_PLATFORM=offscreen \
        ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" TRAMAVIA_LOGIN_ENTRY="$password" \
        TRAMAVIA_DRIVE="$1" timeout 60 env LD_PRELOAD="$driver" "$folder/tramavia" 2>&1) || status=$?
    [ "$status" -eq 0 ] || fail "the $1 run ended with status $status: $(printf '%s' "$output" | grep logindriver)"
}

drive login
drive guide
opened=$(printf '%s\n' "$output" | sed -n 's/^opened //p')
[ "$opened" = "file://$work/chiavetta%20caff%E8/Tramavia/Guida.pdf" ] || fail "the guide went to the opener as $opened"
[ -z "$(ls -A "$work/altrove")" ] || fail "files made in the working folder: $(ls -A "$work/altrove")"
echo "program folder by its bytes: the first-access password logged in"

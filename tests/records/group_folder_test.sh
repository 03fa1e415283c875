#!/usr/bin/env bash
# A folder shared by a group, set up as the README says (the folder in the
# members' group, setgid, mode 2770; each member with the umask 002): two
# ordinary accounts of the group take turns adding cards to the staff
# registry through the program's own code, each one's files saved by the
# other; an account outside the group reads nothing. The accounts are made up
# ids, taken with setpriv, so the test needs root; without it, it is skipped.
#   group_folder_test.sh ARCHIVE_WORKER
set -euo pipefail
worker=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
    echo "SKIP: needs root and setpriv to act as two ordinary accounts"
    exit 77
fi

group=61000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 0711 "$work"
folder="$work/condivisa"
mkdir "$folder"
chgrp "$group" "$folder"
chmod 2770 "$folder"
archive="$folder/Dipendenti.pro"

# Runs the worker as the account `uid`, with the umask 002 of a member.
as() {
    local uid=$1 gid=$2
    shift 2
    HOME="$work" setpriv --reuid "$uid" --regid "$gid" --groups "$gid" -- \
        sh -c 'umask 002; exec "$@"' sh "$worker" "$@"
}

as 61001 "$group" append staff "$archive" 2 ANNA >/dev/null || fail "the first member could not save"
as 61002 "$group" append staff "$archive" 2 LUCA >/dev/null || fail "the second member could not save"
as 61001 "$group" append staff "$archive" 1 ANNA >/dev/null || fail "the first member could not save again"

size=$(stat -c %s "$archive")
[ "$size" -eq $((5 * 4043)) ] || fail "the archive holds $size bytes, not 5 cards"
for file in "$folder"/*; do
    [ "$(stat -c %g "$file")" = "$group" ] || fail "$file is not in the folder's group"
    mode=$(stat -c %a "$file")
    [ $((8#$mode & 8#060)) -eq $((8#060)) ] || fail "$file is mode $mode: the group cannot save it"
done
# The reader prints its torn, failed and changed reads; one read, one failure.
outside=$(as 61003 61003 read staff "$archive" 0 1 2>/dev/null | tail -n 1)
[ "$outside" = "0 1 0" ] || fail "an account outside the group read the archive: $outside"
# Both members read every card the other saved.
inside=$(as 61002 "$group" read staff "$archive" 4 1 2>/dev/null | tail -n 1)
[ "$inside" = "0 0 0" ] || fail "the second member could not read the first one's card: $inside"
echo "group folder: both members saved, the others read nothing"

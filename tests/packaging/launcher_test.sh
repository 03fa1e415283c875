#!/usr/bin/env bash
# The launcher of the installed program, as two users meet it: the first start
# makes ~/Tramavia with the program, the guide and a first password store; an
# upgrade of the installed program renews the program there and leaves every
# data file as it was.
#   launcher_test.sh CMAKE BUILD_FOLDER
set -euo pipefail
cmake=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$work/usr" --component system >/dev/null
installed="$work/usr/lib/tramavia"
for file in tramavia tramavia_firststore Guida.pdf LEGGIMI.txt tramavia.png; do
    [ -f "$installed/$file" ] || fail "$file is not installed"
done
[ -f "$work/usr/share/applications/tramavia.desktop" ] || fail "no desktop entry"
for size in 16 22 24 32 48 64 128 256; do
    [ -f "$work/usr/share/icons/hicolor/${size}x${size}/apps/tramavia.png" ] || fail "no ${size}px icon"
done
[ -f "$work/usr/share/icons/hicolor/scalable/apps/tramavia.svg" ] || fail "no scalable icon"

# The program is swapped for a stand-in that tells where it runs from and
# makes a file there, as the program makes its archives, so that no window
# opens; the store is written by the real installed tool.
fake_program() {
    printf '#!/bin/sh\nhere=$(dirname "$(readlink -f "$0")")\n: >"$here/creato.pro"\necho "%s $here"\n' \
        "$1" >"$installed/tramavia"
    chmod +x "$installed/tramavia"
}
fake_program "versione-1"

# Started as a user with the usual umask, which would leave files readable by all.
start() { (umask 022 && HOME="$1" "$work/usr/bin/tramavia"); }

# The folder and every file in it are the user's alone.
private_folder() {
    [ "$(stat -c %a "$1")" = 700 ] || fail "$1 is mode $(stat -c %a "$1"), not 700"
    local file mode
    for file in "$1"/*; do
        mode=$(stat -c %a "$file")
        case "$(basename "$file")" in
            tramavia|tramavia_firststore) [ "$mode" = 700 ] || fail "$file is mode $mode, not 700" ;;
            *) [ "$mode" = 600 ] || fail "$file is mode $mode, not 600" ;;
        esac
    done
}

# First start of a user whose home has a blank in its path.
home="$work/home/mario rossi"
mkdir -p "$home"
answer=$(start "$home")
[ "$answer" = "versione-1 $home/Tramavia" ] || fail "first start ran: $answer"
folder="$home/Tramavia"
grep -q '^Valore=\$argon2id\$' "$folder/unins000.dll" || fail "no first password store"
cmp -s "$installed/Guida.pdf" "$folder/Guida.pdf" || fail "no guide in the folder"
[ -f "$folder/creato.pro" ] || fail "the program made no file"
private_folder "$folder"

# The user works: data files, exports, a changed password.
printf 'anagrafica' >"$folder/Dipendenti.pro"
printf 'progetti' >"$folder/2026.prg"
printf 'esportazione' >"$folder/Personale_Interno.xls"
printf '[Accesso]\nValore=cambiata\n' >"$folder/unins000.dll"
data_before=$(cd "$folder" && md5sum Dipendenti.pro 2026.prg Personale_Interno.xls unins000.dll)

# An upgrade brings a new program and a new guide.
fake_program "versione-2"
printf 'guida nuova' >"$installed/Guida.pdf"
answer=$(start "$home")
[ "$answer" = "versione-2 $folder" ] || fail "after the upgrade ran: $answer"
cmp -s "$installed/Guida.pdf" "$folder/Guida.pdf" || fail "the guide was not renewed"
data_after=$(cd "$folder" && md5sum Dipendenti.pro 2026.prg Personale_Interno.xls unins000.dll)
[ "$data_before" = "$data_after" ] || fail "the upgrade touched the data"
leftovers=$(find "$folder" -name '.*' -type f)
[ -z "$leftovers" ] || fail "copies left behind: $leftovers"

# A second user gets a folder and a password store of his own.
other="$work/home/anna"
mkdir -p "$other"
answer=$(start "$other")
[ "$answer" = "versione-2 $other/Tramavia" ] || fail "second user ran: $answer"
grep -q '^Valore=\$argon2id\$' "$other/Tramavia/unins000.dll" || fail "no store for the second user"
[ ! -e "$other/Tramavia/Dipendenti.pro" ] || fail "the second user sees the first user's data"

# A folder an older launcher left open to every user is closed at the next start.
old="$work/home/luca"
mkdir -p "$old/Tramavia"
chmod 0755 "$old/Tramavia"
printf 'anagrafica' >"$old/Tramavia/Dipendenti.pro"
chmod 0644 "$old/Tramavia/Dipendenti.pro"
answer=$(start "$old")
[ "$answer" = "versione-2 $old/Tramavia" ] || fail "the old folder's user ran: $answer"
private_folder "$old/Tramavia"
[ "$(cat "$old/Tramavia/Dipendenti.pro")" = anagrafica ] || fail "the old folder's data changed"

echo "launcher: every check passed"

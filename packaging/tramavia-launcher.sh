#!/bin/sh
# Starts Tramavia from the user's own program folder, ~/Tramavia.
#
# Tramavia keeps its data beside the program (the staff registry, the yearly
# project archives, the password store, the exports), so it has to run from a
# folder the user can write to, and it finds that folder from the path of its
# own executable. The installed program stays in the system folder; every user
# gets a copy of it in ~/Tramavia, made on the first start together with the
# first password store. At every start the copy is renewed when the installed
# program differs (after an upgrade); nothing else in the folder is touched.
#
# The folder holds the staff registry (bank details, documents) and the
# password verifier: it is the user's alone. It is made 0700, and the program
# runs under the umask 077, so every file it makes there is 0600. A folder
# left open by an older launcher is closed at the next start. A folder meant
# for a group is a copy of the portable program elsewhere, started directly:
# there new files follow the user's own umask.
set -eu

installed="$(dirname "$(readlink -f "$0")")/../lib/tramavia"
folder="$HOME/Tramavia"

umask 077
mkdir -p "$folder"
chmod 0700 "$folder"
# Files alone, not links: a link's target is not the folder's to change.
find "$folder" -maxdepth 1 -type f -perm /077 -exec chmod go= {} +

# Puts the installed file into the folder when the copy there differs, by
# renaming a complete copy over it: a running program keeps its old file, and
# two starts at once never see half a file.
renew() {
    if ! cmp -s "$installed/$1" "$folder/$1"; then
        cp "$installed/$1" "$folder/.$1.$$"
        mv -f "$folder/.$1.$$" "$folder/$1"
    fi
}
renew tramavia
renew Guida.pdf
renew LEGGIMI.txt
renew tramavia.png

# The first password store, only in a folder that has none.
if [ ! -e "$folder/unins000.dll" ]; then
    "$installed/tramavia_firststore" "$folder"
fi

exec "$folder/tramavia" "$@"

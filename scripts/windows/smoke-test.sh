#!/usr/bin/env bash
# The packaged program under Wine, on the X server of DISPLAY, driven by keys
# as a user drives it:
# - the portable zip unpacked: the login window " Tramavia - Accesso" shows,
#   the first password opens the start screen, a staff card typed in and saved
#   is read back by the Linux build (tramavia_readcards), byte for byte;
# - the installer run silently: the program it installed starts, its
#   uninstaller removes the program and keeps the data files.
#   smoke-test.sh BUILD_WINDOWS_DIR LINUX_READCARDS
set -euo pipefail
build=$(cd "$1" && pwd)
readcards=$(realpath "$2")
runner=$build/wine-run.sh
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=$build/packages/Tramavia-$version-portatile-win64.zip
setup=$build/packages/Tramavia-$version-setup.exe
first_password=$(sed -n 's/^TRAMAVIA_FIRST_PASSWORD:STRING=//p' "$build/CMakeCache.txt")
work=$(mktemp -d)
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "smoke test FAILED: $*" >&2
    exit 1
}

# The window whose title is exactly $1, waiting up to $2 seconds.
window_named() {
    local deadline=$((SECONDS + $2)) id
    while [ $SECONDS -lt $deadline ]; do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.5
    done
    return 1
}

keys() { xdotool key --delay 80 "$@"; sleep 0.7; }
type_text() { xdotool type --delay 60 "$1"; sleep 0.3; }

start_program() {
    (cd "$1" && exec "$runner" tramavia.exe) >"$work/program.log" 2>&1 &
    program_pid=$!
}

stop_program() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    sleep 1
}

# --- the portable folder
mkdir -p "$work/stick"
(cd "$work/stick" && unzip -q "$zip")
folder=$work/stick/Tramavia
start_program "$folder"
login=$(window_named " Tramavia - Accesso" 90) || fail "no login window"
echo "login window shown: \" Tramavia - Accesso\""
xdotool windowactivate --sync "$login" 2>/dev/null || xdotool windowfocus --sync "$login"
sleep 0.5
type_text "$first_password"
keys Return
start=$(window_named " Tramavia" 30) || fail "the first password did not open the start screen"
echo "start screen shown after the first password"
xdotool windowactivate --sync "$start" 2>/dev/null || true
sleep 0.5
keys Return # the staff card's picture has the focus
card=$(window_named " Tramavia - Anagrafica Lavoratori" 30) || fail "no staff card"
xdotool windowactivate --sync "$card" 2>/dev/null || true
sleep 0.5
# A new card (its dates and notice filled in already); the check that stops
# the save without a name puts the focus on the name.
keys ctrl+n
type_text "ROSSI"
keys ctrl+s
keys Return
type_text "MARIO"
keys ctrl+s
sleep 2
keys Return
stop_program
[ -f "$folder/Dipendenti.pro" ] || fail "no Dipendenti.pro after the save"
"$readcards" "$folder/Dipendenti.pro" >"$work/cards.txt"
cat "$work/cards.txt"
grep -qx "txtCognome=ROSSI" "$work/cards.txt" || fail "the surname did not come back"
grep -qx "txtNome=MARIO" "$work/cards.txt" || fail "the name did not come back"
grep -qx "bytes same" "$work/cards.txt" || fail "the Linux build does not write the card's bytes back the same"
echo "staff card saved under Windows and read back by the Linux build byte for byte"

# --- the installer
profile=$("$runner" cmd /c echo %USERPROFILE% 2>/dev/null | tr -d '\r')
installed_unix=$(WINEDEBUG=-all "$(dirname "$runner")/wine-run.sh" winepath -u "$profile\\Tramavia" 2>/dev/null | tr -d '\r' || true)
[ -n "$installed_unix" ] || fail "cannot find the user's profile under Wine"
rm -rf "$installed_unix"
"$runner" "$setup" /S || fail "the silent installation failed"
[ -f "$installed_unix/tramavia.exe" ] || fail "nothing installed in $installed_unix"
[ -f "$installed_unix/unins000.dll" ] || fail "no password store installed"
echo "installed silently into $profile\\Tramavia"
start_program "$installed_unix"
window_named " Tramavia - Accesso" 90 >/dev/null || fail "the installed program shows no login window"
stop_program
echo "the installed program starts"
# Data beside the program, as the program writes it.
cp "$folder/Dipendenti.pro" "$installed_unix/"
printf 'dati' >"$installed_unix/2026.prg"
store=$(sha256sum <"$installed_unix/unins000.dll")
"$runner" "$setup" /S || fail "the installation over the first one failed"
[ "$(sha256sum <"$installed_unix/unins000.dll")" = "$store" ] || fail "an upgrade replaced the password store"
cmp -s "$folder/Dipendenti.pro" "$installed_unix/Dipendenti.pro" || fail "an upgrade changed the data"
echo "an installation over the first one keeps the data and the password"
"$runner" "$installed_unix/Disinstalla Tramavia.exe" /S "_?=$profile\\Tramavia" || fail "the uninstaller failed"
[ ! -e "$installed_unix/tramavia.exe" ] || fail "the uninstaller left the program"
[ ! -e "$installed_unix/Qt6Core.dll" ] || fail "the uninstaller left Qt"
for data in Dipendenti.pro 2026.prg unins000.dll; do
    [ -f "$installed_unix/$data" ] || fail "the uninstaller removed $data"
done
echo "the uninstaller removed the program and kept Dipendenti.pro, 2026.prg and unins000.dll"
echo "smoke test passed"

#!/usr/bin/env bash
# Runs a Windows program of the build under wine64: the cross-compiling
# emulator of the Windows build, for the build's own steps and for ctest.
#   wine-run.sh PROGRAM.exe [ARGUMENTS...]
# The DLLs of the Windows Qt and of MinGW's runtime are found through
# WINEPATH. Wine hands no QT_* variable of the Linux side to a Windows program
# (they are meant for Linux's Qt), so each one is passed on as WINEQT_*, which
# Wine gives the program as QT_*. Wine's own messages stay off unless
# WINEDEBUG says otherwise.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
: "${TRAMAVIA_WINDOWS_RUNTIME:?the folders of the Windows DLLs, separated by ;}"
export WINEPREFIX=${WINEPREFIX:-${TRAMAVIA_WINE_PREFIX:-$HOME/.wine-tramavia}}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEPATH=$TRAMAVIA_WINDOWS_RUNTIME
# The Wine server keeps a Linux descriptor for every file handle of every Wine
# program, and holds on to those of a closed handle for as long as the file
# has a lock of anyone's (Windows locks live in the server): two programs
# saving in turn keep thousands open. Debian's usual limit of 1024 makes the
# server refuse opens ("too many open files") in the middle of the tests; the
# server started here inherits the highest limit allowed.
ulimit -n "$(ulimit -Hn)" 2>/dev/null || true
# QTest's output reaches a redirected stderr only when told to.
export QT_FORCE_STDERR_LOGGING=${QT_FORCE_STDERR_LOGGING:-1}
for name in $(compgen -e); do
    [[ $name == QT_* ]] && export "WINE$name=${!name}"
done
exec "$here/wine-exec.sh" "$@"

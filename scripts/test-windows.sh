#!/usr/bin/env bash
# The check of the Windows build: builds the package and the tests
# (package-windows.sh --tests), runs the suite under Wine with ctest, then the
# smoke test of the packaged program (scripts/windows/smoke-test.sh), on an X
# server of its own. Wine's own folder for the run is in the cache folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows/common.sh

bash scripts/package-windows.sh --tests
# The smoke test reads the staff card back with the Linux build.
cmake --preset default >/dev/null
cmake --build --preset default --target tramavia_readcards

export TRAMAVIA_WINE_PREFIX=$windows_cache/wine
export WINEPREFIX=$TRAMAVIA_WINE_PREFIX
runner=$windows_build_dir/wine-run.sh

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
stop() {
    kill "$xvfb_pid" 2>/dev/null || true
    rm -f "$display_file"
}
trap stop EXIT
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.2
done
display_number=$(head -1 "$display_file")
[ -n "$display_number" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display_number

# One Wine server of its own for the whole run (it ends by itself a minute
# after its last program), and the fonts the program names mapped to the
# metric-compatible ones Debian has, as fontconfig does on Linux. A server of
# this prefix still running from an earlier run or from the package step
# keeps its desktop on the X server it met first, where no window of this run
# would show, and the open-file limit it started with (see wine-run.sh): it is
# ended first.
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
ulimit -n "$(ulimit -Hn)" 2>/dev/null || true
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true
"$wineserver" -p 60 2>/dev/null || true
"$runner" wineboot -u >/dev/null 2>&1 || true
"$runner" regedit /S "Z:${PWD//\//\\}\\scripts\\windows\\wine-fonts.reg"

ctest --test-dir "$windows_build_dir" -j"$windows_jobs" --output-on-failure --timeout 900
bash scripts/windows/smoke-test.sh "$windows_build_dir" build/tests/support/tramavia_readcards

#!/usr/bin/env bash
# Checks the packages of build/packages/ on a fresh Debian 12, as a new user
# meets them: in a clean chroot made with debootstrap from the Debian mirror,
#   1. `apt-get install ./tramavia_*.deb` installs the package and what it
#      depends on, and nothing the program needs is missing (ldd); the
#      recommended packages are left out, so the dependencies alone must do;
#   2. an ordinary user starts "tramavia" from the menu's command on an X
#      server (Xvfb): the login window appears, ~/Tramavia is made with the
#      program, the guide and a first password store;
#   3. the portable archive, unpacked in another folder, starts too, from
#      that folder.
# Each window is saved as a screenshot into the output folder. Slow (it
# downloads a Debian system), so it is not part of the test suite.
#   sudo bash scripts/check-debian-install.sh [WORK_FOLDER [OUTPUT_FOLDER]]
# Run scripts/package.sh first. The base system is kept in WORK_FOLDER/base and
# copied afresh for every check.
set -euo pipefail
cd "$(dirname "$0")/.."
work=${1:-/var/tmp/tramavia-check}
output=${2:-$work/screenshots}
[ "$(id -u)" -eq 0 ] || { echo "run as root (debootstrap and chroot)" >&2; exit 1; }

deb=$(ls build/packages/tramavia_*.deb | tail -n 1)
portable=$(ls build/packages/Tramavia-*-portatile-*.tar.gz | tail -n 1)

# The mirror apt already uses on this machine.
mirror=$(bash scripts/debian-mirror.sh)

if [ ! -x "$work/base/usr/bin/apt-get" ]; then
    command -v debootstrap >/dev/null || apt-get install -y -q debootstrap
    debootstrap --variant=minbase bookworm "$work/base" "$mirror"
fi

root="$work/run"
cleanup() {
    for mount in dev/pts dev proc; do
        mountpoint -q "$root/$mount" && umount -l "$root/$mount"
    done
    return 0
}
trap cleanup EXIT
cleanup
rm -rf "$root"
cp -a "$work/base" "$root"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$portable" "$root/tmp/"
mkdir -p "$output"

cat >"$root/tmp/check.sh" <<'INSIDE'
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
deb=/tmp/$(basename "$1")
portable=/tmp/$(basename "$2")
step() { echo; echo "=== $*"; }

step "apt-get install $deb (without the recommended packages)"
apt-get update -q
apt-get install -y -q --no-install-recommends "$deb"

step "libraries of the installed program and of Qt's X11 plugin"
missing=$(ldd /usr/lib/tramavia/tramavia /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so | grep 'not found' || true)
[ -z "$missing" ] || { echo "missing: $missing"; exit 1; }
echo "none missing"

step "an X server and the tools that look at it (installed after the package)"
apt-get install -y -q --no-install-recommends xvfb x11-utils x11-apps netpbm procps
Xvfb :99 -screen 0 1280x800x24 -nolisten tcp >/tmp/xvfb.log 2>&1 &
xserver=$!
trap 'kill $xserver' EXIT
sleep 3

useradd -m -s /bin/bash maria
as_maria() { runuser -u maria -- env HOME=/home/maria DISPLAY=:99 "$@"; }

# Waits for a window whose title holds the text; saves the screen.
wait_for_window() {
    for _ in $(seq 1 60); do
        if xwininfo -display :99 -root -tree | grep -q -- "$1"; then
            xwd -display :99 -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"/tmp/$2"
            echo "window \"$1\" is on view; screenshot /tmp/$2"
            return 0
        fi
        sleep 1
    done
    echo "no window \"$1\" after 60 s"; return 1
}

step "maria starts tramavia, as the desktop entry does"
grep '^Exec=' /usr/share/applications/tramavia.desktop
as_maria tramavia >/tmp/tramavia-deb.log 2>&1 &
wait_for_window "Tramavia - Accesso" login-deb.png
ls -l /home/maria/Tramavia
program=$(pgrep -u maria -x tramavia)
echo "running from: $(readlink /proc/$program/exe)"
[ "$(readlink /proc/$program/exe)" = /home/maria/Tramavia/tramavia ]
grep -q '^Valore=\$argon2id\$' /home/maria/Tramavia/unins000.dll
kill "$program"; sleep 1

step "the portable archive, unpacked on a 'stick'"
as_maria mkdir -p /home/maria/chiavetta
as_maria tar -xzf "$portable" -C /home/maria/chiavetta
ls -l /home/maria/chiavetta/Tramavia
as_maria sh -c 'cd /tmp && /home/maria/chiavetta/Tramavia/tramavia' >/tmp/tramavia-portable.log 2>&1 &
wait_for_window "Tramavia - Accesso" login-portable.png
program=$(pgrep -u maria -x tramavia)
echo "running from: $(readlink /proc/$program/exe)"
[ "$(readlink /proc/$program/exe)" = /home/maria/chiavetta/Tramavia/tramavia ]
kill "$program"
step "all checks passed"
INSIDE

chroot "$root" /bin/bash /tmp/check.sh "$deb" "$portable"
cp "$root"/tmp/login-*.png "$output/"
echo "screenshots in $output"

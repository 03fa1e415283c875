#!/usr/bin/env bash
# Installs the Debian packages that are not installed yet and the locales the
# program's users run under. Run as root (or with sudo available).
#   install-dependencies.sh            what building and running needs
#   install-dependencies.sh --tests    that, and what the tests need as well
set -euo pipefail
cd "$(dirname "$0")/.."

lists=(packaging/debian-packages.txt)
[ "${1:-}" = "--tests" ] && lists+=(packaging/debian-test-packages.txt)

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive

mapfile -t wanted < <(cat "${lists[@]}" | grep -v -E '^\s*(#|$)')
missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Italian desktops run it_IT.UTF-8; the tests also use a second comma-decimal locale.
mapfile -t locales < <(grep -v -E '^\s*(#|$)' packaging/locales.txt)
have=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
generate=()
for name in "${locales[@]}"; do
    canonical=$(echo "$name" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
    grep -qx "$canonical" <<<"$have" || generate+=("$name")
done
if [ ${#generate[@]} -gt 0 ]; then
    echo "Generating locales: ${generate[*]}"
    for name in "${generate[@]}"; do
        line="$name ${name#*.}"
        if grep -q "^# *$line" /etc/locale.gen 2>/dev/null; then
            "${as_root[@]}" sed -i "s/^# *$line/$line/" /etc/locale.gen
        elif ! grep -qx "$line" /etc/locale.gen 2>/dev/null; then
            echo "$line" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
        fi
    done
    "${as_root[@]}" locale-gen
fi

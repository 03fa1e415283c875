#!/usr/bin/env bash
# Prints the Debian mirror apt uses, from its source lists (the files given,
# or this machine's): the first address of a "deb" line or a "URIs:" field
# that is not the security archive. Comment lines are left out: a commented
# snapshot address is no mirror apt uses.
#   debian-mirror.sh [SOURCE_FILE...]
set -euo pipefail
if [ "$#" -eq 0 ]; then
    set -- /etc/apt/sources.list.d/*.sources /etc/apt/sources.list
fi
mirror=$({ cat -- "$@" 2>/dev/null || true; } \
    | grep -E '^[[:space:]]*(deb[[:space:]]|URIs:)' \
    | grep -o -E 'https?://[^ ]+' | grep -v security | head -n 1 || true)
echo "${mirror:-http://deb.debian.org/debian}"

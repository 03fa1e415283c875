#!/usr/bin/env bash
# The mirror the Debian install check downloads its system from, read from
# source lists as apt writes them: a snapshot address in a comment above the
# real one, the security archive beside it, both list formats.
#   debian_mirror_test.sh SOURCE_FOLDER
set -euo pipefail
mirror_of() { bash "$1/scripts/debian-mirror.sh" "${@:2}"; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$work/debian.sources" <<'LIST'
Types: deb
# http://snapshot.debian.org/archive/debian/20250520T000000Z
URIs: http://ftp.it.debian.org/debian
Suites: bookworm bookworm-updates
Components: main

Types: deb
# http://snapshot.debian.org/archive/debian-security/20250520T000000Z
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
LIST
cat >"$work/sources.list" <<'LIST'
# deb http://snapshot.debian.org/archive/debian/20250520T000000Z bookworm main
  #deb http://old.example.org/debian bookworm main
deb http://mirror.example.it/debian bookworm main
LIST
cat >"$work/comments-only.list" <<'LIST'
# deb http://snapshot.debian.org/archive/debian/20250520T000000Z bookworm main
LIST

answer=$(mirror_of "$1" "$work/debian.sources")
[ "$answer" = "http://ftp.it.debian.org/debian" ] || fail "deb822 list: $answer"
answer=$(mirror_of "$1" "$work/sources.list")
[ "$answer" = "http://mirror.example.it/debian" ] || fail "one-line list: $answer"
answer=$(mirror_of "$1" "$work/comments-only.list")
[ "$answer" = "http://deb.debian.org/debian" ] || fail "a list of comments: $answer"
echo "debian mirror: every check passed"

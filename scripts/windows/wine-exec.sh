#!/usr/bin/env bash
# wine64 itself, from where Debian installs it.
for wine in wine64 /usr/lib/wine/wine64 wine; do
    command -v "$wine" >/dev/null && exec "$wine" "$@"
done
echo "wine64 is not installed" >&2
exit 127

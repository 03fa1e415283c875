#!/usr/bin/env bash
# Builds Tramavia for 64-bit Windows on Debian 12 and packs it:
#   build-windows/packages/Tramavia-<version>-setup.exe            the installer
#   build-windows/packages/Tramavia-<version>-portatile-win64.zip  the portable folder
# Installs what is missing (as root, or with sudo), builds Qt and libsodium for
# Windows from Debian's own source packages once into a cache folder outside
# the work tree (/var/cache/tramavia-windows for root, else
# $XDG_CACHE_HOME/tramavia-windows; TRAMAVIA_WINDOWS_CACHE overrides it),
# reused while their Debian versions and options stay the same, and
# cross-compiles the program into build-windows/.
#   package-windows.sh           the program and the packages
#   package-windows.sh --tests   the tests too
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows/common.sh

windows_install_dependencies
windows_ensure_qt
windows_ensure_sodium
windows_configure "$@"
if [ "${1:-}" = "--tests" ]; then
    cmake --build "$windows_build_dir" --parallel "$windows_jobs"
else
    cmake --build "$windows_build_dir" --parallel "$windows_jobs" --target tramavia_program
fi

version=$(windows_version)
packages=$windows_build_dir/packages
mkdir -p "$packages"
windows_make_folder
windows_make_zip "$packages/Tramavia-$version-portatile-win64.zip"
windows_make_installer "$packages/Tramavia-$version-setup.exe"
ls -l "$packages"

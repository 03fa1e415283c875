#!/usr/bin/env bash
# Builds the program and makes its packages in build/packages/: the Debian
# package (tramavia_<version>-1_<arch>.deb) and the portable archive of the
# program folder (Tramavia-<version>-portatile-<arch>.tar.gz).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
for generator in DEB TGZ; do
    cpack --config build/CPackConfig.cmake -G "$generator"
done
ls -l build/packages/*.deb build/packages/*.tar.gz

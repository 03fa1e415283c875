# Shared by the Windows scripts: the cache folder, the Windows builds of Qt and
# libsodium made once from Debian's own source packages, and the cross build of
# the program. Sourced from the repo's root.

windows_jobs=${TRAMAVIA_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
windows_toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
windows_build_dir=$PWD/build-windows
windows_triplet=x86_64-w64-mingw32

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

if [ -n "${TRAMAVIA_WINDOWS_CACHE:-}" ]; then
    windows_cache=$TRAMAVIA_WINDOWS_CACHE
elif [ "$(id -u)" -eq 0 ]; then
    windows_cache=/var/cache/tramavia-windows
else
    windows_cache=${XDG_CACHE_HOME:-$HOME/.cache}/tramavia-windows
fi

# Debian's packages that the cross build and the Wine tests need, and a deb-src
# line so that apt-get source finds Qt's and libsodium's sources.
windows_install_dependencies() {
    bash scripts/install-dependencies.sh "$@"
    mapfile -t wanted < <(grep -v -E '^\s*(#|$)' packaging/debian-windows-packages.txt)
    local missing=() package
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    local updated=no
    if ! apt-get source --print-uris -qq qt6-base >/dev/null 2>&1 ||
        [ -z "$(apt-get source --print-uris -qq qt6-base 2>/dev/null)" ]; then
        echo "Adding Debian's source packages to apt's sources"
        local suite
        suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
        "${as_root[@]}" tee /etc/apt/sources.list.d/tramavia-deb-src.sources >/dev/null <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
        "${as_root[@]}" apt-get update -q
        updated=yes
    fi
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        [ $updated = yes ] || "${as_root[@]}" apt-get update -q
        DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

# The Debian source version apt would fetch for a source package.
windows_source_version() {
    apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ { print $2 }' | sort -V | tail -1
}

# Unpacks a Debian source package (with Debian's patches) under the cache once.
windows_unpack_source() {
    local package=$1 version=$2
    local upstream=${version%-*}
    upstream=${upstream#*:}
    local folder=$windows_cache/src/$package-$version
    if [ ! -f "$folder/.unpacked" ]; then
        rm -rf "$folder" && mkdir -p "$folder"
        (cd "$folder" && apt-get source -q "$package=$version" >&2)
        touch "$folder/.unpacked"
    fi
    ls -d "$folder/$package-$upstream"* | head -1
}

# Only what the program uses: Core, Gui, Widgets, PrintSupport and Test, with the
# Windows and offscreen platforms. Debian's tarball has no wintab headers, hence
# no tablet events.
windows_qt_options=(
    -release -opensource -confirm-license
    -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests
    -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-doubleconversion
    -no-feature-tabletevent -no-feature-sql -no-feature-network -no-feature-dbus
    -no-feature-opengl -no-feature-vulkan -no-feature-xml -no-feature-concurrent
    -no-feature-testlib_selfcover
)

windows_key() {
    { printf '%s\n' "$@"; cat "$windows_toolchain"; "$windows_triplet-g++-posix" --version | head -1; } |
        sha256sum | cut -c1-12
}

# Sets windows_qt to the Windows Qt's folder, building it when the cache lacks it.
windows_ensure_qt() {
    local version
    version=$(windows_source_version qt6-base)
    local key
    key=$(windows_key "$version" "${windows_qt_options[@]}")
    windows_qt=$windows_cache/qt6-base-$version-$key
    if [ -f "$windows_qt/.complete" ]; then
        echo "Qt $version for Windows: $windows_qt (from the cache)"
        return
    fi
    echo "Building Qt $version for Windows into $windows_qt"
    local start=$SECONDS
    local source
    source=$(windows_unpack_source qt6-base "$version")
    local build=$windows_cache/build/qt6-base-$version-$key
    rm -rf "$build" "$windows_qt" && mkdir -p "$build"
    (cd "$build" &&
        "$source/configure" -prefix "$windows_qt" "${windows_qt_options[@]}" -- \
            -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake &&
        cmake --build . --parallel "$windows_jobs" &&
        cmake --install .)
    # Qt's own Italian texts for the standard buttons and dialogs.
    mkdir -p "$windows_qt/translations"
    cp /usr/share/qt6/translations/qtbase_it.qm "$windows_qt/translations/"
    touch "$windows_qt/.complete"
    rm -rf "$build"
    echo "Qt for Windows built in $((SECONDS - start)) s"
}

windows_sodium_options=(--host=$windows_triplet --disable-shared --enable-static --enable-minimal=no
    --disable-dependency-tracking)

# Sets windows_sodium to the Windows libsodium's folder, building it when needed.
windows_ensure_sodium() {
    local version
    version=$(windows_source_version libsodium)
    local key
    key=$(windows_key "$version" "${windows_sodium_options[@]}")
    windows_sodium=$windows_cache/libsodium-$version-$key
    if [ -f "$windows_sodium/.complete" ]; then
        echo "libsodium $version for Windows: $windows_sodium (from the cache)"
        return
    fi
    echo "Building libsodium $version for Windows into $windows_sodium"
    local start=$SECONDS
    local source
    source=$(windows_unpack_source libsodium "$version")
    local build=$windows_cache/build/libsodium-$version-$key
    rm -rf "$build" "$windows_sodium" && mkdir -p "$build"
    cp -a "$source/." "$build/"
    (cd "$build" && autoreconf -fi >/dev/null 2>&1 &&
        CC=$windows_triplet-gcc-posix ./configure --prefix="$windows_sodium" "${windows_sodium_options[@]}" >/dev/null &&
        make -j"$windows_jobs" >/dev/null && make install >/dev/null)
    touch "$windows_sodium/.complete"
    rm -rf "$build"
    echo "libsodium for Windows built in $((SECONDS - start)) s"
}

# The folders of every DLL the Windows programs load, as Wine names them.
windows_runtime_folders() {
    local folders=("$windows_qt/bin" "/usr/lib/gcc/$windows_triplet/$("$windows_triplet-g++-posix" -dumpversion)"
        "/usr/$windows_triplet/lib")
    local joined="" folder
    for folder in "${folders[@]}"; do
        joined+="${joined:+;}Z:${folder//\//\\}"
    done
    echo "$joined"
}

# Configures the cross build in build-windows/ (tests too, with "--tests").
windows_configure() {
    local tests=OFF
    [ "${1:-}" = "--tests" ] && tests=ON
    mkdir -p "$windows_build_dir"
    # The emulator of the build: wine64 with the DLLs of this Qt.
    local runner=$windows_build_dir/wine-run.sh
    cat >"$runner" <<RUNNER
#!/usr/bin/env bash
export TRAMAVIA_WINDOWS_RUNTIME='$(windows_runtime_folders)'
export TRAMAVIA_WINE_PREFIX=\${TRAMAVIA_WINE_PREFIX:-'$windows_cache/wine'}
exec '$PWD/scripts/windows/wine-run.sh' "\$@"
RUNNER
    chmod +x "$runner"
    PKG_CONFIG_LIBDIR=$windows_sodium/lib/pkgconfig PKG_CONFIG_PATH= \
        cmake -S . -B "$windows_build_dir" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
        -DTRAMAVIA_WINDOWS_PREFIXES="$windows_qt;$windows_sodium" \
        -DCMAKE_PREFIX_PATH="$windows_qt" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$runner" \
        -DTRAMAVIA_BUILD_TESTS=$tests -DTRAMAVIA_BUILD_BENCHMARKS=OFF
}

windows_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$windows_build_dir/CMakeCache.txt"
}

# The program folder as it is handed out: the program, the DLLs and the Qt
# plugins it loads, Qt's Italian texts, the guide, LEGGIMI.txt and a first
# password store of its own (never the build's, where the password may have
# been changed). Made anew in build-windows/portable/Tramavia.
windows_make_folder() {
    local folder=$windows_build_dir/portable/Tramavia
    rm -rf "$windows_build_dir/portable" && mkdir -p "$folder"
    local gcc_runtime=/usr/lib/gcc/$windows_triplet/$("$windows_triplet-g++-posix" -dumpversion)
    cp "$windows_build_dir/program/tramavia.exe" "$windows_build_dir/program/Guida.pdf" "$folder/"
    cp "$windows_build_dir/packaging/LEGGIMI.txt" "$folder/"
    cp packaging/windows/qt.conf "$folder/"
    local dll
    for dll in Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport; do
        cp "$windows_qt/bin/$dll.dll" "$folder/"
    done
    cp "$gcc_runtime/libstdc++-6.dll" "$gcc_runtime/libgcc_s_seh-1.dll" \
        "/usr/$windows_triplet/lib/libwinpthread-1.dll" "$folder/"
    mkdir -p "$folder/plugins/platforms" "$folder/plugins/styles" "$folder/translations"
    cp "$windows_qt/plugins/platforms/qwindows.dll" "$folder/plugins/platforms/"
    cp "$windows_qt/plugins/styles/qwindowsvistastyle.dll" "$folder/plugins/styles/"
    cp "$windows_qt/translations/qtbase_it.qm" "$folder/translations/"
    find "$folder" \( -name '*.exe' -o -name '*.dll' \) -print0 |
        xargs -0 "$windows_triplet-strip" --strip-unneeded
    # LEGGIMI.txt with Windows line ends, for Notepad.
    sed -i 's/$/\r/' "$folder/LEGGIMI.txt"
    "$windows_build_dir/wine-run.sh" "$windows_build_dir/src/shell/tramavia_firststore.exe" \
        "Z:${folder//\//\\}"
    [ -f "$folder/unins000.dll" ] || { echo "no first password store in $folder" >&2; return 1; }
    windows_folder=$folder
}

windows_make_zip() {
    local zip=$1
    rm -f "$zip"
    (cd "$(dirname "$windows_folder")" && zip -q -r -9 "$zip" "$(basename "$windows_folder")")
}

windows_make_installer() {
    local setup=$1
    local list=$windows_build_dir/nsis/uninstall-files.nsh
    mkdir -p "$(dirname "$list")"
    # The uninstaller deletes exactly the files the installer puts, deepest
    # folders last, and never the password store.
    (cd "$windows_folder" &&
        find . -type f ! -name unins000.dll | sed 's|^\./||; s|/|\\|g' |
            sed 's|.*|    Delete "$INSTDIR\\&"|' &&
        find . -mindepth 1 -type d | awk '{ print length, $0 }' | sort -rn | cut -d' ' -f2- |
            sed 's|^\./||; s|/|\\|g' | sed 's|.*|    RMDir "$INSTDIR\\&"|') >"$list"
    makensis -V2 -DVERSION="$(windows_version)" -DFOLDER="$windows_folder" \
        -DICON="$windows_build_dir/icons/tramavia.ico" -DUNINSTALL_LIST="$list" \
        -DOUTFILE="$setup" packaging/windows/tramavia.nsi
}

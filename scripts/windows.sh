#!/usr/bin/env bash
# The Windows program, built on Debian: installs the cross compilers, Wine and NSIS when
# missing, builds Qt for 64-bit Windows from Debian's own source once per machine (cached
# under ~/.cache/tavlix/), cross-builds Tavlix and its tests into build-windows/, runs the
# tests under Wine and makes the installer and a zip of the installed folder.
#
#   bash scripts/windows.sh          everything
#   bash scripts/windows.sh qt       only the Windows Qt (the long part, about an hour
#                                    the first time on two cores)
#   bash scripts/windows.sh prefix   prints where the cached Windows Qt is (nothing, status 1,
#                                    when it is not built)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

TAVLIX_WIN_BUILD="${TAVLIX_WIN_BUILD:-$TAVLIX_ROOT/build-windows}"
TAVLIX_TOOLCHAIN="$TAVLIX_ROOT/cmake/mingw-w64-x86_64.cmake"
TAVLIX_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/tavlix"
TAVLIX_WIN_PACKAGES=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 nsis dpkg-dev zip
                     qt6-base-dev-tools)


# Only what the game uses: Core, Gui, Widgets and Test. FreeType, HarfBuzz, PCRE2, zlib
# and libpng come from Qt's own copies, as Windows has none of them.
QT_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
)

win_qt_key() {
    # The same Qt as the host's, whose moc, rcc and uic the cross build uses.
    QT_DEB_VERSION="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo none)"
    QT_VERSION="${QT_DEB_VERSION%%+*}"
    local compiler
    compiler="$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || echo none)"
    local hash
    hash="$(printf '%s\n' "$QT_DEB_VERSION" "$compiler" "${QT_OPTIONS[@]}" | sha256sum | cut -c1-12)"
    echo "qt-$QT_VERSION-mingw64-$hash"
}

win_qt_prefix() { echo "$TAVLIX_CACHE/$(win_qt_key)"; }

# win_fetch_qt DIR: Debian's qt6-base source of the host's version, unpacked in DIR.
win_fetch_qt() {
    local work="$1"
    mkdir -p "$work/apt/lists/partial"
    # A private apt configuration with Debian's source archive: the machine's own is
    # left as it is.
    echo "deb-src http://deb.debian.org/debian bookworm main" > "$work/apt/debian-src.list"
    local apt=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt"
               -o "Dir::State::Lists=$work/apt/lists" -o Dir::Cache::pkgcache=""
               -o Dir::Cache::srcpkgcache="")
    echo "Fetching Debian's qt6-base $QT_DEB_VERSION source"
    apt-get "${apt[@]}" update
    (cd "$work" && apt-get "${apt[@]}" source "qt6-base=$QT_DEB_VERSION")
}

# win_patch_qt SRC: two fixes in the Windows platform plugins' sources, both repeatable.
# Debian's source leaves out the Wacom tablet header (its licence
# forbids changes), which the Windows platform plugin includes for tablet input: the
# plugins (its own and the Direct2D one made of the same sources) are built without
# tablet input, as Qt builds them where that feature is off.
win_patch_qt() {
    local plugins="$1/src/plugins/platforms"
    sed -i 's/CONDITION QT_FEATURE_tabletevent$/CONDITION OFF/' \
        "$plugins/windows/CMakeLists.txt" "$plugins/direct2d/CMakeLists.txt"
    sed -i 's/QT_CONFIG(tabletevent)/0/' "$plugins/windows"/*.cpp "$plugins/windows"/*.h
    # Qt 6.4 keeps the dynamic OpenGL loader on when OpenGL is off, and its window code
    # then names OpenGL classes that are not built.
    sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
        "$plugins/windows/qwindowswindow.cpp"
}

# win_build_qt: fetches Debian's qt6-base source and builds and installs it for Windows,
# unless the cache already holds this version built with these options.
win_build_qt() {
    local prefix work
    win_qt_key >/dev/null
    prefix="$(win_qt_prefix)"
    if [ -f "$prefix/.complete" ]; then
        echo "Windows Qt: $prefix"
        return 0
    fi
    work="$TAVLIX_CACHE/work-$(win_qt_key)"
    local src
    # A build cut off earlier goes on where it stopped.
    if [ ! -f "$work/build/build.ninja" ]; then
        rm -rf "$work" "$prefix"
        win_fetch_qt "$work"
    fi
    src="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)"
    [ -n "$src" ] || { echo "No qt6-base source in $work" >&2; exit 1; }
    win_patch_qt "$src"

    local start=$SECONDS
    echo "Configuring Qt $QT_VERSION for Windows (x86-64) into $prefix"
    [ -f "$work/build/build.ninja" ] || cmake -S "$src" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$TAVLIX_TOOLCHAIN" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$prefix" "${QT_OPTIONS[@]}"
    echo "Building Qt for Windows: about an hour on two cores"
    cmake --build "$work/build" -j2
    cmake --install "$work/build"
    echo "$((SECONDS - start))" > "$prefix/.build-seconds"
    touch "$prefix/.complete"
    rm -rf "$work"
    echo "Windows Qt built in $(((SECONDS - start) / 60)) minutes: $prefix"
}

# The cross build: Release with warnings as errors, the program and its tests (no
# benchmarks or gallery: those measure and show the Linux desktop). ctest runs every test
# through Wine.
win_configure() {
    local prefix
    prefix="$(win_qt_prefix)"
    local launcher=()
    if command -v ccache >/dev/null && [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    if [ ! -f "$TAVLIX_WIN_BUILD/build.ninja" ]; then
        cmake -S "$TAVLIX_ROOT" -B "$TAVLIX_WIN_BUILD" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$TAVLIX_TOOLCHAIN" -DCMAKE_PREFIX_PATH="$prefix" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/wine \
            -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
            -DCMAKE_INSTALL_BINDIR=. \
            -DTAVLIX_WERROR=ON -DTAVLIX_BENCH=OFF -DTAVLIX_GALLERY=OFF "${launcher[@]}"
    fi
}

win_build() {
    win_configure
    # Qt's Danish texts come with Debian's build of the same version; the Windows Qt gets
    # them too, where the tests and the installed program look for them.
    local translations
    translations="$(win_qt_prefix)/translations"
    [ -f "$translations/qtbase_da.qm" ] ||
        install -D -m 644 /usr/share/qt6/translations/qtbase_da.qm "$translations/qtbase_da.qm"
    # The build runs the template tool, a Windows program, through Wine.
    win_wine_env
    # Paths relative to the checkout let another clone of the same code reuse the cache.
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$TAVLIX_ROOT}" CCACHE_NOHASHDIR=1
    cmake --build "$TAVLIX_WIN_BUILD" -j2
}

# Wine runs the Windows programs in a prefix of its own under the build folder, with the
# Windows Qt and the MinGW runtime on the DLL path, no debug chatter and no offer to
# install Mono or Gecko.
win_wine_env() {
    local prefix
    prefix="$(win_qt_prefix)"
    export WINEPREFIX="${WINEPREFIX:-$TAVLIX_WIN_BUILD/wine}"
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
    export WINEPATH="$(winepath -w "$prefix/bin" 2>/dev/null);$(win_runtime_dirs_w)"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Making a Wine prefix in $WINEPREFIX"
        wineboot -i >/dev/null 2>&1
        wineserver -w
    fi
}

win_runtime_dirs() {
    dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)"
    echo /usr/x86_64-w64-mingw32/lib
}

win_runtime_dirs_w() {
    local d out=()
    while read -r d; do out+=("$(winepath -w "$d" 2>/dev/null)"); done < <(win_runtime_dirs)
    (IFS=';'; echo "${out[*]}")
}

win_test() {
    win_wine_env
    ctest --test-dir "$TAVLIX_WIN_BUILD" --output-on-failure -j2 "$@"
}

# win_dll_closure FILE...: the DLLs these Windows programs load that are ours to ship
# (Qt's and the MinGW runtime's), following each DLL's own imports.
win_dll_closure() {
    local prefix
    prefix="$(win_qt_prefix)"
    local dirs=("$prefix/bin") d
    while read -r d; do dirs+=("$d"); done < <(win_runtime_dirs)
    local -A seen=()
    local queue=("$@") f name
    while [ ${#queue[@]} -gt 0 ]; do
        f="${queue[0]}"
        queue=("${queue[@]:1}")
        while read -r name; do
            [ -n "${seen[$name]:-}" ] && continue
            seen[$name]=1
            for d in "${dirs[@]}"; do
                if [ -f "$d/$name" ]; then
                    echo "$d/$name"
                    queue+=("$d/$name")
                    break
                fi
            done
        done < <(x86_64-w64-mingw32-objdump -p "$f" | sed -n 's/^\s*DLL Name: //p')
    done
}

# The program's folder as it runs on Windows: tavlix.exe, its data and modules, the DLLs
# it loads, the Windows platform plugin and Qt's Danish texts; qt.conf makes Qt look for
# its plugins and translations inside the folder.
win_stage() {
    local prefix stage
    prefix="$(win_qt_prefix)"
    stage="$TAVLIX_WIN_BUILD/stage/Tavlix"
    rm -rf "$TAVLIX_WIN_BUILD/stage"
    cmake --install "$TAVLIX_WIN_BUILD" --prefix "$stage" >/dev/null
    mkdir -p "$stage/plugins/platforms" "$stage/translations"
    cp "$prefix/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"
    cp "$prefix/translations/qtbase_da.qm" "$stage/translations/"
    printf '[Paths]\r\nPrefix = .\r\n' > "$stage/qt.conf"
    local programs=()
    mapfile -t programs < <(find "$stage" -name '*.exe' -o -name '*.dll')
    win_dll_closure "${programs[@]}" | while read -r dll; do cp "$dll" "$stage/"; done
    x86_64-w64-mingw32-strip --strip-unneeded $(find "$stage" -name '*.exe' -o -name '*.dll')
}

win_package() {
    local version stage out files
    version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$TAVLIX_WIN_BUILD/CMakeCache.txt")"
    stage="$TAVLIX_WIN_BUILD/stage/Tavlix"
    out="$TAVLIX_WIN_BUILD/TavlixSetup-$version.exe"
    files="$TAVLIX_WIN_BUILD/stage/uninstall-files.nsh"
    # The uninstaller removes the files it installed, deepest first, then the folders
    # it leaves empty.
    (cd "$stage" && find . -type f | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
     cd "$stage" && find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|') > "$files"
    makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" \
        -DOUTFILE="$out" -DSIZEKB="$(du -sk "$stage" | cut -f1)" \
        "$TAVLIX_ROOT/packaging/windows/tavlix.nsi"
    local zip="$TAVLIX_WIN_BUILD/Tavlix-$version-windows-x86_64.zip"
    rm -f "$zip"
    (cd "$TAVLIX_WIN_BUILD/stage" && zip -qr -9 "$zip" Tavlix)
    echo "Installer: $out ($(du -h "$out" | cut -f1))"
    echo "Zip:       $zip ($(du -h "$zip" | cut -f1))"
}

case "${1:-all}" in
    all)
        tavlix_install_packages "${TAVLIX_WIN_PACKAGES[@]}"
        win_build_qt
        win_build
        win_stage
        win_package
        # Last, so the installer is made even while tests fail under Wine.
        win_test
        ;;
    qt)
        tavlix_install_packages "${TAVLIX_WIN_PACKAGES[@]}"
        win_build_qt
        ;;
    build | test | package)
        [ -f "$(win_qt_prefix)/.complete" ] || { echo "No Windows Qt yet: bash scripts/windows.sh qt" >&2; exit 1; }
        part="$1"
        shift
        win_build
        case "$part" in
            test) win_test "$@" ;;
            package) win_stage; win_package ;;
        esac
        ;;
    prefix)
        [ -f "$(win_qt_prefix)/.complete" ] || exit 1
        win_qt_prefix
        ;;
    *)
        echo "Unknown part: $1 (all, qt, build, test, package or prefix)" >&2
        exit 2
        ;;
esac

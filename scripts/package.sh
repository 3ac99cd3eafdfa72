#!/usr/bin/env bash
# Installs what is needed, builds Tavlix for /usr and makes the Debian packages
# build-package/tavlix_<version>_<arch>.deb (the game) and tavlix-web_<version>_<arch>.deb
# (the web view of the help window, with the web engine), checks both with lintian and
# checks what a user gets: the game without the web engine, its icons, no build paths.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

PACKAGE_BUILD="${TAVLIX_PACKAGE_BUILD:-$TAVLIX_ROOT/build-package}"
tavlix_install_packages dpkg-dev file lintian

# Debian's build flags with every hardening feature (stack protector, fortified
# functions, read-only relocations bound at start); file names relative to the sources.
flags() { (cd "$TAVLIX_ROOT" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"); }
ldflags="$(flags LDFLAGS)"
# Given on every run: CMake reads CXXFLAGS and LDFLAGS from the environment only once.
cmake -S "$TAVLIX_ROOT" -B "$PACKAGE_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS=$(flags CXXFLAGS) $(flags CPPFLAGS)" "-DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG" \
    "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" "-DCMAKE_SHARED_LINKER_FLAGS=$ldflags" \
    "-DCMAKE_MODULE_LINKER_FLAGS=$ldflags" \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    "-DCMAKE_STRIP=$TAVLIX_ROOT/packaging/strip.sh" \
    -DTAVLIX_BENCH=OFF -DTAVLIX_GALLERY=OFF -DTAVLIX_TESTS=OFF
# Without tests, benchmarks and gallery: the build is the program and what it installs.
cmake --build "$PACKAGE_BUILD" -j2
rm -f "$PACKAGE_BUILD"/tavlix*.deb
(cd "$PACKAGE_BUILD" && cpack -G DEB)

game="$(ls "$PACKAGE_BUILD"/tavlix_*.deb)"
web="$(ls "$PACKAGE_BUILD"/tavlix-web_*.deb)"
# Informational tags are shown but do not fail: lintian's spelling check also reads
# machine code, where a few random bytes can spell a misspelt word.
lintian --pedantic --display-info --fail-on error,warning,pedantic "$game" "$web"

fail() { echo "Package check failed: $*" >&2; exit 1; }
# Read whole before matching: a grep -q that stops early must not pass a check by a
# broken pipe.
game_depends="$(dpkg-deb --field "$game" Depends)"
game_recommends="$(dpkg-deb --field "$game" Recommends)"
web_depends="$(dpkg-deb --field "$web" Depends)"
game_files="$(dpkg-deb --contents "$game")"
web_files="$(dpkg-deb --contents "$web")"
version="$(dpkg-deb --field "$game" Version)"
# The game installs without the web engine; the module that needs it is its own
# package, which the game recommends with the fonts.
! grep -qi webengine <<<"$game_depends" || fail "tavlix depends on the web engine"
for p in tavlix-web fonts-dejavu-core fonts-dejavu-extra fonts-liberation2; do
    grep -qw -- "$p" <<<"$game_recommends" || fail "tavlix does not recommend $p"
done
for p in "tavlix (= $version)" libqt6webenginecore6-bin libqt6webenginewidgets6; do
    grep -qF -- "$p" <<<"$web_depends" || fail "tavlix-web does not depend on $p"
done
grep -q '/tavlix_webview$' <<<"$web_files" || fail "tavlix-web lacks the web view program"
! grep -q 'tavlix_webview' <<<"$game_files" || fail "tavlix holds the web module"

unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$game" "$unpacked"
dpkg-deb -x "$web" "$unpacked"
# The menu's icon at every size the build draws, each PNG as large as its folder says.
sizes="$(sed -n 's/^TAVLIX_IKON_STOERRELSER:INTERNAL=//p' "$PACKAGE_BUILD/CMakeCache.txt")"
[ -n "$sizes" ] || fail "no icon sizes in the build"
for n in ${sizes//;/ }; do
    png="$unpacked/usr/share/icons/hicolor/${n}x${n}/apps/dk.tavlix.Tavlix.png"
    file "$png" | grep -q "PNG image data, $n x $n," || fail "no ${n}x${n} icon"
done
[ -f "$unpacked/usr/share/icons/hicolor/scalable/apps/dk.tavlix.Tavlix.svg" ] || fail "no SVG icon"
# No build path in what is installed: modules and data are found from the program's folder.
# Qt's string literals are UTF-16, which only strings -el shows.
! grep -rlF -e "$PACKAGE_BUILD" -e "$TAVLIX_ROOT" "$unpacked" || fail "build paths in the files above"
while IFS= read -r -d '' f; do
    if file -b "$f" | grep -q '^ELF'; then
        utf16="$(strings -a -el "$f")"
        ! grep -qF -e "$PACKAGE_BUILD" -e "$TAVLIX_ROOT" <<<"$utf16" || fail "build paths in $f"
    fi
done < <(find "$unpacked" -type f -print0)

echo
echo "Packages: $game $web"
echo "Install the game with: sudo apt install $game"
echo "and the web view of its help window with: sudo apt install $web"

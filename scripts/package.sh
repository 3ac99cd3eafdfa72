#!/usr/bin/env bash
# Installs what is needed, builds Tavlix for /usr and makes the Debian package
# build-package/tavlix_<version>_<arch>.deb, then checks it with lintian.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

PACKAGE_BUILD="${TAVLIX_PACKAGE_BUILD:-$TAVLIX_ROOT/build-package}"
tavlix_install_packages dpkg-dev file lintian

# Debian's hardening flags (stack protector, fortified functions, read-only relocations).
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
cmake -S "$TAVLIX_ROOT" -B "$PACKAGE_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG" -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    -DTAVLIX_BENCH=OFF -DTAVLIX_GALLERY=OFF -DTAVLIX_TESTS=OFF
# Without tests, benchmarks and gallery: the build is the program and what it installs.
cmake --build "$PACKAGE_BUILD" -j2
(cd "$PACKAGE_BUILD" && cpack -G DEB)

deb="$(ls -t "$PACKAGE_BUILD"/tavlix_*.deb | head -n 1)"
lintian --fail-on error "$deb"
echo
echo "Package: $deb"
echo "Install it with: sudo apt install $deb"

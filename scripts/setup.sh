# Shared by play.sh, test.sh and package.sh: installs the Debian packages Tavlix needs
# (only those missing, so a second run is quick) and configures and builds into build/.
set -euo pipefail

TAVLIX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TAVLIX_BUILD="${TAVLIX_BUILD:-$TAVLIX_ROOT/build}"

TAVLIX_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-webengine-dev libqt6webenginecore6-bin
    qt6-qpa-plugins qt6-translations-l10n xvfb xauth
    fonts-dejavu-core fonts-dejavu-extra fonts-liberation2
)

# tavlix_install_packages [extra packages...]
tavlix_install_packages() {
    local missing=()
    local pkg
    for pkg in "${TAVLIX_PACKAGES[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Needs root or sudo to install: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Optimised without debug information: the quickest full build that still shows the
# optimiser's warnings. Warnings are errors.
TAVLIX_CONFIG=(-G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
               -DTAVLIX_WERROR=ON)

# tavlix_build [targets...]: configures once, then builds the given targets (all when none).
tavlix_build() {
    if [ ! -f "$TAVLIX_BUILD/build.ninja" ]; then
        cmake -S "$TAVLIX_ROOT" -B "$TAVLIX_BUILD" "${TAVLIX_CONFIG[@]}"
    fi
    local args=()
    local t
    for t in "$@"; do args+=(--target "$t"); done
    cmake --build "$TAVLIX_BUILD" -j2 "${args[@]}"
}

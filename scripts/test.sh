#!/usr/bin/env bash
# Installs what Tavlix needs and runs every check: the code format, a build with
# warnings as errors and its tests, the Debian packages with their checks, the tests
# again in a build with the address and undefined-behaviour sanitizers (leaks
# reported), every fuzz target for a set time from its corpus in the repository, and,
# where scripts/windows.sh has built the Windows Qt on this machine, the Windows build
# with its tests under Wine.
# Exits non-zero on the first failure. CI runs exactly this.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

SANITIZE_BUILD="${TAVLIX_SANITIZE_BUILD:-$TAVLIX_ROOT/build-sanitize}"
FUZZ_BUILD="${TAVLIX_FUZZ_BUILD:-$TAVLIX_ROOT/build-fuzz}"
# 45 seconds each keeps the eight targets near six minutes.
FUZZ_SECONDS="${TAVLIX_FUZZ_SECONDS:-45}"

step() { echo; echo "=== $* ($(date +%T))"; }

tavlix_install_packages clang-format clang libclang-rt-14-dev desktop-file-utils appstream

step "Code format"
bash "$TAVLIX_ROOT/scripts/check-format.sh"

step "Build, warnings as errors"
# Also a build/ made earlier by hand gets the test configuration.
cmake -S "$TAVLIX_ROOT" -B "$TAVLIX_BUILD" "${TAVLIX_CONFIG[@]}" >/dev/null
tavlix_build
step "Tests"
ctest --test-dir "$TAVLIX_BUILD" --output-on-failure -j2

step "Debian packages"
bash "$TAVLIX_ROOT/scripts/package.sh"

step "Build with sanitizers"
# -O1 without debug information keeps the build and the runs quick; the program and its
# tests only, no benchmarks or gallery.
if [ ! -f "$SANITIZE_BUILD/build.ninja" ]; then
    cmake -S "$TAVLIX_ROOT" -B "$SANITIZE_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        "-DCMAKE_CXX_FLAGS_RELEASE=-O1" -DTAVLIX_SANITIZE=ON -DTAVLIX_BENCH=OFF \
        -DTAVLIX_GALLERY=OFF
fi
cmake --build "$SANITIZE_BUILD" -j2
step "Tests with sanitizers"
ctest --test-dir "$SANITIZE_BUILD" --output-on-failure -j2

step "Fuzz targets, $FUZZ_SECONDS seconds each"
TAVLIX_FUZZ_BUILD="$FUZZ_BUILD" bash "$TAVLIX_ROOT/scripts/fuzz.sh" -max_total_time="$FUZZ_SECONDS"

step "Windows build, tests under Wine"
# Only where the Windows Qt is cached: building it takes about an hour, so a clean
# machine skips this stage and says so.
if bash "$TAVLIX_ROOT/scripts/windows.sh" prefix >/dev/null; then
    bash "$TAVLIX_ROOT/scripts/windows.sh" test
else
    echo "Skipped: no Windows Qt on this machine (bash scripts/windows.sh builds it once)."
fi

step "All checks passed"

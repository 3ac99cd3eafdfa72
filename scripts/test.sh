#!/usr/bin/env bash
# Installs what Tavlix needs and runs every check: the code format, a build with
# warnings as errors and its tests, and a bounded run of every fuzz target. Exits
# non-zero on the first failure. CI runs exactly this.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

FUZZ_BUILD="${TAVLIX_FUZZ_BUILD:-$TAVLIX_ROOT/build-fuzz}"
FUZZ_RUNS="${TAVLIX_FUZZ_RUNS:-20000}"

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

step "Fuzz targets, $FUZZ_RUNS runs each"
TAVLIX_FUZZ_BUILD="$FUZZ_BUILD" bash "$TAVLIX_ROOT/scripts/fuzz.sh" -runs="$FUZZ_RUNS"

step "All checks passed"

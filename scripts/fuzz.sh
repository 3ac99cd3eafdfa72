#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each in turn with the given libFuzzer
# options, starting from its seed corpus in fuzz/corpus/<target>.
#   bash scripts/fuzz.sh -runs=20000               a bounded run of every target (as CI does)
#   bash scripts/fuzz.sh -max_total_time=600       ten minutes each
#   FUZZ_TARGETS="fuzz_options" bash scripts/fuzz.sh -max_total_time=3600
# New inputs go to build-fuzz/corpus/<target>; a crash is saved in build-fuzz/crashes/
# and ends the script with a failure: make it a test in the normal suite.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

FUZZ_BUILD="${TAVLIX_FUZZ_BUILD:-$TAVLIX_ROOT/build-fuzz}"
tavlix_install_packages clang libclang-rt-14-dev

if [ ! -f "$FUZZ_BUILD/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$TAVLIX_ROOT" -B "$FUZZ_BUILD" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -g" -DTAVLIX_FUZZ=ON \
        -DTAVLIX_BENCH=OFF -DTAVLIX_GALLERY=OFF
fi
cmake --build "$FUZZ_BUILD" -j2 --target fuzz_all

targets="${FUZZ_TARGETS:-$(cd "$TAVLIX_ROOT/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')}"
mkdir -p "$FUZZ_BUILD/crashes"
for target in $targets; do
    echo "--- $target"
    mkdir -p "$FUZZ_BUILD/corpus/$target"
    # The first folder takes the new inputs, so the seeds in the repository stay as they are.
    log="$FUZZ_BUILD/$target.log"
    if ! "$FUZZ_BUILD/fuzz/$target" "$@" -print_final_stats=1 \
        -artifact_prefix="$FUZZ_BUILD/crashes/$target-" \
        "$FUZZ_BUILD/corpus/$target" "$TAVLIX_ROOT/fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "$target failed: the input is in $FUZZ_BUILD/crashes" >&2
        exit 1
    fi
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || tail -n 3 "$log"
done

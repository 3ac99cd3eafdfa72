#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each in turn with the given libFuzzer
# options, starting from its corpus in fuzz/corpus/<target>.
#   bash scripts/fuzz.sh -max_total_time=45        45 seconds each (as CI does)
#   bash scripts/fuzz.sh -max_total_time=600       ten minutes each
#   FUZZ_TARGETS="fuzz_options" bash scripts/fuzz.sh -max_total_time=3600
# New inputs go to build-fuzz/corpus/<target>; a crash or a broken check is saved in
# build-fuzz/crashes/ and ends the script with a failure: copy the input into the
# target's corpus as regression-<what it shows>, so the ordinary tests replay it.
#   bash scripts/fuzz.sh merge
# folds the new inputs into fuzz/corpus/<target> with libFuzzer's -merge=1: the named
# files (seeds and regressions) stay, and only inputs that reach something they do not
# are added, under the hash of their content.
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

# Files named by libFuzzer, after the hash of their content.
hashed() { [[ "$(basename "$1")" =~ ^[0-9a-f]{40}$ ]]; }

if [ "${1:-}" = merge ]; then
    for target in $targets; do
        corpus="$TAVLIX_ROOT/fuzz/corpus/$target"
        merged="$FUZZ_BUILD/merged/$target"
        rm -rf "$merged"
        mkdir -p "$merged" "$FUZZ_BUILD/corpus/$target"
        for f in "$corpus"/*; do hashed "$f" || cp "$f" "$merged"; done
        "$FUZZ_BUILD/fuzz/$target" -merge=1 "$merged" "$corpus" "$FUZZ_BUILD/corpus/$target" \
            >"$FUZZ_BUILD/$target-merge.log" 2>&1 ||
            { tail -n 20 "$FUZZ_BUILD/$target-merge.log"; exit 1; }
        for f in "$corpus"/*; do ! hashed "$f" || rm "$f"; done
        for f in "$merged"/*; do ! hashed "$f" || cp "$f" "$corpus"; done
        echo "$target: $(ls "$corpus" | wc -l) files, $(du -sb "$corpus" | cut -f1) bytes"
    done
    exit 0
fi

mkdir -p "$FUZZ_BUILD/crashes"
for target in $targets; do
    echo "--- $target"
    mkdir -p "$FUZZ_BUILD/corpus/$target"
    # The first folder takes the new inputs, so the corpus in the repository stays as it is.
    log="$FUZZ_BUILD/$target.log"
    if ! "$FUZZ_BUILD/fuzz/$target" "$@" -print_final_stats=1 \
        -artifact_prefix="$FUZZ_BUILD/crashes/$target-" \
        "$FUZZ_BUILD/corpus/$target" "$TAVLIX_ROOT/fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "$target failed: the input is in $FUZZ_BUILD/crashes" >&2
        exit 1
    fi
    # Runs, speed and coverage of the run.
    grep -E '^(#[0-9]+[[:space:]]+DONE|Done |stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)' "$log" ||
        tail -n 3 "$log"
done

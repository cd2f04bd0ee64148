#!/usr/bin/env bash
# Fuzzes the processor's state loading: builds the libFuzzer target with clang, AddressSanitizer
# and UndefinedBehaviorSanitizer in its own build tree (build-fuzz/), writes a seed corpus of
# real saved states, and runs libFuzzer for the given number of seconds. Exits non-zero when an
# input crashes, hangs, leaks, allocates beyond the limits or breaks one of the target's checks;
# the input is then kept under build-fuzz/crashes/.
#
#   tests/fuzz/run-fuzzer.sh <seconds>
set -euo pipefail

if [ $# -ne 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
    echo "usage: $0 <seconds>" >&2
    exit 2
fi
seconds=$1

cd "$(dirname "$0")/../.."
build=build-fuzz
jobs=$(nproc)

CC=clang CXX=clang++ cmake -S tests/fuzz -B "$build"
cmake --build "$build" --target VantorStateFuzzer VantorStateSeeds --parallel "$jobs"

seeds="$build/seeds"
corpus="$build/corpus"
crashes="$build/crashes"
rm -rf "$seeds"
mkdir -p "$corpus" "$crashes"
"$build/VantorStateSeeds" "$seeds"

# Saved states are a few kilobytes; inputs up to 64 KiB leave room for oversized counts and
# strings. No single allocation may exceed 512 MB and the whole process stays under 2 GB; an
# input that takes more than 10 seconds counts as a hang.
"$build/VantorStateFuzzer" \
    -max_total_time="$seconds" \
    -max_len=65536 \
    -rss_limit_mb=2048 \
    -malloc_limit_mb=512 \
    -timeout=10 \
    -dict=tests/fuzz/state.dict \
    -artifact_prefix="$crashes/" \
    -print_final_stats=1 \
    "$corpus" "$seeds"

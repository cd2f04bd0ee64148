#!/usr/bin/env bash
# Builds the unit and real-time tests with AddressSanitizer and UndefinedBehaviorSanitizer
# in a tree of their own and runs them: any memory error or undefined behaviour, in the
# stress test above all, fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-dependencies.sh

flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S . -B build-sanitize \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build-sanitize --target VantorTests VantorRealtimeTests --parallel "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The editor tests open real windows; give them a virtual display when there is none.
run=()
if [ -z "${DISPLAY:-}" ]; then
    run=(xvfb-run -a)
fi
"${run[@]}" build-sanitize/tests/VantorTests --gtest_brief=1
"${run[@]}" build-sanitize/tests/VantorRealtimeTests --gtest_brief=1

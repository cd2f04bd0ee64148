#!/usr/bin/env bash
# Builds the unit and real-time tests with AddressSanitizer and UndefinedBehaviorSanitizer
# in a tree of their own and runs them: any memory error or undefined behaviour, in the
# stress test above all, fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/sanitized-build.sh
configure_sanitized_build build-sanitize address,undefined -fno-sanitize-recover=undefined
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

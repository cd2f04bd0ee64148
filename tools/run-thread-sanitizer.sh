#!/usr/bin/env bash
# Builds the unit tests and the host-level test with ThreadSanitizer in a tree of their own
# and runs them: any data race between the audio thread and the window (the host test opens
# the plug-in's window 50 times while a thread renders audio through the bundle built here)
# fails the run.
#
# The real-time tests stay with tools/run-sanitizers.sh: their allocation counter replaces
# malloc and free, which ThreadSanitizer's own allocator does not survive.
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/sanitized-build.sh
configure_sanitized_build build-tsan thread
cmake --build build-tsan --target VantorTests VantorHostTest --parallel "$(nproc)"

# A report fails the process at exit (exit code 66) after every test has run, so one run
# lists all races at once. Nothing is suppressed: JUCE itself reports none in these tests.
export TSAN_OPTIONS="second_deadlock_stack=1 history_size=4"

# The editor tests open real windows; give them a virtual display when there is none.
run=()
if [ -z "${DISPLAY:-}" ]; then
    run=(xvfb-run -a)
fi

# A race needs two threads. These three tests run on the test's thread alone (a processor
# rendering every preset, a display painting into an image tick after tick), so there is
# nothing for ThreadSanitizer to find in them, and they are the slowest under it: about two
# thirds of the unit tests' time. The Release and ASan builds run them.
singleThreadedAndSlow="PresetRender.*:ScopeViewsTest.EveryViewPaintsAndStaysFiniteAtEverySize:ScopeViewsTest.NonFiniteOutputLeavesEveryViewFinite"
"${run[@]}" build-tsan/tests/VantorTests --gtest_brief=1 --gtest_filter="-$singleThreadedAndSlow"
"${run[@]}" build-tsan/tests/VantorHostTest_artefacts/RelWithDebInfo/VantorHostTest --gtest_brief=1

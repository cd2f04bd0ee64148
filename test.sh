#!/usr/bin/env bash
# Builds everything and runs the whole test suite (unit tests and the host-level test
# that loads the built VST3 bundle).
set -euo pipefail
cd "$(dirname "$0")"

tools/install-dependencies.sh

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel "$jobs"

# Editor tests open real windows; give them a virtual display when there is none.
run=(ctest --test-dir build --output-on-failure --parallel "$jobs")
if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a "${run[@]}"
else
    "${run[@]}"
fi

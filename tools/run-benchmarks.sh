#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them: the wavetable bank's build time and the
# processor's CPU load per patch. Extra arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-dependencies.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_BENCHMARKS=ON
cmake --build build --target VantorBenchmarks --parallel "$(nproc)"
build/tools/VantorBenchmarks "$@"

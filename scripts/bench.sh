#!/usr/bin/env bash
# Sets up, builds (optimised) and runs every benchmark, printing each figure beside its goal.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export TAVIMO_BUILD_DIR=${TAVIMO_BENCH_BUILD_DIR:-$root/build-bench}
"$root/scripts/setup.sh"
"$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release -DTAVIMO_BUILD_BENCH=ON -DBUILD_TESTING=OFF
"$TAVIMO_BUILD_DIR/bench/window_bench" --benchmark_filter='.*' 2>/dev/null

#!/usr/bin/env bash
# Sets up, builds (optimised) and runs every benchmark, the web version's too, printing a table of
# figures and goals.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export TAVIMO_BUILD_DIR=${TAVIMO_BENCH_BUILD_DIR:-$root/build-bench}
"$root/scripts/setup.sh"
"$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release -DTAVIMO_BUILD_BENCH=ON -DBUILD_TESTING=OFF
python3 "$root/bench/startup.py" "$TAVIMO_BUILD_DIR" "${BENCH_RUNS:-7}"
"$root/scripts/bench-web.sh"

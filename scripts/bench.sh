#!/usr/bin/env bash
# Sets up, builds (optimised) and runs every benchmark, the web version's too, printing a table of
# figures and goals; fails when resident memory grows with the answers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export TAVIMO_BUILD_DIR=${TAVIMO_BENCH_BUILD_DIR:-$root/build-bench}
"$root/scripts/setup.sh"
"$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release -DTAVIMO_BUILD_BENCH=ON -DBUILD_TESTING=OFF
# A desktop goal the run fails on (memory growing with the answers) still leaves the web version's
# figures to be taken; the run fails once they are in.
status=0
python3 "$root/bench/startup.py" "$TAVIMO_BUILD_DIR" "${BENCH_RUNS:-7}" || status=$?
"$root/scripts/bench-web.sh"
exit "$status"

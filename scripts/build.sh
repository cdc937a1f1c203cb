#!/usr/bin/env bash
# Configures and builds Tavimo into build/ (or $TAVIMO_BUILD_DIR); extra arguments go to CMake.
# Only the program is built unless -DBUILD_TESTING=ON is given (scripts/test.sh does).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/jobs.sh"
build=${TAVIMO_BUILD_DIR:-$root/build}
testing=-DBUILD_TESTING=OFF
for arg in "$@"; do
    [[ $arg == -DBUILD_TESTING=* ]] && testing=""
done
cmake -S "$root" -B "$build" $testing "$@" >/dev/null
cmake --build "$build" --parallel "$build_jobs"

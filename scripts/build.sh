#!/usr/bin/env bash
# Configures and builds Tavimo with CMakePresets.json's dev preset into build/ (or
# $TAVIMO_BUILD_DIR); extra arguments go to CMake. Only the program is built unless
# -DBUILD_TESTING=ON is given (scripts/test.sh does).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/jobs.sh"
source "$root/scripts/presets.sh"
build=$(realpath -m "${TAVIMO_BUILD_DIR:-$root/build}")
testing=-DBUILD_TESTING=OFF
for arg in "$@"; do
    [[ $arg == -DBUILD_TESTING=* ]] && testing=""
done
preset_configure dev "$build" $testing "$@" >/dev/null
# A build preset knows its own folder alone: another one is built by its path.
if [[ $build -ef $root/build ]]; then
    (cd "$root" && cmake --build --preset dev --parallel "$build_jobs")
else
    cmake --build "$build" --parallel "$build_jobs"
fi

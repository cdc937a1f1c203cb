#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the Linux program's tests, the web version's
# (TAVIMO_SKIP_WEB=1 leaves them out), then the Windows program built here and played under Wine
# (TAVIMO_SKIP_WINDOWS=1 leaves that part out). Prints each stage's time and the total.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVIMO_BUILD_DIR:-$root/build}
source "$root/scripts/stages.sh"
stage "set-up" "$root/scripts/setup.sh"
stage "Linux build" "$root/scripts/build.sh" -DBUILD_TESTING=ON
stage "Linux tests" bash -c 'cd "$1" && ctest --output-on-failure --parallel "$(nproc)"' - "$build"
if [[ ${TAVIMO_SKIP_WEB:-} != 1 ]]; then
    "$root/scripts/test-web.sh"
fi
if [[ ${TAVIMO_SKIP_WINDOWS:-} != 1 ]]; then
    "$root/scripts/test-windows.sh"
fi

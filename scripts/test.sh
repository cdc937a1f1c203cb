#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the Linux program's tests, the web version's
# (TAVIMO_SKIP_WEB=1 leaves them out), then the Windows program built here and played under Wine
# (TAVIMO_SKIP_WINDOWS=1 leaves that part out). Prints each stage's time and the total.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${TAVIMO_BUILD_DIR:-$root/build}")
source "$root/scripts/stages.sh"
if [[ ${TAVIMO_SKIP_WINDOWS:-} != 1 ]]; then
    # The first run builds Qt for Windows, the longest stage by far (nothing once it is cached).
    # It starts first and builds beside the other stages, filling the time they spend waiting on
    # the network, the disk, windows and browsers.
    stage "Windows toolkit set-up" "$root/scripts/setup.sh" toolkit
    stage_in_background "Windows toolkit (beside the next stages)" \
        bash -c '"$1" >/dev/null' - "$root/scripts/build-cross-qt.sh"
fi
stage "set-up" "$root/scripts/setup.sh"
if [[ ${TAVIMO_SKIP_WINDOWS:-} != 1 ]]; then
    stage "Windows set-up" "$root/scripts/setup.sh" windows
fi
stage "Linux build" "$root/scripts/build.sh" -DBUILD_TESTING=ON
stage "Linux tests" bash -c 'cd "$1" && ctest --preset dev --test-dir "$2" --parallel "$(nproc)"' - \
    "$root" "$build"
if [[ ${TAVIMO_SKIP_WEB:-} != 1 ]]; then
    "$root/scripts/test-web.sh"
fi
if [[ ${TAVIMO_SKIP_WINDOWS:-} != 1 ]]; then
    stage_wait "Windows toolkit, waited for"
    TAVIMO_WINDOWS_TOOLKIT_READY=1 "$root/scripts/test-windows.sh"
fi

#!/usr/bin/env bash
# Builds the Windows program and its installer, then installs and plays it under Wine in a fresh
# prefix. The first run also builds Qt for Windows (about 20 minutes on two cores; cached
# afterwards). TAVIMO_WINDOWS_TOOLKIT_READY=1: the caller has set up and built it already.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/stages.sh"
if [[ ${TAVIMO_WINDOWS_TOOLKIT_READY:-} != 1 ]]; then
    stage "Windows set-up" "$root/scripts/setup.sh" windows
    stage "Windows toolkit" bash -c '"$1" >/dev/null' - "$root/scripts/build-cross-qt.sh"
fi
# build-windows.sh names the installer and the zip on its last two lines.
built=$(mktemp)
stage "Windows program" bash -c 'set -o pipefail; "$1" | tail -n 2 >"$2"' - "$root/scripts/build-windows.sh" "$built"
installer=$(head -n 1 "$built")
rm -f "$built"
stage "Wine test" python3 "$root/tests/windows/wine_test.py" "$installer"

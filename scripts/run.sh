#!/usr/bin/env bash
# Sets up, builds and starts Tavimo.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"

app_dir=${TAVIMO_BUILD_DIR:-$root/build}/src/app
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "Tavimo is built, but there is no display to open its window on."
    echo "To run it in a virtual X server instead:"
    echo "  cd $app_dir && xvfb-run -s '-screen 0 1280x1024x24' ./Tavimo"
    exit 1
fi
# The sounds are read from Sound/ in the working directory, which the build puts beside the program.
cd "$app_dir"
exec ./Tavimo

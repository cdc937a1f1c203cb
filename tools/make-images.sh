#!/usr/bin/env bash
# Regenerates resources/images/tavimo.ico, tavimo-128.png and splash.jpg; commit the results.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cmake -S "$root/tools/imagegen" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/imagegen" "$root/resources/images"

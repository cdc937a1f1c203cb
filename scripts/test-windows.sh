#!/usr/bin/env bash
# Builds the Windows program and its installer, then installs and plays it under Wine in a fresh
# prefix. The first run also builds Qt for Windows (about half an hour; cached afterwards).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" windows
setup=$("$root/scripts/build-windows.sh" | tail -n 2 | head -n 1)
python3 "$root/tests/windows/wine_test.py" "$setup"

#!/usr/bin/env bash
# Builds the web version and serves it on this machine; open the address it prints in a browser.
#   scripts/run-web.sh [PORT]     # 8080 unless given
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8080}
site=$("$root/scripts/build-web.sh")
echo "Tavimo is at http://localhost:$port/  (Ctrl+C stops it)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"

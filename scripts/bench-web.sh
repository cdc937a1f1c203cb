#!/usr/bin/env bash
# Builds the web version and measures it in Debian's Chromium (bench/web), with Lighthouse too,
# a first visit's bytes and the cues' decoding in Firefox ESR and WebKitGTK, and the splash's first
# frames in WebKitGTK, printing rows of figures; it fails when WebKitGTK's first visit in a profile
# of its own passes 150,000 bytes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build-web.sh" >/dev/null
cd "$root/web"
# The benchmark lives beside the others in bench/; it takes the page's test tools from here.
# Node's WebSocket reaches Firefox's WebDriver BiDi.
NODE_OPTIONS=--experimental-websocket NODE_PATH="$root/web/node_modules" npx playwright test -c playwright.bench.config.ts --reporter=line 2>&1 | grep '^|'
# Lighthouse (npm) in the same Chromium: its four scores and the load figures behind them.
python3 "$root/bench/web/lighthouse.py" "$root"

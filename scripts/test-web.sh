#!/usr/bin/env bash
# Builds the web version with the core's tests, then runs them: the core's own tests built to
# WebAssembly under node, the page's unit tests, and the page played in Debian's Chromium.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
TAVIMO_WEB_TESTS=ON "$root/scripts/build-web.sh" >/dev/null
node --no-experimental-fetch "$root/build-web/core/tests/core_tests.js" --gtest_brief=1
cd "$root/web"
node --test build/tests/unit/
npx playwright test

#!/usr/bin/env bash
# Builds the web version with the core's tests, then runs them: the core's own tests built to
# WebAssembly under node, the page's unit tests, and the page played in Debian's Chromium.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/stages.sh"
stage "web build" bash -c 'TAVIMO_WEB_TESTS=ON "$1" >/dev/null' - "$root/scripts/build-web.sh"
cd "$root/web"
web_tests() {
    node --no-experimental-fetch "$root/build-web/core/tests/core_tests.js" --gtest_brief=1 \
        && node --test build/tests/unit/ \
        && npx playwright test
}
stage "web tests" web_tests

#!/usr/bin/env bash
# Builds the web version with the core's tests, checks the page's style sheets and scripts against
# the browsers it supports, then runs the tests: the core's own tests built to WebAssembly under
# node, the page's unit tests, and the page played in Debian's Chromium, the cases of
# web/tests/e2e/engines.test.ts in Firefox ESR and WebKitGTK too.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/stages.sh"
stage "web build" bash -c 'TAVIMO_WEB_TESTS=ON "$1" >/dev/null' - "$root/scripts/build-web.sh"
cd "$root/web"
# The built page's style sheets and scripts against the browsers it supports (web/package.json).
stage "web browser support" node tools/check_browsers.mjs "$root/build-web/site"
web_tests() {
    node --no-experimental-fetch "$root/build-web/core/tests/core_tests.js" --gtest_brief=1 \
        && node --test build/tests/unit/ \
        && npx playwright test
}
stage "web tests" web_tests

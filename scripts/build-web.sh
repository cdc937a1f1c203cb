#!/usr/bin/env bash
# Builds the web version into build-web/site/, a static site (index.html at its root) ready to copy
# to any web server: the quiz's core compiled to WebAssembly, the TypeScript page, the translations,
# the cues, the splash picture, a web app manifest and a service worker for offline play.
#   scripts/build-web.sh          # prints the site's folder
#   TAVIMO_WEB_TESTS=ON scripts/build-web.sh   # also builds the core's tests for node
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/jobs.sh"
out=$root/build-web
"$root/scripts/setup.sh" web >&2

# Debian's emscripten: its JavaScript parser lives in Debian's node module folder, and it runs with
# Debian's own python3 (another one earlier on the PATH may be a slow wrapper); node 18 and later
# must not fetch the test's wasm file as a URL.
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
emcmake cmake -S "$root/web/core" -B "$out/core" -DBUILD_TESTING="${TAVIMO_WEB_TESTS:-OFF}" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" 2>&1 >/dev/null \
    | { grep -v '^configure: ' || true; } >&2
cmake --build "$out/core" --parallel "$build_jobs" >&2

(cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error >&2 \
    && npx tsc -p tsconfig.json && npx tsc -p tsconfig.sw.json)

site=$out/site
rm -rf "$site"
mkdir -p "$site/app" "$site/Sound" "$site/images" "$site/icons"
cp "$root"/web/src/{index.html,style.css,manifest.webmanifest} "$site/"
cp "$root"/web/build/src/app/*.js "$site/app/"
cp "$out"/core/tavimo-core.{js,wasm} "$site/"
python3 "$root/web/tools/gen_data.py" "$root" "$site"
cp "$root"/Sound/{Claps,Oops}.wav "$site/Sound/"
cp "$root/resources/images/splash.jpg" "$site/images/"
cp "$root/resources/images/tavimo-128.png" "$site/icons/"
for size in 192 512; do
    convert "$root/resources/images/tavimo-128.png" -filter Lanczos -resize ${size}x${size} "$site/icons/tavimo-$size.png"
done

# A release: the service worker that keeps it for offline play, named after its content.
python3 "$root/web/tools/seal_site.py" "$site" "$root/web/build/src/sw.js"
echo "$site"

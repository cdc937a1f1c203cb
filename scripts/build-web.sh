#!/usr/bin/env bash
# Builds the web version into build-web/site/, a static site (index.html at its root) ready to copy
# to any web server: the quiz's core compiled to WebAssembly, the TypeScript page, the translations,
# the cues (MP3), the splash picture, a web app manifest and a service worker for offline play.
#   scripts/build-web.sh          # prints the site's folder
#   TAVIMO_WEB_TESTS=ON scripts/build-web.sh   # also builds the core's tests for node
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/jobs.sh"
source "$root/scripts/presets.sh"
out=$root/build-web
"$root/scripts/setup.sh" web >&2

# The page's npm packages first: the core's build takes its Closure Compiler from them.
(cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error >&2)

# The web preset: Debian's emscripten, whose JavaScript parser lives in Debian's node module
# folder, run with Debian's own python3 (another one earlier on the PATH may be a slow wrapper);
# node, the tests' emulator, from 18 on must not fetch the test's wasm file as a URL.
preset_configure web "$out/core" -DBUILD_TESTING="${TAVIMO_WEB_TESTS:-OFF}" >/dev/null
(cd "$root" && cmake --build --preset web --parallel "$build_jobs") >&2

# Each pupil downloads the page's code: minified, each file on its own, the modules as modules,
# failed.js and the service worker as the classic scripts they are, and the style sheets.
minify() { (cd "$root/web" && npx terser "$@" --compress --mangle --output "${@: -1}"); }
(cd "$root/web" && npx tsc -p tsconfig.json && npx tsc -p tsconfig.sw.json)
minify build/src/sw.js

site=$out/site
rm -rf "$site"
mkdir -p "$site/app" "$site/Sound" "$site/images" "$site/icons"
cp "$root"/web/src/{index.html,splash.css,style.css,manifest.webmanifest} "$site/"
cp "$root"/web/build/src/app/*.js "$site/app/"
cp "$out"/core/tavimo-core.{js,wasm} "$site/"
python3 "$root/web/tools/gen_data.py" "$root" "$site"
for script in "$site"/app/*.js; do
    if [[ $script == */failed.js ]]; then minify "$script"; else minify --module "$script"; fi
done
python3 "$root/web/tools/minify_css.py" "$site"/*.css
# The cues as the page downloads them: MP3, the compressed format every supported browser
# decodes (Safari 15 decodes no Ogg), from the desktop's WAV files at the build, so that the WAV
# files stay the one source of each sound. VBR at LAME's -V 5 keeps their 22,050 Hz and their
# whole band at a fifth of the bytes; its LAME tag holds the encoder's delay and padding, which
# the browsers' decoders cut, so the cue starts and ends as the WAV does.
for cue in Claps Oops; do
    lame --silent --noreplaygain -m m -V 5 "$root/Sound/$cue.wav" "$site/Sound/$cue.mp3"
done
cp "$root/resources/images/splash.jpg" "$site/images/"
cp "$root/resources/images/tavimo-128.png" "$site/icons/"
for size in 192 512; do
    convert "$root/resources/images/tavimo-128.png" -filter Lanczos -resize ${size}x${size} "$site/icons/tavimo-$size.png"
done

# A release: the service worker that keeps it for offline play, named after its content.
python3 "$root/web/tools/seal_site.py" "$site" "$root/web/build/src/sw.js"
echo "$site"

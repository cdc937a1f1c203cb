#!/usr/bin/env bash
# Regenerates Sound/Claps.wav (synthesised applause) and Sound/Oops.wav (a spoken, friendly
# "Oops"), both 16-bit PCM mono; commit the results. Installs espeak-ng and sox when missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
for tool in espeak-ng sox; do
    if ! command -v "$tool" >/dev/null; then
        sudo=""; [[ $(id -u) -eq 0 ]] || sudo=sudo
        $sudo apt-get update -qq && $sudo apt-get install -y -qq espeak-ng sox
        break
    fi
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

python3 "$root/tools/make_applause.py" "$root/Sound/Claps.wav"

# A bright, cheerful voice; silence trimmed from both ends, a touch of fade, peak at -3 dB.
espeak-ng -v en-us+f3 -p 70 -s 150 -w "$tmp/oops.wav" "Oops!"
sox "$tmp/oops.wav" -r 22050 -c 1 -b 16 "$root/Sound/Oops.wav" \
    silence 1 0.01 1% reverse silence 1 0.01 1% fade t 0.05 reverse fade t 0.01 pad 0.02 0.05 norm -3

for f in "$root/Sound/Claps.wav" "$root/Sound/Oops.wav"; do
    echo "$f: $(soxi -D "$f") s, $(stat -c %s "$f") bytes"
    sox "$f" -n stat 2>&1 | grep -E 'Maximum amplitude|Minimum amplitude|RMS +amplitude'
done

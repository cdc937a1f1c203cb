#!/usr/bin/env bash
# Installs, when missing, every Debian package that building, running and testing Tavimo need.
# Safe to run again: it does nothing when everything is present.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # run: platform plugins (xcb, offscreen), JPEG decoding, a font, sound output
  qt6-qpa-plugins libqt6gui6 libqt6multimedia6 fonts-dejavu-core
  # test: a real X server, a window manager, input and screenshot tools
  xvfb xauth openbox xdotool x11-utils imagemagick
  # install checks and packaging
  desktop-file-utils appstream dpkg-dev file
  # fuzzing and sanitizers
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

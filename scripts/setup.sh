#!/usr/bin/env bash
# Installs, when missing, every Debian package that building, running and testing Tavimo need.
# Safe to run again: it does nothing when everything is present.
#   scripts/setup.sh            # the Linux program and its tests
#   scripts/setup.sh windows    # also the Windows cross-build, its installer and Wine
#   scripts/setup.sh toolkit    # only what building Qt for Windows needs
#   scripts/setup.sh web        # only the web version: emscripten, node, npm, Chromium, Firefox ESR,
#                               # WebKitGTK's WebDriver
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libpulse-dev libsndfile1-dev libxcb1-dev libgl-dev qt6-l10n-tools
  qt6-tools-dev
  # build: the Wayland client calls that take a closing message off the screen at once, and the
  # Qt platform header that hands them a window's surface
  libwayland-dev qt6-base-private-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # run: platform plugins (xcb, offscreen, wayland), JPEG decoding, sound output, Qt's own texts,
  # fonts for every script the program speaks (Latin, Greek and Cyrillic in DejaVu; Chinese,
  # Japanese and Korean in Noto CJK; Arabic, the Indic scripts, Thai, Khmer, Burmese and Ethiopic
  # in Noto), and the word list Qt breaks Thai lines with
  qt6-qpa-plugins qt6-wayland libqt6gui6 libpulse0 qt6-translations-l10n
  fonts-dejavu-core fonts-noto-cjk fonts-noto-core libthai0
  # test: the end-to-end runner, a real X server, a window manager, input and screenshot tools,
  # a sound server, OCR
  python3-pytest xvfb xauth openbox xdotool x11-utils x11-xserver-utils imagemagick pulseaudio pulseaudio-utils sox
  tesseract-ocr tesseract-ocr-deu
  # test: the Wayland compositors of the common desktops (Weston, KDE's KWin, GNOME's Mutter), and
  # the session bus KWin and Mutter want
  weston kwin-wayland mutter dbus
  # test: the X11 window managers of other desktops (Xfce's xfwm4, GNOME Flashback's Metacity,
  # MATE's Marco, the tiling i3) and a tool that asks a window manager to maximise a window
  xfwm4 metacity marco i3-wm wmctrl
  # test: the mouse settings' schema that Marco will not start without, which its package does not
  # bring
  mate-settings-daemon-common
  # test: what screen readers are told, read through the accessibility bus
  at-spi2-core python3-pyatspi
  # install checks and packaging
  desktop-file-utils appstream dpkg-dev file lintian
  # install checks: the menu's and the software centre's own lookup of a translated text, and
  # the list of locales glibc knows
  python3-gi gir1.2-glib-2.0 gir1.2-appstream-1.0 locales
  # fuzzing and sanitizers
  clang libclang-rt-14-dev
)
if [[ ${1:-} == web ]]; then
  packages=(
    # the core in WebAssembly, the page's tools and tests (node's own npm where node came without),
    # a browser for the tests, and ImageMagick for the app icons
    cmake googletest emscripten nodejs chromium imagemagick python3
    # the page's cues in MP3, which every supported browser decodes, encoded from the WAV files;
    # WebKitGTK decodes them through GStreamer's MP3 parser and mpg123 plugin
    lame gstreamer1.0-plugins-good
    # the other engines the page is played and measured in: Firefox ESR, and WebKitGTK through its
    # WebDriver (with its MiniBrowser) in Xvfb
    firefox-esr webkit2gtk-driver xvfb xauth
    # WebKitGTK takes the language it tells the page from the C library's locale: the tests compile
    # the ones they play in from these sources
    locales
  )
  command -v npm >/dev/null || packages+=(npm)
fi
toolkit=(
  # Qt for Windows, built from Debian's own source of the host's Qt with the host's tools
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 ninja-build perl xz-utils dpkg-dev
  qt6-base-dev qt6-base-dev-tools
)
if [[ ${1:-} == toolkit ]]; then
  packages=("${toolkit[@]}")
fi
if [[ ${1:-} == windows ]]; then
  packages+=(
    "${toolkit[@]}"
    # the installer and the portable zip
    nsis zip
    # running the Windows program
    wine64 fonts-wine xclip
  )
fi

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

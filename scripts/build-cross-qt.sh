#!/usr/bin/env bash
# Builds the Qt that the Windows program is linked against, once, from Debian's own source
# package of the host's Qt (so the host's moc, uic and rcc match it), cross-compiled with MinGW-w64.
# The result is kept outside the tree and rebuilt only when the Qt version, the options below,
# the toolchain file or the MinGW compiler change. Prints the Qt prefix on its last line.
#
#   scripts/build-cross-qt.sh            # build when missing, then print the prefix
#   TAVIMO_CACHE=/some/dir scripts/...   # keep it somewhere else than ~/.cache/tavimo
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/jobs.sh"
cache=${TAVIMO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tavimo}
toolchain=$root/packaging/windows/mingw-w64-x86_64.cmake

"$root/scripts/setup.sh" toolkit >&2

# Only what the program uses: Core, Gui, Widgets, the Windows platform plugin and the JPEG
# plugin, with Qt's bundled third-party libraries. Shared libraries keep the LGPL simple.
#  - tablet support needs headers that Debian's source leaves out;
#  - OpenGL is switched off at the input, or parts of it are still looked for;
#  - Direct2D stays on (the platform plugin's DirectWrite font engine is built with it), while
#    its separate 1.1 paint engine plugin is not needed;
#  - no FreeType (the platform plugin draws text with Windows' own font engines) and no graphics
#    view;
#  - optimised for size (-Os): smaller DLLs to download, and quicker to compile than -O2.
options=(
    -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON
    -DFEATURE_freetype=OFF -DFEATURE_graphicsview=OFF
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DQT_GENERATE_SBOM=OFF
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_testlib=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_sessionmanager=OFF
    -DFEATURE_jpeg=ON -DFEATURE_png=ON -DFEATURE_gif=OFF -DFEATURE_ico=ON
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_libb2=OFF -DFEATURE_system_doubleconversion=OFF
)

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
mingw_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
key=$(printf '%s\n' "$qt_version" "$mingw_version" "${options[@]}" | cat - "$toolchain" \
    | sha256sum | cut -c1-16)
prefix=$cache/qt-mingw-$key
if [[ -f $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi

work=$cache/qt-mingw-work
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial"
echo "Building Qt $qt_version for Windows into $prefix (about 20 minutes on two cores)" >&2

# Debian's source for the exact version the host runs, through a private apt list that adds
# the deb-src lines: the machine's own apt sources stay as they are.
mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
[[ -n $mirror ]] || mirror=$(awk '/^deb / {print $2; exit}' /etc/apt/sources.list)
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
printf 'deb-src %s %s main\ndeb-src %s %s-updates main\n' "$mirror" "$suite" "$mirror" "$suite" \
    > "$work/apt/sources.list"
apt_private=(
    -o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
    -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache::Archives="$work/apt/archives"
    -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
)
apt-get -qq "${apt_private[@]}" update >&2
(cd "$work" && apt-get -qq "${apt_private[@]}" source "qt6-base=$qt_version" >&2)
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

# Qt's generated toolchain chains the one it was built with: keep a copy beside the build.
mkdir -p "$prefix"
cp "$toolchain" "$prefix/mingw-w64-x86_64.cmake"
cmake -G Ninja -S "$src" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    "${options[@]}" >&2
cmake --build "$work/build" --parallel "$build_jobs" >&2
cmake --install "$work/build" >&2
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"

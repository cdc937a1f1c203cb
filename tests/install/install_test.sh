#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree a desktop expects, then builds
# the Debian package and checks its contents and dependencies.
# usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'kill "${app:-}" 2>/dev/null || true; rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
ok() { echo "ok: $*"; }

# Staged with DESTDIR, as a packager would, so that paths written into the files stay real.
configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
prefix=$tmp/root$configured
mkdir -p "$prefix/share/applications" # a folder the system had before: uninstalling keeps it
DESTDIR=$tmp/root cmake --install "$build" >/dev/null
for f in bin/tavimo libexec/tavimo/Tavimo share/tavimo/Sound/Claps.wav share/tavimo/Sound/Oops.wav \
         share/applications/org.tavimo.Tavimo.desktop share/metainfo/org.tavimo.Tavimo.metainfo.xml \
         share/icons/hicolor/128x128/apps/tavimo.png share/man/man1/tavimo.1.gz \
         share/doc/tavimo/copyright share/doc/tavimo/changelog.gz; do
    [[ -s $prefix/$f ]] || fail "$f is not installed"
done
[[ -x $prefix/bin/tavimo && -x $prefix/libexec/tavimo/Tavimo ]] || fail "the programs are not executable"
ok "the installed tree holds the program, launcher, sounds, desktop entry, metainfo and icon"

[[ $(file -b "$prefix/share/icons/hicolor/128x128/apps/tavimo.png") == "PNG image data, 128 x 128"* ]] \
    || fail "the icon is not a 128 px PNG"
desktop-file-validate "$prefix/share/applications/org.tavimo.Tavimo.desktop" || fail "desktop-file-validate"
entry=$prefix/share/applications/org.tavimo.Tavimo.desktop
grep -qx "Path=$configured/share/tavimo" "$entry" || fail "the desktop entry does not start the program in its data folder"
exec_path=$(sed -n 's/^Exec=//p' "$entry")
[[ -x $tmp/root$exec_path && $exec_path == "$configured/bin/tavimo" ]] \
    || fail "the desktop entry's Exec ($exec_path) is not the installed launcher"
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -s $prefix/share/icons/hicolor/128x128/apps/$icon.png ]] || fail "the desktop entry's Icon ($icon) is not installed"
appstreamcli validate --no-net "$prefix/share/metainfo/org.tavimo.Tavimo.metainfo.xml" >/dev/null \
    || fail "appstreamcli validate"
ok "desktop-file-validate and appstreamcli validate accept the entry and the metainfo"

# Every language the program speaks is spoken by its entry and its metadata too.
for ts in "$(dirname "$0")"/../../translations/tavimo_*.ts; do
    language=${ts##*/tavimo_}
    language=${language%.ts}
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$entry" || fail "the desktop entry has no $key[$language]"
    done
    for element in summary p; do
        grep -q "<$element xml:lang=\"$language\">" "$prefix/share/metainfo/org.tavimo.Tavimo.metainfo.xml" \
            || fail "the metainfo has no $element in $language"
    done
done
ok "the entry and the metainfo are translated into every language the program speaks"

# The entry's Exec line, run by hand from elsewhere (the launcher in the PATH is the same), starts
# the program in the folder that holds Sound/, where it finds its cues.
cd /
QT_QPA_PLATFORM=offscreen "$tmp/root$exec_path" >/dev/null 2>&1 &
app=$!
for _ in $(seq 200); do # wait until the launcher has handed over to the program
    [[ $(readlink "/proc/$app/exe" 2>/dev/null) == "$prefix/libexec/tavimo/Tavimo" ]] && break
    sleep 0.05
done
[[ $(readlink "/proc/$app/exe") == "$prefix/libexec/tavimo/Tavimo" ]] || fail "the launcher did not start Tavimo"
cwd=$(readlink "/proc/$app/cwd")
[[ $cwd == "$prefix/share/tavimo" ]] || fail "Tavimo runs in $cwd, not in its data folder"
[[ -f $cwd/Sound/Claps.wav && -f $cwd/Sound/Oops.wav ]] || fail "the cues are not in the folder Tavimo runs in"
kill "$app"
ok "the desktop entry's Exec line starts Tavimo where it finds its cues, from anywhere"

# Uninstalling removes every file and every folder the install made, and nothing else.
DESTDIR=$tmp/root cmake --build "$build" --target uninstall >/dev/null || fail "the uninstall target"
left=$(cd "$tmp/root" && find . -mindepth 1 | sort)
expected=$(cd "$tmp/root" && printf '.%s\n' "$(dirname "$(dirname "$configured")")" "$(dirname "$configured")" \
    "$configured" "$configured/share" "$configured/share/applications" | sed 's|^\./*|./|; s|/$||' | sort -u | grep -vx '\.')
[[ $left == "$expected" ]] || fail "uninstalling left behind: $(comm -23 <(echo "$left") <(echo "$expected") | tr '\n' ' ')"
ok "uninstalling removes the files and folders the install made, and keeps the folder that was there"

cd "$tmp"
cpack --config "$build/CPackConfig.cmake" -B "$tmp/package" >/dev/null || fail "cpack"
deb=$(ls "$tmp"/package/tavimo_*.deb)
[[ $(basename "$deb") == tavimo_1.0.0.0_*.deb ]] || fail "unexpected package name $(basename "$deb")"
echo "$(basename "$deb") depends on: $(dpkg-deb -f "$deb" Depends)"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libpulse0 qt6-qpa-plugins fonts-dejavu-core hicolor-icon-theme; do
    [[ $depends == *"$dep"* ]] || fail "the package does not depend on $dep"
done
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/tavimo ./usr/libexec/tavimo/Tavimo ./usr/share/tavimo/Sound/Claps.wav \
         ./usr/share/applications/org.tavimo.Tavimo.desktop ./usr/share/icons/hicolor/128x128/apps/tavimo.png; do
    grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done
packaged_entry=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/org.tavimo.Tavimo.desktop)
grep -qx "Path=/usr/share/tavimo" <<<"$packaged_entry" && grep -qx "Exec=/usr/bin/tavimo" <<<"$packaged_entry" \
    || fail "the packaged desktop entry does not start the launcher in /usr/share/tavimo"
ok "the Debian package has the files and dependencies it needs"

# Every language the program speaks has a face, from a package the program depends on or
# recommends, that covers the language's letters (as fontconfig judges them).
wanted="$depends, $(dpkg-deb -f "$deb" Recommends)"
for ts in "$(dirname "$0")"/../../translations/tavimo_*.ts; do
    language=${ts##*/tavimo_}
    language=${language%.ts}
    case $language in
        zh_*) fclang=$(tr '_A-Z' '-a-z' <<<"$language") ;;
        *) fclang=${language%%_*} ;;
    esac
    faces=$(fc-list ":lang=$fclang" file | sed 's/: *$//')
    found=""
    while read -r face; do
        [[ -n $face ]] || continue
        package=$(dpkg -S "$face" 2>/dev/null | cut -d: -f1)
        [[ -n $package && ", $wanted," == *", $package"[\ ,]* ]] && found=$package && break
    done <<<"$faces"
    [[ -n $found ]] || fail "no face for $language ($fclang) comes with the package's dependencies"
done
ok "the package depends on or recommends a face for every language it speaks"
lintian --fail-on error,warning "$deb" 2>/dev/null || fail "lintian finds fault with the package"
ok "lintian passes the package"
echo "1 passed, 0 failed"

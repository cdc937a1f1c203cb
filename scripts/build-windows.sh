#!/usr/bin/env bash
# Builds the Windows program on this Debian machine and packages it the way Windows programs
# arrive: an installer and a portable zip, both in build-windows/.
#   build-windows/Tavimo-<version>-setup.exe
#   build-windows/Tavimo-<version>-win64.zip
# The first run also builds the Qt it links against (about 20 minutes on two cores, kept in
# ~/.cache/tavimo).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/jobs.sh"
source "$root/scripts/presets.sh"
out=$root/build-windows
qt=$("$root/scripts/build-cross-qt.sh" | tail -n 1)
mingw=x86_64-w64-mingw32

# The windows preset takes its Qt's toolchain from here.
export TAVIMO_WINDOWS_QT=$qt
preset_configure windows "$out/build" >/dev/null
(cd "$root" && cmake --build --preset windows --parallel "$build_jobs")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/build/CMakeCache.txt")

# The folder the program runs from: the program, its sounds, Qt and the MinGW runtime beside it.
stage=$out/Tavimo
rm -rf "$stage"
cmake --install "$out/build" --prefix "$stage" >/dev/null
cp "$qt"/bin/Qt6{Core,Gui,Widgets}.dll "$stage/"
for plugin in platforms/qwindows.dll imageformats/qjpeg.dll imageformats/qico.dll styles/qwindowsvistastyle.dll; do
    mkdir -p "$stage/$(dirname "$plugin")"
    cp "$qt/plugins/$plugin" "$stage/$plugin"
done
# Qt's own texts for each language the program speaks, where Qt has them (the program carries
# the OK button's word for the others).
mkdir -p "$stage/translations"
for ts in "$root"/translations/tavimo_*.ts; do
    language=${ts##*/tavimo_}
    qm="/usr/share/qt6/translations/qtbase_${language%.ts}.qm"
    [[ ! -e $qm ]] || cp "$qm" "$stage/translations/"
done
gcc_dir=$(dirname "$($mingw-g++-posix -print-libgcc-file-name)")
cp "$gcc_dir"/{libstdc++-6.dll,libgcc_s_seh-1.dll} "/usr/$mingw/lib/libwinpthread-1.dll" "$stage/"
find "$stage" -name '*.dll' -o -name '*.exe' | xargs $mingw-strip --strip-unneeded

# The installer installs exactly the staged files, and its uninstaller removes exactly those.
(cd "$stage" && find . -type f | sed 's|^\./||' | sort) > "$out/files.txt"
(cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | sort) > "$out/folders.txt"
windows_path() { printf '%s' "${1//\//\\}"; }
while read -r file; do
    folder=$(dirname "$file")
    if [[ $folder == . ]]; then
        echo '  SetOutPath "$INSTDIR"'
    else
        echo "  SetOutPath \"\$INSTDIR\\$(windows_path "$folder")\""
    fi
    echo "  File \"$stage/$file\""
done < "$out/files.txt" > "$out/install-files.nsh"
{
    while read -r file; do echo "  Delete \"\$INSTDIR\\$(windows_path "$file")\""; done < "$out/files.txt"
    sort -r "$out/folders.txt" | while read -r folder; do echo "  RMDir \"\$INSTDIR\\$(windows_path "$folder")\""; done
} > "$out/uninstall-files.nsh"

setup=$out/Tavimo-$version-setup.exe
makensis -V2 -DVERSION="$version" -DFILES="$out" -DICON="$root/resources/images/tavimo.ico" \
    -DOUTFILE="$setup" "$root/packaging/windows/tavimo.nsi"
zip=$out/Tavimo-$version-win64.zip
rm -f "$zip"
(cd "$out" && zip -q -r -9 "$zip" Tavimo)
echo "$setup"
echo "$zip"

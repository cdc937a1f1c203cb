# Sourced by the build scripts: configures one of CMakePresets.json's presets from the root, into
# the preset's own folder or another one. A folder configured from another source folder (the fuzz
# and web builds once were, from their own) is configured afresh rather than refused.
#   source "$root/scripts/presets.sh"
#   preset_configure dev "$build" -DBUILD_TESTING=ON
preset_configure() {
    local preset=$1 dir=$2
    shift 2
    local fresh=()
    if [[ -f $dir/CMakeCache.txt ]] \
        && ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$dir/CMakeCache.txt"; then
        fresh=(--fresh)
    fi
    cmake -S "$root" --preset "$preset" -B "$dir" "${fresh[@]}" "$@"
}


# Sourced by the test and CI commands: runs their stages one by one, prints how long each took as
# it ends, and a summary with the total when the outermost command ends, so every log shows
# where the time went. A command started by another one adds its stages to the outer summary.
#   source "$root/scripts/stages.sh"
#   stage "Linux build" "$root/scripts/build.sh" -DBUILD_TESTING=ON
# One long stage can run beside the next ones, its output kept in a log until it is waited for:
#   stage_in_background "Windows toolkit" "$root/scripts/build-cross-qt.sh"
#   ...
#   stage_wait "Windows toolkit, waited for"

if [[ -z ${TAVIMO_STAGE_LOG:-} ]]; then
    TAVIMO_STAGE_LOG=$(mktemp)
    export TAVIMO_STAGE_LOG
    _stages_started=$SECONDS
    _stages_outermost=1
fi

_stages_exit() {
    local status=$?
    # A background stage still running when its command fails would go on building for nothing.
    if [[ -n ${_background_pid:-} ]]; then
        kill -- -"$_background_pid" 2>/dev/null || true
        rm -f "$_background_log"
    fi
    if [[ -n ${_stages_outermost:-} ]]; then
        echo
        echo "Stage times:"
        awk -F '\t' '{ printf "  %-40s %6d s  %s\n", $1, $2, $3 }' "$TAVIMO_STAGE_LOG"
        printf '  %-40s %6d s\n' "total" $((SECONDS - _stages_started))
        rm -f "$TAVIMO_STAGE_LOG"
    fi
    return $status
}
trap _stages_exit EXIT

# stage NAME COMMAND [ARGS...]: runs the command as one stage and returns its status.
stage() {
    local name=$1 started=$SECONDS status=0
    shift
    echo "== $name"
    "$@" || status=$?
    local took=$((SECONDS - started))
    printf '%s\t%d\t%s\n' "$name" "$took" "$([[ $status -eq 0 ]] && echo ok || echo "failed ($status)")" \
        >>"$TAVIMO_STAGE_LOG"
    echo "== $name: $took s"
    return $status
}

# stage_in_background NAME COMMAND [ARGS...]: starts the command as a stage in a process group of
# its own (so that all of it can be stopped), with its output in a log.
stage_in_background() {
    echo "== $1: started in the background"
    _background_log=$(mktemp)
    set -m
    stage "$@" >"$_background_log" 2>&1 </dev/null &
    _background_pid=$!
    set +m
}

# stage_wait NAME: waits for the background stage as a stage of its own; shows the end of its log
# when it failed.
stage_wait() {
    stage "$1" _wait_for_background
}
_wait_for_background() {
    local status=0
    wait "$_background_pid" || status=$?
    [[ $status -eq 0 ]] || tail -n 40 "$_background_log"
    rm -f "$_background_log"
    _background_pid=
    return $status
}

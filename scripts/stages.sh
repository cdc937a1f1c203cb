# Sourced by the test and CI commands: runs their stages one by one, prints how long each took as
# it ends, and a summary with the total when the outermost command ends, so every log shows
# where the time went. A command started by another one adds its stages to the outer summary.
#   source "$root/scripts/stages.sh"
#   stage "Linux build" "$root/scripts/build.sh" -DBUILD_TESTING=ON

if [[ -z ${TAVIMO_STAGE_LOG:-} ]]; then
    TAVIMO_STAGE_LOG=$(mktemp)
    export TAVIMO_STAGE_LOG
    _stages_started=$SECONDS
    _print_stages() {
        local status=$?
        echo
        echo "Stage times:"
        awk -F '\t' '{ printf "  %-34s %6d s  %s\n", $1, $2, $3 }' "$TAVIMO_STAGE_LOG"
        printf '  %-34s %6d s\n' "total" $((SECONDS - _stages_started))
        rm -f "$TAVIMO_STAGE_LOG"
        return $status
    }
    trap _print_stages EXIT
fi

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

#!/usr/bin/env bash
# Sets up and runs the robustness checks: the whole test suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer (LeakSanitizer included), then bounded fuzzing runs of the answer
# text reader and of the cues' WAV decoding, each from its committed seed corpus. FUZZ_SECONDS sets
# each one's fuzzing time (default 60).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/jobs.sh"
source "$root/scripts/stages.sh"
"$root/scripts/setup.sh"

source "$root/scripts/presets.sh"
cd "$root"

sanitizer_build() {
    preset_configure asan "$root/build-asan" >/dev/null \
        && cmake --build --preset asan --parallel "$build_jobs"
}
stage "sanitizer build" sanitizer_build
# The sanitizers' options are in the asan test presets. The real program started by the
# end-to-end tests runs without leak checking (asan-real-program): LeakSanitizer's own tracer
# crashes (signal 11) at the exit of that multi-threaded program in some runs, which is not a leak
# but fails the run. Every other test keeps it. Packaging is checked by the test command; a
# sanitized program adds nothing to it.
sanitizer_suite() {
    ctest --preset asan --parallel "$(nproc)" && ctest --preset asan-real-program --parallel "$(nproc)"
}
stage "sanitizer suite" sanitizer_suite

fuzz_build=$root/build-fuzz
# fuzz_one FUZZER CORPUS PROMISE: runs the fuzzer from a copy of its seed corpus.
fuzz_one() {
    local fuzzer=$1 seeds=$2 promise=$3 corpus status=0
    corpus=$(mktemp -d)
    cp "$root/tests/fuzz/corpus/$seeds"/* "$corpus"/
    "$fuzz_build/$fuzzer" -max_total_time="${FUZZ_SECONDS:-60}" -print_final_stats=1 "$corpus" \
        2>"$fuzz_build/$fuzzer.log" || status=$?
    rm -rf "$corpus"
    if [[ $status -ne 0 ]]; then
        tail -n 30 "$fuzz_build/$fuzzer.log"
        echo "fuzzing $fuzzer found a fault"
        return 1
    fi
    echo "fuzzing: $promise on all" \
        "$(sed -n 's/^stat::number_of_executed_units: *//p' "$fuzz_build/$fuzzer.log") inputs"
}
fuzz() {
    preset_configure fuzz "$fuzz_build" >/dev/null \
        && cmake --build --preset fuzz --parallel "$build_jobs" || return
    fuzz_one strtoint_fuzz strtoint "StrToInt agreed with the model" \
        && fuzz_one wav_fuzz wav "DecodeWav handed over only what the player can play"
}
stage "fuzzing" fuzz
echo "1 passed, 0 failed"

#!/usr/bin/env python3
"""Runs every benchmark and prints one table: each figure beside its goal.

Launch times and memory are measured side by side with a minimal Qt 6 Widgets window in the same
X server (Xvfb) in the same run, alternating the two programs.
usage: startup.py BENCH_BUILD_DIR [RUNS]
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from soundserver import SoundServer  # noqa: E402


def start_xvfb():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                            pass_fds=[write_fd], stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as ready:
        return xvfb, ":" + ready.readline().strip()


def run(program, env, *args):
    """Starts the program and returns its launch time (ns) and what it reported."""
    launched = time.monotonic_ns()  # CLOCK_MONOTONIC, the clock the programs report in
    out = subprocess.run([program, *args], env=env, capture_output=True, text=True, timeout=60, check=True).stdout
    values = dict(line.split() for line in out.splitlines() if line.strip())
    return launched, {k: float(v) for k, v in values.items()}


def main():
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    minimal = os.path.join(build, "bench", "minimal_window")
    probe = os.path.join(build, "bench", "startup_probe")
    try:
        run(minimal, env)  # warm the file cache for both
        run(probe, env)
        ref_launch, launch, handover, ref_rss, rss, timers = [], [], [], [], [], []
        for _ in range(runs):
            t0, ref = run(minimal, env)
            ref_launch.append((ref["main_painted_ns"] - t0) / 1e6)
            ref_rss.append(ref["peak_rss_kib"] / 1024)
            t0, tav = run(probe, env)
            launch.append((tav["splash_painted_ns"] - t0) / 1e6)
            handover.append((tav["main_painted_ns"] - tav["splash_closed_ns"]) / 1e6)
            rss.append(tav["peak_rss_kib"] / 1024)
            timers.append(int(tav["running_timers"]))
        _, idle = run(probe, env, "--idle")
        soak = subprocess.run([os.path.join(build, "bench", "soak_probe"), "5000"], env=env, capture_output=True,
                              text=True, timeout=600, check=True).stdout
        resident = {int(line.split()[1]): int(line.split()[3]) for line in soak.splitlines()
                    if line.startswith("answers ")}
    finally:
        xvfb.terminate()

    # The cue figures are taken against a sound server of the benchmark's own.
    with tempfile.TemporaryDirectory(prefix="tavimo-bench-") as folder:
        sound = SoundServer(folder)
        sound.start()
        try:
            gbench = subprocess.run([os.path.join(build, "bench", "window_bench"), "--benchmark_format=json"],
                                    capture_output=True, text=True, check=True,
                                    env=dict(os.environ, QT_QPA_PLATFORM="offscreen", PULSE_SERVER=sound.address))
        finally:
            sound.stop()
    medians = {b["run_name"].split("/")[0]: b["real_time"] for b in json.loads(gbench.stdout)["benchmarks"]
               if b.get("aggregate_name") == "median"}
    decoding = subprocess.run([os.path.join(build, "bench", "wav_bench"), "--benchmark_format=json"],
                              capture_output=True, text=True, check=True).stdout
    cues = {b["run_name"].split("/")[1]: b for b in json.loads(decoding)["benchmarks"]
            if b.get("aggregate_name") == "median"}

    m = statistics.median
    rows = [
        ("launch to splash first paint (median)", f"{m(launch):.0f} ms = {m(launch) / m(ref_launch):.2f} x minimal window ({m(ref_launch):.0f} ms)",
         "<= 1.3 x", m(launch) / m(ref_launch) <= 1.3),
        ("splash closed to main window first paint (median)", f"{m(handover):.1f} ms", "<= 50 ms", m(handover) <= 50),
        ("peak resident memory, main window up (median)", f"{m(rss):.1f} MB (minimal window {m(ref_rss):.1f} MB)", "<= 45 MB", m(rss) <= 45),
        ("program timers running when idle", f"{max(timers)}", "0", max(timers) == 0),
        ("CPU over 10 idle seconds", f"{idle['idle_cpu_percent']:.3f} % of a core", "<= 0.1 %", idle["idle_cpu_percent"] <= 0.1),
        ("resident memory growth, 100 to 5000 answers", f"{(resident[5000] - resident[100]) / 1024:.2f} MB",
         "<= 1 MB", resident[5000] - resident[100] <= 1024),
        ("one full paint of the main window (median)", f"{medians['BM_FullPaint'] / 1000:.2f} ms", "<= 1 ms", medians["BM_FullPaint"] <= 1000),
        ("Enter to the new clock painted (median)", f"{medians['BM_EnterToNewClock'] / 1000:.2f} ms", "<= 2 ms", medians["BM_EnterToNewClock"] <= 2000),
        ("a cue's play call, with a sound server (median)", f"{medians['BM_CuePlayCall']:.1f} us", "well under 1 ms",
         medians["BM_CuePlayCall"] < 100),
        *((f"decoding {cue}.wav (median)", f"{b['real_time']:.1f} us", "<= 100 us", b["real_time"] <= 100)
          for cue, b in cues.items()),
        *((f"most heap in use decoding {cue}.wav", f"{b['peak_heap_KiB']:.1f} KiB ({b['samples_KiB']:.1f} KiB of samples)",
           "<= its samples + 32 KiB", b["peak_heap_KiB"] <= b["samples_KiB"] + 32) for cue, b in cues.items()),
        ("play call to the server playing the cue (median)", f"{medians['BM_CueToSound'] / 1000:.1f} ms", "a few ms",
         medians["BM_CueToSound"] < 10000),
    ]
    print(f"{runs} runs each, {time.strftime('%Y-%m-%d')}, {os.cpu_count()} cores")
    print(f"| figure | measured | goal | met |\n|---|---|---|---|")
    for name, value, goal, met in rows:
        print(f"| {name} | {value} | {goal} | {'yes' if met else 'NO'} |")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Runs every benchmark and prints one table: each figure beside its goal.

Launch times and memory are measured side by side with a minimal Qt 6 Widgets window in the same
X server (Xvfb) in the same run, alternating the two programs. Exits with status 1, after the
table, when resident memory grows with the answers.
usage: startup.py BENCH_BUILD_DIR [RUNS]
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from desktop import Failure, wait_until  # noqa: E402
from soundserver import SoundServer  # noqa: E402

SOAK_ANSWERS = 10000
SOAK_FROM = 1000  # the first answers fill Qt's caches: memory is fitted from here on
SOAK_GOAL_KIB = 0.02  # resident memory per answer: 200 KiB over 10,000 answers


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


def slope(points):
    """The least-squares slope of (x, y) points."""
    mx = statistics.fmean(x for x, _ in points)
    my = statistics.fmean(y for _, y in points)
    return sum((x - mx) * (y - my) for x, y in points) / sum((x - mx) ** 2 for x, _ in points)


def soak(build, env, kind, sound, server):
    """Plays SOAK_ANSWERS answers of one kind through the real window (soak_probe), the sound on
    into the benchmark's own sound server or off, and fits the anonymous resident memory and the
    heap in use to the answers from SOAK_FROM on: KiB per answer each. The server must have heard
    the cues with the sound on, and nothing with it off."""
    mark = server.mark()
    out = subprocess.run([os.path.join(build, "bench", "soak_probe"), kind, sound, str(SOAK_ANSWERS)],
                         env=dict(env, PULSE_SERVER=server.address), cwd=ROOT, capture_output=True, text=True,
                         timeout=1200, check=True).stdout
    if sound == "on":
        try:  # the probe lets the last cue play out
            wait_until("a cue", lambda: server.sounding_since(mark), timeout=5)
        except Failure:
            raise SystemExit(f"soak_probe {kind} on: the sound server heard no cue")
    elif server.sounding_since(mark):
        raise SystemExit(f"soak_probe {kind} off: the sound server heard a cue")
    rows = [line.split() for line in out.splitlines() if line.startswith("answers ")]
    points = [{"answers": int(r[1]), "anon": int(r[3]), "heap": int(r[7])} for r in rows]
    later = [p for p in points if p["answers"] >= SOAK_FROM]
    return {figure: slope([(p["answers"], p[figure]) for p in later]) for figure in ("anon", "heap")}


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
        with tempfile.TemporaryDirectory(prefix="tavimo-bench-") as folder:
            sound = SoundServer(folder)
            sound.start()
            try:
                soaks = {(kind, on): soak(build, env, kind, on, sound)
                         for on in ("on", "off") for kind in ("right", "wrong")}
            finally:
                sound.stop()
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
        *((f"anonymous resident memory per {kind} answer, sound {on}, answers {SOAK_FROM} to {SOAK_ANSWERS}",
           f"{s['anon']:.4f} KiB (heap in use {s['heap']:.4f} KiB)", f"<= {SOAK_GOAL_KIB} KiB",
           s["anon"] <= SOAK_GOAL_KIB) for (kind, on), s in soaks.items()),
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
    growing = [f"{kind} answers, sound {on}" for (kind, on), s in soaks.items() if s["anon"] > SOAK_GOAL_KIB]
    if growing:
        print(f"resident memory grows with the answers: {', '.join(growing)}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()

"""A private PulseAudio server with one null sink, and a recording of what it plays.

Shared by the tests that listen to the cues (and by the benchmarks): what is checked is the sound
itself, read off the sink's monitor.
"""
import array
import os
import signal
import subprocess
import wave

from desktop import wait_until

RATE = 22050  # the cues' own rate; the null sink records at it
WINDOW = RATE // 20  # loudness is judged over 50 ms windows
LOUD = 300  # a window whose RMS is above this (of 32767) holds sound


class SoundServer:
    """A private PulseAudio server with one null sink, and a recording of that sink's monitor."""

    def __init__(self, folder):
        self.folder = folder
        self.socket = os.path.join(folder, "native")
        self.address = "unix:" + self.socket
        self.server = self.recorder = None
        self.stalled = False
        self.recordings = []
        with open(os.path.join(folder, "server.pa"), "w") as script:
            script.write(f"load-module module-native-protocol-unix auth-anonymous=1 socket={self.socket}\n"
                         f"load-module module-null-sink sink_name=cues rate={RATE} channels=1\n"
                         "set-default-sink cues\n")

    def start(self):
        env = dict(os.environ, HOME=self.folder, XDG_RUNTIME_DIR=self.folder)
        self.server = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "-F", os.path.join(self.folder, "server.pa")],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until("the sound server", lambda: subprocess.run(
            ["pactl", "--server", self.address, "list", "short", "sinks"],
            capture_output=True, text=True).stdout.count("cues") == 1)
        path = os.path.join(self.folder, f"recording-{len(self.recordings)}.raw")
        self.recordings.append(path)
        self.recorder = subprocess.Popen(
            ["parec", "--server", self.address, "-d", "cues.monitor", "--format=s16le", f"--rate={RATE}",
             "--channels=1", "--raw", "--latency-msec=20", path])
        wait_until("the recording to run", lambda: os.path.exists(path) and os.path.getsize(path) > 0)

    def stop(self):
        self.resume()
        for process in (self.recorder, self.server):
            if process and process.poll() is None:
                process.terminate()
                process.wait(timeout=10)

    def stall(self):
        """Stops the server without ending it: it is there but answers nothing, as a network
        sound server can be."""
        self.server.send_signal(signal.SIGSTOP)
        self.stalled = True

    def resume(self):
        if self.stalled and self.server.poll() is None:
            self.server.send_signal(signal.SIGCONT)
        self.stalled = False

    def mark(self):
        """Where the current recording has got to, in samples."""
        return os.path.getsize(self.recordings[-1]) // 2

    def loud_windows(self, since):
        """For each 50 ms window recorded since the mark: whether it holds sound."""
        with open(self.recordings[-1], "rb") as raw:
            raw.seek(since * 2)
            samples = array.array("h", raw.read())
        windows = []
        for start in range(0, len(samples) - WINDOW + 1, WINDOW):
            chunk = samples[start:start + WINDOW]
            windows.append((sum(s * s for s in chunk) / WINDOW) ** 0.5 > LOUD)
        return windows

    def heard(self, since, quiet=1.0):
        """How long the first cue since the mark sounded, in seconds, once that much quiet has
        followed it; else None. The loud time is counted, not the span: a player starved of the
        CPU on a busy machine plays a cue in pieces, and the pieces still make the whole cue."""
        windows = self.loud_windows(since)
        if True not in windows:
            return None
        first = windows.index(True)
        needed = round(quiet * RATE / WINDOW)
        quiet_after = [i for i in range(first, len(windows) - needed + 1) if not any(windows[i:i + needed])]
        if not quiet_after:
            return None  # still sounding, or not yet quiet long enough
        return windows[first:quiet_after[0]].count(True) * WINDOW / RATE

    def wait_heard(self, since, what):
        return wait_until(what, lambda: self.heard(since), timeout=15)

    def found(self, since, cue):
        """Where the middle of a cue's samples (a 16-bit mono WAV file at the sink's rate) lies in
        the recording since the mark, in seconds after it; None when it is not there unchanged, as
        when another sound was mixed into it or it never played."""
        with wave.open(cue) as sound:
            samples = sound.readframes(sound.getnframes())
        middle = len(samples) // 4 * 2
        piece = samples[middle:middle + WINDOW * 2]
        with open(self.recordings[-1], "rb") as raw:
            raw.seek(since * 2)
            recorded = raw.read()
        at = recorded.find(piece)
        while at > 0 and at % 2:
            at = recorded.find(piece, at + 1)
        return None if at < 0 else (at - middle) / 2 / RATE

    def first_sound(self, since):
        """When the first sound since the mark began, in seconds after it; None if none has."""
        windows = self.loud_windows(since)
        return windows.index(True) * WINDOW / RATE if True in windows else None

    def sounding_since(self, since):
        return True in self.loud_windows(since)

    def silent_for(self, since, seconds):
        """Waits until that much has been recorded since the mark and tells whether all of it was quiet."""
        wait_until("the recording to go on", lambda: self.mark() - since >= seconds * RATE, timeout=seconds + 10)
        return True not in self.loud_windows(since)

#!/usr/bin/env python3
"""Plays Tavimo against a real PulseAudio server and listens to what comes out.

The test starts its own server with a null sink and records the sink's monitor, so what is
checked is the sound itself: applause after a right answer, an Oops while the wrong answer's
message is up (cutting the applause short), silence with the sound switched off, and the cues
heard again after the sound server was restarted under the running program.
usage: cues_heard_test.py PATH_TO_TAVIMO
"""
import array
import os
import subprocess
import sys
import time

from desktop import Desktop, check, read_clock, run_test, wait_until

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
        for process in (self.recorder, self.server):
            if process and process.poll() is None:
                process.terminate()
                process.wait(timeout=10)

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

    def heard(self, since, quiet=0.3):
        """The length in seconds of the first sound since the mark, once that much quiet has
        followed it; else None."""
        windows = self.loud_windows(since)
        if True not in windows:
            return None
        first = windows.index(True)
        needed = round(quiet * RATE / WINDOW)
        quiet_after = [i for i in range(first, len(windows) - needed + 1) if not any(windows[i:i + needed])]
        if not quiet_after:
            return None  # still sounding, or not yet quiet long enough
        return (quiet_after[0] - first) * WINDOW / RATE

    def wait_heard(self, since, what):
        return wait_until(what, lambda: self.heard(since), timeout=15)

    def sounding_since(self, since):
        return True in self.loud_windows(since)

    def loud_seconds(self, since):
        """How long, in all, something was heard since the mark."""
        return self.loud_windows(since).count(True) * WINDOW / RATE

    def silent_for(self, since, seconds):
        """Waits until that much has been recorded since the mark and tells whether all of it was quiet."""
        wait_until("the recording to go on", lambda: self.mark() - since >= seconds * RATE, timeout=seconds + 10)
        return True not in self.loud_windows(since)


def run(program, workdir):
    sound = SoundServer(workdir)
    sound.start()
    try:
        with Desktop() as desk:
            env = dict(desk.env, PULSE_SERVER=sound.address)
            app = desk.start([program], cwd=os.path.dirname(program), env=env)
            main_window = desk.main_window()
            shot = os.path.join(workdir, "clock.png")

            def right_answer():
                hour, minute = read_clock(desk.painted_clock(main_window, shot))
                desk.answer(main_window, hour, minute)

            def dismiss():
                wait_until("the message", lambda: desk.message_window(main_window))
                desk.key("Return")
                wait_until("the message to go", lambda: not desk.message_window(main_window))

            since = sound.mark()
            right_answer()
            length = sound.wait_heard(since, "the applause")
            check(1.3 <= length <= 1.8, f"a right answer is applauded ({length:.2f} s heard; the applause lasts 1.5 s)")

            since = sound.mark()
            right_answer()
            wait_until("the applause to start", lambda: sound.sounding_since(since))
            desk.answer(main_window, 13, 0)  # at once wrong: the Oops cuts the applause short
            message = wait_until("the wrong-answer message", lambda: desk.message_window(main_window))
            while_up = sound.mark()
            wait_until("the cues to end", lambda: sound.heard(since, quiet=1.0), timeout=15)
            check(desk.message_window(main_window) == message and sound.sounding_since(while_up),
                  "the Oops plays while the message is up")
            total = sound.loud_seconds(since)
            check(total < 1.3, f"a new cue stops the one playing: {total:.2f} s heard in all, not the applause's 1.5 s")
            dismiss()

            desk.key("ctrl+m")  # the sound switch, from the keyboard
            since = sound.mark()
            right_answer()
            desk.answer(main_window, 13, 0)
            wait_until("the wrong-answer message", lambda: desk.message_window(main_window))
            check(sound.silent_for(since, 2.0), "with the sound switched off nothing is heard")
            dismiss()
            desk.key("ctrl+m")

            # The sound server goes away in the middle of the applause, a cue is tried while it is
            # away, and it comes back.
            since = sound.mark()
            right_answer()
            wait_until("the applause to start", lambda: sound.sounding_since(since))
            sound.stop()
            desk.answer(main_window, 13, 0)  # a cue tried while there is no sound server
            dismiss()
            sound.start()
            # Qt's sound system notices the server's return on its own schedule (it looks again
            # every few seconds): answer right until the applause, the cue that was cut off, is
            # heard again, then check the Oops too.
            back = time.monotonic()
            tries = 0
            while True:
                since = sound.mark()
                tries += 1
                right_answer()
                heard = not sound.silent_for(since, 0.8)
                if heard or time.monotonic() - back > 15:
                    break
            check(heard, f"the applause is heard again after the sound server's restart "
                         f"(after {tries} right answer(s), {time.monotonic() - back:.1f} s after it was back)")
            sound.silent_for(sound.mark(), 1.0)  # let the applause end
            since = sound.mark()
            desk.answer(main_window, 13, 0)
            wait_until("the wrong-answer message", lambda: desk.message_window(main_window))
            length = sound.wait_heard(since, "the Oops after the restart")
            check(0.3 <= length <= 1.0, f"and so is the Oops ({length:.2f} s)")
            dismiss()
            check(app.poll() is None, "the program kept running through the sound server's restart")

            desk.focus(main_window)
            desk.key("alt+F4")
            status = wait_until("the program to end", lambda: app.poll() is not None and (app.returncode,))[0]
            check(status == 0, f"closing the window ends the program with status 0 (got {status})")
    finally:
        sound.stop()


def main():
    program = os.path.abspath(sys.argv[1])
    return run_test("cues", lambda workdir: run(program, workdir))


if __name__ == "__main__":
    sys.exit(main())

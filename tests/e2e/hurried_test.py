#!/usr/bin/env python3
"""Tavimo played as a fast child plays, on a busy machine, with a sound server that misbehaves and
odd files where the cues should be.

The program runs in a real X server against its own PulseAudio server. A busy machine is stood in
for by stopping the program (SIGSTOP) while keys and clicks queue up, then letting it go on. Every
answer must be judged once, the message must reveal the clock that was answered, and neither a
stalled sound server nor a FIFO or an endless device as a cue may keep the window from answering
or from closing.
usage: hurried_test.py PATH_TO_TAVIMO
"""
import os
import re
import signal
import sys
import tempfile
import time

from desktop import Desktop, Failure, check, read_clock, run_test, save_artifact, score_in, wait_until
from soundserver import SoundServer

SCORE_BOX = (600, 482, 200, 35)  # where the score line stands, in the main window
MESSAGE_TEXT = re.compile(r"Time\s*Is:?\s*(\d+)\s*:\s*(\d+)")
SUBMIT = (608 + 146 // 2, 392 + 43 // 2)  # the middle of the Submit button
HOUR_BOX = (608 + 64 // 2, 328 + 41 // 2)
ANSWER_BOXES = (604, 324, 152, 49)  # both answer boxes and the colon between them
FAST_ANSWERS = 200
REPEATING = 1.5  # seconds; X repeats a held key after 0.66 s, 25 times a second


class Player:
    """One running program, its window, and what a person reads off it."""

    def __init__(self, desk, app, workdir):
        self.desk, self.app = desk, app
        self.window = desk.main_window()
        self.shot = os.path.join(workdir, "hurried.png")

    def clock(self):
        return read_clock(self.desk.painted_clock(self.window, self.shot))

    def wait_score(self, expected, what):
        """Waits until the score line has moved past the judged count before, then checks it.
        A count that rose by two for one answer shows as the wrong number, not as a time-out."""
        last_read = None

        def moved_on():
            nonlocal last_read
            last_read = self.desk.read_text(self.window, SCORE_BOX, self.shot)
            shown = score_in(last_read)
            return shown and shown[1] >= expected[1] and shown

        try:
            shown = wait_until(f"the score line after {what}", moved_on, timeout=20)
        except Failure as failure:
            save_artifact(self.shot)
            raise Failure(f"{failure} (it last read {last_read!r})") from None
        check(shown == expected, f"{what}: the score reads {shown[0]}/{shown[1]} ({expected[0]}/{expected[1]} expected)")

    def message(self):
        return self.desk.message_window(self.window)

    def dismiss(self):
        wait_until("the message", self.message)
        self.desk.key("Return")
        wait_until("the message to go", lambda: not self.message())

    def busy(self):
        os.kill(self.app.pid, signal.SIGSTOP)

    def unbusy(self):
        os.kill(self.app.pid, signal.SIGCONT)

    def type_answer(self, hour, minute, *enter):
        """Types an answer as fast as the X server takes it."""
        self.desk.run("xdotool", "type", "--delay", "1", str(hour), check=True)
        self.desk.run("xdotool", "key", "Tab", check=True)
        self.desk.run("xdotool", "type", "--delay", "1", str(minute), check=True)
        if enter:
            self.desk.run("xdotool", "key", "--delay", "1", *enter, check=True)

    def close(self, what):
        self.desk.focus(self.window)
        self.desk.key("alt+F4")
        wait_until("the window to close", lambda: not self.desk.windows_named("^Tavimo$"))
        status = wait_until("the program to end within a second of its window closing",
                            lambda: self.app.poll() is not None and (self.app.returncode,), timeout=1.0)[0]
        check(status == 0, f"{what}: closing ends the program at once with status 0 (got {status})")


def click(desk, window, where, times=1):
    desk.run("xdotool", "mousemove", "--window", window, *map(str, where),
             "click", "--repeat", str(times), "--delay", "60", "1", check=True)


def double_presses(player):
    desk = player.desk
    hour, minute = player.clock()
    desk.answer(player.window, hour, minute)  # the applause is playing when the next answer comes
    player.wait_score((1, 1), "a first right answer")

    hour, minute = player.clock()
    desk.focus(player.window)
    player.busy()
    player.type_answer(hour, minute, "Return", "Return")
    player.unbusy()
    player.wait_score((2, 2), "a right answer with Enter pressed twice on a busy machine")

    hour, minute = player.clock()
    desk.focus(player.window)
    player.type_answer(hour, minute)
    player.busy()
    click(desk, player.window, SUBMIT, times=2)
    player.unbusy()
    player.wait_score((3, 3), "a right answer with Submit double-clicked on a busy machine")

    hour, minute = player.clock()
    desk.focus(player.window)
    click(desk, player.window, HOUR_BOX)  # the click on Submit left the focus there
    player.busy()
    player.type_answer(13, 0, "Return", "Return")
    player.unbusy()
    box = wait_until("the wrong-answer message", player.message)
    width, height = desk.geometry(box)
    text = desk.read_text(box, (0, 0, width, height), player.shot)
    found = MESSAGE_TEXT.search(text)
    check(found and (int(found.group(1)), int(found.group(2))) == (hour, minute),
          f"a wrong answer with Enter pressed twice reveals the clock that was answered, {hour}:{minute:02} ({text!r})")
    desk.key("Return")
    wait_until("the message to go", lambda: not player.message())
    player.wait_score((3, 4), "that wrong answer")
    check(player.message() is None, "and only one message came up for it")


def held_enter(player, score):
    """An Enter held down from submitting a wrong answer, past the keyboard's repeat delay, leaves
    the message up; a fresh press dismisses it."""
    desk = player.desk
    desk.focus(player.window)
    player.type_answer(13, 0)
    desk.run("xdotool", "keydown", "Return", check=True)
    try:
        box = wait_until("the wrong-answer message", player.message)
        time.sleep(REPEATING)  # the key held down: the X server repeats it meanwhile
    finally:
        desk.run("xdotool", "keyup", "Return", check=True)
    check(player.message() == box, f"an Enter held for {REPEATING} s leaves the message up")
    desk.key("Return")
    wait_until("the message to go after a fresh Enter", lambda: not player.message())
    player.wait_score((score[0], score[1] + 1), "the wrong answer with Enter held")
    return score[0], score[1] + 1


def keys_after_the_closing_enter(player, score):
    """On a lagging machine, an Enter pressed twice does not close the message it opened, while
    the keys typed after the Enter that does close it are the next answer: they land in the boxes."""
    desk = player.desk
    desk.focus(player.window)
    player.busy()
    player.type_answer(13, 0, "Return", "Return")
    player.unbusy()
    box = wait_until("the wrong-answer message", player.message)
    check(player.message() == box, "the Enter pressed twice leaves the message up")
    player.busy()
    desk.run("xdotool", "key", "--delay", "1", "Return", "1", "1", "Tab", "2", "2", check=True)
    player.unbusy()
    wait_until("the message to go", lambda: not player.message())
    typed = wait_until("the next answer in the boxes",
                       lambda: re.findall(r"\d+", player.desk.read_text(player.window, ANSWER_BOXES, player.shot)),
                       timeout=10)
    check(typed == ["11", "22"], f"the keys typed after the closing Enter are in the boxes: {typed}")
    desk.key("Return")  # 11:22 is judged: a second wrong answer
    player.dismiss()
    player.wait_score((score[0], score[1] + 2), "the two answers typed on a lagging machine")
    return score[0], score[1] + 2


def fast_answers(player, score):
    """Answers as fast as the window takes them, each cue cutting off the one before. They are
    wrong answers, which need no reading of the clock: 13 is never the hour."""
    started = time.monotonic()
    for _ in range(FAST_ANSWERS):
        player.type_answer(13, 0, "Return")
        player.dismiss()
    check(player.app.poll() is None,
          f"{FAST_ANSWERS} answers in {time.monotonic() - started:.0f} s with the sound on, and the program runs on")
    player.wait_score((score[0], score[1] + FAST_ANSWERS), "the fast answers")
    return score[0], score[1] + FAST_ANSWERS


def stalled_server(player, sound, score):
    right, judged = score
    sound.stall()
    hour, minute = player.clock()
    player.desk.answer(player.window, hour, minute)
    player.wait_score((right + 1, judged + 1), "a right answer while the sound server answers nothing")
    player.desk.answer(player.window, 13, 0)
    player.dismiss()
    player.wait_score((right + 1, judged + 2), "a wrong answer while the sound server answers nothing")
    player.close("with the sound server stalled")


def shipped_cues(program, workdir):
    sound = SoundServer(workdir)
    sound.start()
    try:
        with Desktop() as desk:
            app = desk.start([program], cwd=os.path.dirname(program), env=dict(desk.env, PULSE_SERVER=sound.address))
            player = Player(desk, app, workdir)
            player.desk.focus(player.window)
            double_presses(player)
            score = keys_after_the_closing_enter(player, (3, 4))
            score = held_enter(player, fast_answers(player, score))
            stalled_server(player, sound, score)
    finally:
        sound.stop()


def special_files(program, workdir, name, make_claps, make_oops):
    """Cue files that are not files to read: the window answers on and closes at once."""
    folder = tempfile.mkdtemp(dir=workdir)  # short: the sound server's socket lives there
    os.makedirs(os.path.join(folder, "Sound"))
    make_claps(os.path.join(folder, "Sound", "Claps.wav"))
    make_oops(os.path.join(folder, "Sound", "Oops.wav"))
    sound = SoundServer(folder)
    sound.start()
    try:
        with Desktop() as desk:
            app = desk.start([program], cwd=folder, env=dict(desk.env, PULSE_SERVER=sound.address))
            player = Player(desk, app, workdir)
            for judged in range(1, 4, 2):
                hour, minute = player.clock()
                desk.answer(player.window, hour, minute)
                player.wait_score((judged // 2 + 1, judged), f"a right answer, {name}")
                desk.answer(player.window, 13, 0)
                player.dismiss()
                player.wait_score((judged // 2 + 1, judged + 1), f"a wrong answer, {name}")
            with open(f"/proc/{app.pid}/status") as status:
                rss = int(re.search(r"VmRSS:\s*(\d+)", status.read()).group(1)) // 1024
            check(rss < 150, f"memory stays small, {name} ({rss} MB resident)")
            player.close(name)
    finally:
        sound.stop()


def main():
    program = os.path.abspath(sys.argv[1])

    def body(workdir):
        shipped_cues(program, workdir)
        special_files(program, workdir, "a FIFO as the applause and an endless device as the Oops",
                      os.mkfifo, lambda path: os.symlink("/dev/zero", path))
        special_files(program, workdir, "an endless device as the applause, a random one as the Oops",
                      lambda path: os.symlink("/dev/zero", path), lambda path: os.symlink("/dev/urandom", path))

    return run_test("hurried", body)


if __name__ == "__main__":
    sys.exit(main())

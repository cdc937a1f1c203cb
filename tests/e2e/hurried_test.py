"""Tavimo played as a fast child plays, on a busy machine, with a sound server that misbehaves and
odd files where the cues should be.

The program runs in a real X server against its own PulseAudio server. A busy machine is stood in
for by stopping the program (SIGSTOP) while keys and clicks queue up, then letting it go on. Every
answer must be judged once, the message must reveal the clock that was answered, and neither a
stalled sound server nor a FIFO or an endless device as a cue may keep the window from answering
or from closing.

    python3 -m pytest -p no:cacheprovider tests/e2e/hurried_test.py --program PATH_TO_TAVIMO
"""
import os
import re
import time

import pytest

from desktop import (Desktop, Failure, Running, check, paused, read_clock, save_artifact, score_in, score_so_far,
                     wait_until)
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

    def __init__(self, running, workdir):
        self.running = running
        self.desk, self.app, self.window = running.desk, running.app, running.window
        self.shot = os.path.join(workdir, "hurried.png")

    def screen_artifact(self, path):
        self.running.screen_artifact(path)

    def clock(self):
        return read_clock(self.desk.painted_clock(self.window, self.shot))

    def score(self):
        """The score as it reads now, with no answer waiting to be judged."""
        return wait_until("the score line",
                          lambda: score_so_far(self.desk.read_text(self.window, SCORE_BOX, self.shot)))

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
        """The program gets no CPU meanwhile: what is typed and clicked queues up."""
        return paused(self.app.pid)

    def type_answer(self, hour, minute, *enter):
        """Types an answer as fast as the X server takes it."""
        self.desk.run("xdotool", "type", "--delay", "1", str(hour), check=True)
        self.desk.run("xdotool", "key", "Tab", check=True)
        self.desk.run("xdotool", "type", "--delay", "1", str(minute), check=True)
        if enter:
            self.desk.run("xdotool", "key", "--delay", "1", *enter, check=True)

    def close(self, what):
        self.running.closing = True
        self.desk.focus(self.window)
        self.desk.key("alt+F4")
        wait_until("the window to close", lambda: not self.desk.windows_named("^Tavimo$"))
        status = wait_until("the program to end within a second of its window closing",
                            lambda: self.app.poll() is not None and (self.app.returncode,), timeout=1.0)[0]
        check(status == 0, f"{what}: closing ends the program at once with status 0 (got {status})")


def click(desk, window, where, times=1):
    desk.run("xdotool", "mousemove", "--window", window, *map(str, where),
             "click", "--repeat", str(times), "--delay", "60", "1", check=True)


@pytest.fixture
def player(running, sound, workdir):
    """The program waiting for an answer, its sound server answering. Scores are counted from
    what the score line reads at the start."""
    sound.resume()
    running.ready()
    running.desk.focus(running.window)
    yield Player(running, workdir)
    status = running.ended_unasked()
    if status is not None:
        pytest.fail(f"the program ended during the scenario, with status {status}")


def plus(score, right, judged):
    return score[0] + right, score[1] + judged


def test_right_answer_with_enter_pressed_twice_on_a_busy_machine(player):
    desk = player.desk
    start = player.score()
    hour, minute = player.clock()
    desk.answer(player.window, hour, minute)  # the applause is playing when the next answer comes
    player.wait_score(plus(start, 1, 1), "a first right answer")

    hour, minute = player.clock()
    desk.focus(player.window)
    with player.busy():
        player.type_answer(hour, minute, "Return", "Return")
    player.wait_score(plus(start, 2, 2), "a right answer with Enter pressed twice on a busy machine")


def test_right_answer_with_submit_double_clicked_on_a_busy_machine(player):
    desk = player.desk
    start = player.score()
    hour, minute = player.clock()
    desk.focus(player.window)
    player.type_answer(hour, minute)
    with player.busy():
        click(desk, player.window, SUBMIT, times=2)
    player.wait_score(plus(start, 1, 1), "a right answer with Submit double-clicked on a busy machine")


def test_wrong_answer_with_enter_pressed_twice_reveals_the_clock_answered(player):
    desk = player.desk
    start = player.score()
    hour, minute = player.clock()
    desk.focus(player.window)
    click(desk, player.window, HOUR_BOX)  # a click on Submit would have left the focus there
    with player.busy():
        player.type_answer(13, 0, "Return", "Return")
    box = wait_until("the wrong-answer message", player.message)
    width, height = desk.geometry(box)
    text = desk.read_text(box, (0, 0, width, height), player.shot)
    found = MESSAGE_TEXT.search(text)
    check(found and (int(found.group(1)), int(found.group(2))) == (hour, minute),
          f"a wrong answer with Enter pressed twice reveals the clock that was answered, {hour}:{minute:02} ({text!r})")
    desk.key("Return")
    wait_until("the message to go", lambda: not player.message())
    player.wait_score(plus(start, 0, 1), "that wrong answer")
    check(player.message() is None, "and only one message came up for it")


def test_held_enter_leaves_the_message_up(player):
    """An Enter held down from submitting a wrong answer, past the keyboard's repeat delay, leaves
    the message up; a fresh press dismisses it."""
    desk = player.desk
    start = player.score()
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
    player.wait_score(plus(start, 0, 1), "the wrong answer with Enter held")


def test_keys_after_the_closing_enter_are_the_next_answer(player):
    """On a lagging machine, an Enter pressed twice does not close the message it opened, while
    the keys typed after the Enter that does close it are the next answer: they land in the boxes."""
    desk = player.desk
    start = player.score()
    desk.focus(player.window)
    with player.busy():
        player.type_answer(13, 0, "Return", "Return")
    box = wait_until("the wrong-answer message", player.message)
    check(player.message() == box, "the Enter pressed twice leaves the message up")
    with player.busy():
        desk.run("xdotool", "key", "--delay", "1", "Return", "1", "1", "Tab", "2", "2", check=True)
    wait_until("the message to go", lambda: not player.message())
    typed = wait_until("the next answer in the boxes",
                       lambda: re.findall(r"\d+", player.desk.read_text(player.window, ANSWER_BOXES, player.shot)),
                       timeout=10)
    check(typed == ["11", "22"], f"the keys typed after the closing Enter are in the boxes: {typed}")
    desk.key("Return")  # 11:22 is judged: a second wrong answer
    player.dismiss()
    player.wait_score(plus(start, 0, 2), "the two answers typed on a lagging machine")


def test_fast_answers_each_cue_cutting_off_the_one_before(player):
    """Answers as fast as the window takes them, each cue cutting off the one before. They are
    wrong answers, which need no reading of the clock: 13 is never the hour."""
    start = player.score()
    started = time.monotonic()
    for _ in range(FAST_ANSWERS):
        player.type_answer(13, 0, "Return")
        player.dismiss()
    check(player.app.poll() is None,
          f"{FAST_ANSWERS} answers in {time.monotonic() - started:.0f} s with the sound on, and the program runs on")
    player.wait_score(plus(start, 0, FAST_ANSWERS), "the fast answers")


def test_stalled_sound_server_keeps_answering_and_closing(player, sound):
    """The sound server stops answering: the window judges on, and closes at once."""
    start = player.score()
    sound.stall()
    try:
        hour, minute = player.clock()
        player.desk.answer(player.window, hour, minute)
        player.wait_score(plus(start, 1, 1), "a right answer while the sound server answers nothing")
        player.desk.answer(player.window, 13, 0)
        player.dismiss()
        player.wait_score(plus(start, 1, 2), "a wrong answer while the sound server answers nothing")
        player.close("with the sound server stalled")
    finally:
        sound.resume()


ODD_CUES = [
    ("a FIFO as the applause and an endless device as the Oops",
     os.mkfifo, lambda path: os.symlink("/dev/zero", path)),
    ("an endless device as the applause, a random one as the Oops",
     lambda path: os.symlink("/dev/zero", path), lambda path: os.symlink("/dev/urandom", path)),
]


@pytest.fixture
def odd_cues(request, workdir):
    """The program with cue files that are not files to read, and a sound server of its own."""
    name, make_claps, make_oops = request.param
    folder = os.path.join(workdir, "p")  # short: the sound server's socket lives there
    os.makedirs(os.path.join(folder, "Sound"))
    make_claps(os.path.join(folder, "Sound", "Claps.wav"))
    make_oops(os.path.join(folder, "Sound", "Oops.wav"))
    sound = SoundServer(folder)
    sound.start()
    try:
        with Desktop() as desk:
            running = Running(desk, [request.getfixturevalue("program")], cwd=folder,
                              env=dict(desk.env, PULSE_SERVER=sound.address))
            player = Player(running.ready(), workdir)
            player.cues = name
            yield player
    finally:
        sound.stop()


@pytest.mark.parametrize("odd_cues", ODD_CUES, indirect=True, ids=["fifo-applause-endless-oops",
                                                                   "endless-applause-random-oops"])
def test_odd_cue_files_keep_answering_and_closing(odd_cues):
    """The window answers on and closes at once."""
    player, name = odd_cues, odd_cues.cues
    desk = player.desk
    for judged in range(1, 4, 2):
        hour, minute = player.clock()
        desk.answer(player.window, hour, minute)
        player.wait_score((judged // 2 + 1, judged), f"a right answer, {name}")
        desk.answer(player.window, 13, 0)
        player.dismiss()
        player.wait_score((judged // 2 + 1, judged + 1), f"a wrong answer, {name}")
    with open(f"/proc/{player.app.pid}/status") as status:
        rss = int(re.search(r"VmRSS:\s*(\d+)", status.read()).group(1)) // 1024
    check(rss < 150, f"memory stays small, {name} ({rss} MB resident)")
    player.close(name)

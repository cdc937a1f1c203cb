"""Tavimo played against a real PulseAudio server, and what comes out listened to.

The tests start their own server with a null sink and record the sink's monitor, so what is
checked is the sound itself: applause after a right answer, heard whole though the program is
stopped for two seconds while it plays; an Oops while the wrong answer's message is up (cutting the
applause short); silence with the sound switched off; and the cues heard again as soon as the
sound server is back after being away for 10 s.

    python3 -m pytest -p no:cacheprovider tests/e2e/cues_heard_test.py --program PATH_TO_TAVIMO
"""
import os
import time
import wave

import pytest

from desktop import check, paused, read_clock, wait_until
from soundserver import RATE, WINDOW



class Listener:
    """The program, its sound server, and what a player does between the cues."""

    def __init__(self, running, sound, workdir):
        self.running, self.sound = running, sound
        self.desk, self.app, self.window = running.desk, running.app, running.window
        self.shot = os.path.join(workdir, "clock.png")

    def right_answer(self):
        hour, minute = read_clock(self.desk.painted_clock(self.window, self.shot))
        self.desk.answer(self.window, hour, minute)

    def dismiss(self):
        wait_until("the message", lambda: self.desk.message_window(self.window))
        self.desk.key("Return")
        wait_until("the message to go", lambda: not self.desk.message_window(self.window))

    def screen_artifact(self, path):
        self.running.screen_artifact(path)


@pytest.fixture
def listener(running, sound, workdir):
    """The program waiting for an answer with its sound server up and quiet: no cue of an earlier
    scenario is still sounding into this one's recording."""
    if sound.server is None or sound.server.poll() is not None:
        sound.start()  # an earlier scenario stopped it and failed before starting it again
    running.ready()
    wait_until("the cues of earlier scenarios to end", lambda: sound.silent_for(sound.mark(), 0.5), timeout=30)
    yield Listener(running, sound, workdir)
    status = running.ended_unasked()
    if status is not None:
        pytest.fail(f"the program ended during the scenario, with status {status}")


def oops_seconds(program):
    with wave.open(os.path.join(os.path.dirname(program), "Sound", "Oops.wav")) as cue:
        return cue.getnframes() / cue.getframerate()


def test_applause_heard_in_full_though_the_program_is_stopped(listener):
    """A busy machine: the program gets no CPU for two seconds while the applause plays. The sound
    server was handed the whole cue, so it is heard to its end all the same."""
    sound = listener.sound
    since = sound.mark()
    listener.right_answer()
    wait_until("the applause to start", lambda: sound.sounding_since(since))
    stopped = sound.mark()
    with paused(listener.app.pid):
        wait_until("two seconds to pass", lambda: sound.mark() - stopped >= 2 * RATE)
    length = sound.wait_heard(since, "the applause")
    check(1.3 <= length <= 1.8, f"a right answer is applauded in full, though the program was stopped "
                                f"for two seconds meanwhile ({length:.2f} s heard; the applause lasts 1.5 s)")


def test_oops_cuts_the_applause_short(listener, program):
    """A wrong answer while the applause plays: the Oops stops it. The message is not answered
    until everything is quiet, so an Oops heard by then played while it was up."""
    sound, desk = listener.sound, listener.desk
    oops = os.path.join(os.path.dirname(program), "Sound", "Oops.wav")
    since = sound.mark()
    listener.right_answer()
    wait_until("the applause to start", lambda: sound.sounding_since(since))
    desk.answer(listener.window, 13, 0)
    message = wait_until("the wrong-answer message", lambda: desk.message_window(listener.window))
    wait_until("the cues to end", lambda: sound.heard(since), timeout=15)
    oops_at = sound.found(since, oops)
    check(desk.message_window(listener.window) == message and oops_at is not None,
          "the Oops plays while the message is up, with nothing of the applause mixed into it")
    into = oops_at - sound.first_sound(since)
    check(into < 1.45, f"the Oops came while the applause was playing ({into:.2f} s into it)")
    oops_end = since + round((oops_at + oops_seconds(program)) * RATE) + WINDOW
    check(not sound.sounding_since(oops_end),
          "a new cue stops the one playing: nothing of the applause is heard after the Oops")
    listener.dismiss()


def test_nothing_heard_with_the_sound_switched_off(listener):
    desk, sound = listener.desk, listener.sound
    desk.key("ctrl+m")  # the sound switch, from the keyboard
    try:
        since = sound.mark()
        listener.right_answer()
        desk.answer(listener.window, 13, 0)
        wait_until("the wrong-answer message", lambda: desk.message_window(listener.window))
        check(sound.silent_for(since, 2.0), "with the sound switched off nothing is heard")
        listener.dismiss()
    finally:
        listener.running.ready()  # no message left up to take the key
        desk.focus(listener.window)
        desk.key("ctrl+m")


def test_cues_heard_again_once_the_sound_server_is_back_after_10_s(listener):
    """The sound server goes away in the middle of the applause, a cue is tried while it is away,
    and it comes back after 10 s, longer than a sound system's own reconnecting keeps trying: the
    very next cue is heard."""
    desk, sound = listener.desk, listener.sound
    since = sound.mark()
    listener.right_answer()
    wait_until("the applause to start", lambda: sound.sounding_since(since))
    sound.stop()
    away = time.monotonic()
    desk.answer(listener.window, 13, 0)  # a cue tried while there is no sound server
    listener.dismiss()
    time.sleep(max(0.0, 10.0 - (time.monotonic() - away)))  # the outage itself, not a wait for something
    sound.start()
    since = sound.mark()
    listener.right_answer()
    length = sound.wait_heard(since, "the applause after the sound server was away for 10 s")
    check(1.3 <= length <= 1.8, f"the first cue after the server's return is heard ({length:.2f} s)")
    sound.silent_for(sound.mark(), 1.0)  # let the applause end
    since = sound.mark()
    desk.answer(listener.window, 13, 0)
    wait_until("the wrong-answer message", lambda: desk.message_window(listener.window))
    length = sound.wait_heard(since, "the Oops after the restart")
    check(0.3 <= length <= 1.0, f"and so is the Oops ({length:.2f} s)")
    listener.dismiss()
    check(listener.app.poll() is None, "the program kept running through the sound server's restart")


def test_closing_the_window_ends_the_program(listener):
    listener.running.closing = True
    listener.desk.focus(listener.window)
    listener.desk.key("alt+F4")
    status = wait_until("the program to end", lambda: listener.app.poll() is not None and (listener.app.returncode,))[0]
    check(status == 0, f"closing the window ends the program with status 0 (got {status})")

#!/usr/bin/env python3
"""Plays Tavimo against a real PulseAudio server and listens to what comes out.

The test starts its own server with a null sink and records the sink's monitor, so what is
checked is the sound itself: applause after a right answer, heard whole though the program is
stopped for two seconds while it plays; an Oops while the wrong answer's message is up (cutting the
applause short); silence with the sound switched off; and the cues heard again as soon as the
sound server is back after being away for 10 s.
usage: cues_heard_test.py PATH_TO_TAVIMO
"""
import os
import signal
import sys
import time
import wave

from desktop import Desktop, check, read_clock, run_test, wait_until
from soundserver import RATE, WINDOW, SoundServer


def run(program, workdir):
    oops = os.path.join(os.path.dirname(program), "Sound", "Oops.wav")
    with wave.open(oops) as cue:
        oops_seconds = cue.getnframes() / cue.getframerate()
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

            # A busy machine: the program gets no CPU for two seconds while the applause plays. The
            # sound server was handed the whole cue, so it is heard to its end all the same.
            since = sound.mark()
            right_answer()
            wait_until("the applause to start", lambda: sound.sounding_since(since))
            stopped = sound.mark()
            os.kill(app.pid, signal.SIGSTOP)
            try:
                wait_until("two seconds to pass", lambda: sound.mark() - stopped >= 2 * RATE)
            finally:
                os.kill(app.pid, signal.SIGCONT)
            length = sound.wait_heard(since, "the applause")
            check(1.3 <= length <= 1.8, f"a right answer is applauded in full, though the program was stopped "
                                        f"for two seconds meanwhile ({length:.2f} s heard; the applause lasts 1.5 s)")

            # A wrong answer while the applause plays: the Oops stops it. The message is not
            # answered until everything is quiet, so an Oops heard by then played while it was up.
            since = sound.mark()
            right_answer()
            wait_until("the applause to start", lambda: sound.sounding_since(since))
            desk.answer(main_window, 13, 0)
            message = wait_until("the wrong-answer message", lambda: desk.message_window(main_window))
            wait_until("the cues to end", lambda: sound.heard(since), timeout=15)
            oops_at = sound.found(since, oops)
            check(desk.message_window(main_window) == message and oops_at is not None,
                  "the Oops plays while the message is up, with nothing of the applause mixed into it")
            into = oops_at - sound.first_sound(since)
            check(into < 1.45, f"the Oops came while the applause was playing ({into:.2f} s into it)")
            oops_end = since + round((oops_at + oops_seconds) * RATE) + WINDOW
            check(not sound.sounding_since(oops_end),
                  "a new cue stops the one playing: nothing of the applause is heard after the Oops")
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
            # away, and it comes back after 10 s, longer than a sound system's own reconnecting
            # keeps trying: the very next cue is heard.
            since = sound.mark()
            right_answer()
            wait_until("the applause to start", lambda: sound.sounding_since(since))
            sound.stop()
            away = time.monotonic()
            desk.answer(main_window, 13, 0)  # a cue tried while there is no sound server
            dismiss()
            time.sleep(max(0.0, 10.0 - (time.monotonic() - away)))  # the outage itself, not a wait for something
            sound.start()
            since = sound.mark()
            right_answer()
            length = sound.wait_heard(since, "the applause after the sound server was away for 10 s")
            check(1.3 <= length <= 1.8, f"the first cue after the server's return is heard ({length:.2f} s)")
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

"""The real Tavimo in Xvfb under openbox, used with the keyboard as a person would.

    python3 -m pytest -p no:cacheprovider tests/e2e/e2e_test.py --program PATH_TO_TAVIMO
"""
import os
import re
import subprocess
import time

import pytest

from desktop import (BLACK, CREAM, RED, Desktop, Failure, Running, check, near, read_clock,
                     save_artifact, wait_until)

SCREEN = (1280, 1024)
FULL_WIDTH = str.maketrans("0123456789", "０１２３４５６７８９")
ARABIC_INDIC = str.maketrans("0123456789", "٠١٢٣٤٥٦٧٨٩")

# The language as the user's settings give it, and what the program must then say: its own
# language, a related one it speaks, or English.
NO_DISPLAY_LANGUAGES = [
    ({"LANG": "C.UTF-8"}, "needs a graphical display"),
    ({"LANG": "de_DE.UTF-8"}, "braucht eine grafische Anzeige"),
    ({"LANG": "pt_PT.UTF-8"}, "precisa de uma tela gráfica"),
    ({"LANG": "es_MX.UTF-8"}, "no están definidas ni DISPLAY"),
    ({"LANG": "zh_HK.UTF-8"}, "需要圖形顯示環境"),
    ({"LANG": "zh_SG.UTF-8"}, "需要图形显示"),
    ({"LANG": "ar_EG.UTF-8"}, "يحتاج Tavimo إلى شاشة رسومية"),
    ({"LANG": "de_DE.UTF-8", "LANGUAGE": "en:de"}, "needs a graphical display"),
    ({"LANG": "C.UTF-8", "LANGUAGE": "gl:ko"}, "그래픽 디스플레이가 필요하지만"),
]


@pytest.mark.parametrize("settings, expected", NO_DISPLAY_LANGUAGES,
                         ids=["+".join(settings.values()) for settings, _ in NO_DISPLAY_LANGUAGES])
def test_without_display_says_why_in_the_players_language(program, settings, expected):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    env.update(settings)
    language = " ".join(f"{k}={v}" for k, v in settings.items())
    result = subprocess.run([program], env=env, capture_output=True, text=True, timeout=30)
    check(result.returncode == 1, f"without a display the program exits with status 1 (got {result.returncode})")
    check(expected in result.stderr and "WAYLAND_DISPLAY" in result.stderr,
          f"and says why in the player's language ({language}): {result.stderr.strip()!r}")


RESTORED = (775, 525)


def set_window_state(desk, window, state):
    """Maximises or restores the window as a person does, with a double click on its caption bar.
    It opens maximised."""
    def maximised():
        return "_NET_WM_STATE_MAXIMIZED_HORZ" in desk.prop(window, "_NET_WM_STATE")

    if maximised() == (state == "maximised"):
        return
    left, top, width, _ = desk.frame_rect(window)
    desk.run("xdotool", "mousemove", str(left + width // 2), str(top + 8), "click", "--repeat", "2", "--delay", "80", "1",
             check=True)
    if state == "restored":
        wait_until("the window to be restored", lambda: desk.geometry(window) == RESTORED)
    else:
        wait_until("the window to be maximised", maximised)


def settled_centre(desk, window):
    """The middle of the window's frame, once the window manager has framed it and it has stopped
    moving (two readings alike)."""
    if desk.frame_extents(window) == (0, 0, 0, 0):
        return None
    first = desk.frame_rect(window)
    second = desk.frame_rect(window)
    if first != second:
        return None
    left, top, width, height = second
    return left + width / 2, top + height / 2


def close_with_alt_f4(desk, main_window, app, what):
    """Closes the window with Alt+F4; the program must end with status 0."""
    desk.focus(main_window)
    desk.key("alt+F4")
    status = wait_until("the program to end", lambda: app.poll() is not None and (app.returncode,))[0]
    check(status == 0, f"{what} ends with status 0 (got {status})")


def score_line(image):
    """The dark pixels of the score line, as a fingerprint of its text."""
    return sum(near(image.pixel(x, y), BLACK, 90) for x in range(608, 790) for y in range(488, 515))


@pytest.fixture
def fresh_desk(request):
    """A desktop of its own, for a scenario that starts the program its own way."""
    with Desktop(*getattr(request, "param", SCREEN)) as desk:
        yield desk


@pytest.fixture(scope="module")
def desk():
    with Desktop(*SCREEN) as desk:
        yield desk


@pytest.fixture(scope="module")
def running(desk, program):
    return Running(desk, [program], cwd=os.path.dirname(program))


@pytest.fixture
def player(running):
    """The program's main window, waiting for an answer; a scenario that ends the program uses
    it last."""
    yield running.ready()
    status = running.ended_unasked()
    if status is not None:
        pytest.fail(f"the program ended during the scenario, with status {status}")


def test_splash_comes_first_and_stays_its_time(fresh_desk, program, workdir):
    desk = fresh_desk
    app = desk.start([program], cwd=os.path.dirname(program))

    started = time.monotonic()
    splash = wait_until("the splash window", lambda: desk.windows_named("^frmSplash"))[0]
    check(not desk.windows_named("^Tavimo$"), "the splash comes first; the main window is not shown yet")
    check(desk.geometry(splash) == (512, 512), "the splash is 512 x 512")
    check(desk.position(splash) == ((SCREEN[0] - 512) // 2, (SCREEN[1] - 512) // 2),
          f"the splash is centred on the screen (at {desk.position(splash)})")
    check("SPLASH" in desk.prop(splash, "_NET_WM_WINDOW_TYPE"),
          "the splash is a splash window: no taskbar entry")
    check(desk.frame_extents(splash) == (0, 0, 0, 0), "the splash has no frame or caption bar")
    splash_shot = os.path.join(workdir, "splash.png")
    image = wait_until("the splash picture",
                       lambda: (lambda i: near(i.pixel(256, 256), BLACK) and i)(desk.screenshot(splash, splash_shot)))
    check(near(image.pixel(370, 256), RED), "the splash shows the clock picture")
    save_artifact(splash_shot)
    desk.focus(splash)
    desk.key("Escape")  # only the splash's own timer ends it

    main_window = desk.main_window()
    waited = time.monotonic() - started
    check(not desk.windows_named("^frmSplash"), "the splash has gone when the main window appears")
    # Escape did not end it early; the exact length is the splash's own test. How long a busy
    # machine takes to start the program and show the main window is no fault.
    check(waited >= 5.0, f"the splash stayed its six seconds despite Escape ({waited:.1f} s)")
    close_with_alt_f4(desk, main_window, app, "closing the window after the splash")


def test_desktop_entry_names_the_windows_class(player, desktop_entry):
    wm_class = player.desk.prop(player.window, "WM_CLASS").split("=")[1].replace('"', "").split(",")[-1].strip()
    with open(desktop_entry) as entry:
        check(f"StartupWMClass={wm_class}\n" in entry.read(),
              f"the desktop entry's StartupWMClass names the window's class {wm_class!r}")


def test_main_window_shows_the_clock_within_800_by_600(player, workdir):
    desk, main_window = player.desk, player.window
    shot = os.path.join(workdir, "main.png")
    image = desk.painted_clock(main_window, shot)
    check(near(image.pixel(20, 20), CREAM), "the background is cream")
    check(near(image.pixel(275, 52), BLACK), "the face has its black ring")
    width, height = desk.geometry(main_window)
    check(width <= 800 and height <= 600, f"the window stays within 800 x 600 ({width} x {height})")
    save_artifact(shot)


def test_right_answer_read_off_the_clock(player, workdir):
    """No message, and the score line changes."""
    desk, main_window = player.desk, player.window
    shot = os.path.join(workdir, "main.png")
    image = desk.painted_clock(main_window, shot)
    hour, minute = read_clock(image)
    before = score_line(image)
    desk.answer(main_window, hour, minute)
    wait_until("the score line to change", lambda: score_line(desk.screenshot(main_window, shot)) != before)
    check(desk.message_window(main_window) is None, f"the time read off the clock, {hour}:{minute:02}, is right")


def test_right_answer_in_full_width_and_arabic_indic_digits(player, workdir):
    """The digits of a Japanese input method (full-width) and of an Arabic keyboard (Arabic-Indic)."""
    desk, main_window = player.desk, player.window
    shot = os.path.join(workdir, "main.png")
    hour, minute = read_clock(desk.painted_clock(main_window, shot))
    before = score_line(desk.screenshot(main_window, shot))
    native_hour, native_minute = str(hour).translate(FULL_WIDTH), str(minute).translate(ARABIC_INDIC)
    desk.add_to_keyboard(sorted(set(native_hour + native_minute)))
    desk.answer(main_window, native_hour, native_minute)
    wait_until("the score line to change", lambda: score_line(desk.screenshot(main_window, shot)) != before)
    check(desk.message_window(main_window) is None,
          f"{hour}:{minute:02} typed as {native_hour} and {native_minute} is right")


def wrong_answer_message(desk, main_window, hour=13, minute=5):
    """Answers wrongly (the hour 13 can never be right) and returns the message's frame centre and
    width, once it has settled; the message is then dismissed."""
    desk.answer(main_window, hour, minute)
    reveal = wait_until("the wrong-answer message", lambda: desk.message_window(main_window))
    centre = wait_until("the message to settle", lambda: settled_centre(desk, reveal))
    width, _ = desk.geometry(reveal)
    desk.key("Return")
    wait_until("the message to go", lambda: not desk.message_window(main_window))
    return centre, width


@pytest.mark.parametrize("state", ["maximised", "restored"])
def test_wrong_answer_message_is_centred_on_the_screen(player, state):
    set_window_state(player.desk, player.window, state)
    centre, _ = wrong_answer_message(player.desk, player.window)
    check(abs(centre[0] - SCREEN[0] / 2) <= 1 and abs(centre[1] - SCREEN[1] / 2) <= 1,
          f"the message's frame is centred on the screen, the main window {state} (its centre at {centre})")


def test_letters_bring_up_the_longer_input_error_message(player):
    desk, main_window = player.desk, player.window
    _, reveal_width = wrong_answer_message(desk, main_window)
    desk.answer(main_window, "ab", 5)
    error = wait_until("the input-error message", lambda: desk.message_window(main_window))
    error_width, _ = desk.geometry(error)
    check(error_width > reveal_width,
          f"letters bring up the input-error message ({error_width} px wide, the time {reveal_width} px)")
    desk.key("Return")
    wait_until("the input-error message to go", lambda: not desk.message_window(main_window))
    check(player.app.poll() is None, "the program keeps running")


def test_alt_f4_ends_the_program(player):
    player.closing = True
    close_with_alt_f4(player.desk, player.window, player.app, "closing the window")


def test_empty_and_header_only_sound_files_still_close_at_once(fresh_desk, program, workdir):
    """Whatever the sound files hold, the cues are tried and closing ends the program at once."""
    folder = os.path.join(workdir, "broken")
    os.makedirs(os.path.join(folder, "Sound"))
    with open(os.path.join(os.path.dirname(program), "Sound", "Claps.wav"), "rb") as real:
        claps = real.read()
    open(os.path.join(folder, "Sound", "Claps.wav"), "wb").close()  # empty
    with open(os.path.join(folder, "Sound", "Oops.wav"), "wb") as oops:
        oops.write(claps[:44])  # a header with no sound behind it
    desk = fresh_desk
    app = desk.start([program], cwd=folder)
    main_window = desk.main_window()
    hour, minute = read_clock(desk.painted_clock(main_window, os.path.join(workdir, "broken.png")))
    desk.answer(main_window, hour, minute)  # the empty applause
    desk.answer(main_window, 13, 0)  # the header-only Oops
    wait_until("the wrong-answer message", lambda: desk.message_window(main_window))
    desk.key("Return")
    wait_until("the message to go", lambda: not desk.message_window(main_window))
    desk.focus(main_window)
    desk.key("alt+F4")
    wait_until("the window to close", lambda: not desk.windows_named("^Tavimo$"))
    status = wait_until("the program to end within a second of its window closing",
                        lambda: app.poll() is not None and (app.returncode,), timeout=1.0)[0]
    check(status == 0, f"with empty and header-only sound files the program still ends with status 0 (got {status})")


def test_in_german_prompt_score_and_revealed_time(fresh_desk, program, workdir):
    """With LANG=de_DE.UTF-8 the prompt, the score line and the revealed time are in German."""
    desk = fresh_desk
    env = dict(desk.env, LANG="de_DE.UTF-8")
    app = desk.start([program], cwd=os.path.dirname(program), env=env)
    main_window = desk.main_window()
    shot = os.path.join(workdir, "german.png")
    image = desk.painted_clock(main_window, shot)
    prompt = desk.read_text(main_window, (600, 275, 200, 45), shot, "deu")
    check("Uhrzeit" in prompt, f"the prompt is German: {prompt!r}")
    hour, minute = read_clock(image)
    desk.answer(main_window, hour, minute)
    score = wait_until("the German score line",
                       lambda: (lambda t: "1/1" in t and t)(desk.read_text(main_window, (600, 482, 200, 35), shot, "deu")))
    check("Richtig" in score, f"the score line is German: {score!r}")
    save_artifact(shot, "tavimo-de-")
    image = desk.painted_clock(main_window, shot)
    hour, minute = read_clock(image)
    desk.answer(main_window, hour % 12 + 1, minute)
    message = wait_until("the wrong-answer message", lambda: desk.message_window(main_window))
    width, height = desk.geometry(message)
    text = desk.read_text(message, (0, 0, width, height), os.path.join(workdir, "german-message.png"), "deu")
    # OCR is unsure of the width of a space; the words and the digits are what count.
    check(f"Esist{hour}:{minute:02}Uhr" in text.replace(" ", ""), f"the revealed time is German: {text!r}")
    save_artifact(os.path.join(workdir, "german-message.png"), "tavimo-de-")
    desk.key("Return")
    wait_until("the message to go", lambda: not desk.message_window(main_window))
    close_with_alt_f4(desk, main_window, app, "the German program")


def score_in_view(desk, window, path):
    """The score line's text as the scrolled window shows it, read in the window's bottom right
    quarter (the answer controls, the hint and the score line); None when it is not there."""
    width, height = desk.geometry(window)
    text = desk.read_text(window, (width // 2, height // 2, width - width // 2, height - height // 2), path)
    found = re.search(r"Correct:?\s*(\d+)\s*/\s*(\d+)", text)
    return found and (int(found.group(1)), int(found.group(2))) or ("Correct" in text and (0, 0)) or None


@pytest.mark.parametrize("fresh_desk, factor", [((800, 600), "1.5"), ((1280, 1024), "2")],
                         indirect=["fresh_desk"], ids=["800x600-at-1.5", "1280x1024-at-2"])
def test_larger_than_the_screen_stays_within_it_and_scrolls_to_submit(fresh_desk, factor, program, workdir):
    """A scale factor that makes the design larger than the screen: the window stays within the
    screen, and the answer boxes and Submit are scrolled into view as the keyboard reaches them,
    with the score line in view all along: as the window opens, at Submit, after an answer."""
    desk = fresh_desk
    screen = f"{desk.size[0]} x {desk.size[1]}"
    env = dict(desk.env, QT_SCALE_FACTOR=factor)
    app = desk.start([program], cwd=os.path.dirname(program), env=env)
    main_window = desk.main_window()
    desk.focus(main_window)
    frame = wait_until("the window to be framed", lambda: settled_centre(desk, main_window) and
                       desk.frame_rect(main_window))
    left, top, width, height = frame
    check(left >= 0 and top >= 0 and left + width <= desk.size[0] and top + height <= desk.size[1],
          f"at a scale factor of {factor} the window stays within the {screen} screen ({frame})")
    shot = os.path.join(workdir, "scaled.png")

    def score_shows(expected, when):
        try:
            seen = wait_until(f"the score line {when}",
                              lambda: (lambda s: s and s[1] >= expected[1] and s)(
                                  score_in_view(desk, main_window, shot)), timeout=15)
        except Failure:
            save_artifact(shot, "tavimo-scaled-")
            raise Failure(f"at {factor} on {screen} the score line is out of view {when}") from None
        check(seen == expected, f"at {factor} on {screen} the score line reads {seen[0]}/{seen[1]} {when}")

    score_shows((0, 0), "as the window opens")
    before = desk.screenshot(main_window, shot).data
    desk.type("13")
    desk.key("Tab")
    desk.type("0")
    desk.key("Tab")  # to Submit, scrolled into view
    wait_until("the window to scroll to Submit", lambda: desk.screenshot(main_window, shot).data != before)
    save_artifact(shot, "tavimo-scaled-")
    score_shows((0, 0), "with Submit focused")
    desk.key("Return")
    wait_until("the wrong-answer message", lambda: desk.message_window(main_window))
    desk.key("Return")
    wait_until("the message to go", lambda: not desk.message_window(main_window))
    score_shows((0, 1), "after a wrong answer")
    close_with_alt_f4(desk, main_window, app, "the scaled program")

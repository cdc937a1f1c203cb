"""Tavimo as a Wayland client under the compositors of the desktops people use: Weston, KDE's
KWin and GNOME's Mutter.

Each compositor runs twice. First on its headless backend, where the program must live past the
splash with its main window mapped; nothing there can type, so it is only started. Then nested in
a virtual X server (Xvfb), where the compositor takes its keyboard and mouse from that X server
and draws into a window of it: xdotool presses the keys, the compositor passes them to the program
as to any Wayland client, and a screenshot of that window shows what the compositor shows. The
program is played there: splash, clock, right and wrong answers, their messages, a held and a
doubled Enter, keys typed as a message closes, and closing.

Which windows the program has open is read from its own Wayland protocol log (WAYLAND_DEBUG):
a Wayland client cannot be looked up from outside the way an X11 window can.

    python3 -m pytest -p no:cacheprovider tests/e2e/wayland_test.py --program PATH_TO_TAVIMO
"""
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

import pytest

from desktop import (Failure, Image, check, clock_painted, paused, read_clock, save_artifact, score_in, score_so_far,
                     wait_until)

DESIGN = (800, 600)  # the main window's largest client size
OUTPUT = (1024, 768)  # smaller than most screens, as on a small laptop: the design still fits
CREAM = "#fffbf0"
SCORE_BOX = (600, 482, 200, 35)
SUBMIT = (681, 413)  # the middle of the Submit button
MESSAGE_GREY = "#efefef"
SUBMIT_FILL = (609, 393)  # the top-left corner of its grey, inside its border
MESSAGE_TEXT = re.compile(r"Time\s*Is:?\s*(\d+)\s*:\s*(\d+)")
REPEATING = 1.5  # seconds an Enter is held: well past any keyboard's repeat delay
COMPOSITORS = ["Weston", "KWin", "Mutter"]


def kwin_program(workdir):
    """KWin as Debian installs it, or a copy where this machine will not run it. Debian gives the
    program a file capability (cap_sys_resource); where that capability is outside what processes
    here may ever hold (a container), starting the program fails with EPERM. A copy carries no
    file capability. It keeps its name: KWin loads its own Qt platform only under that name."""
    try:
        subprocess.run(["kwin_wayland", "--version"], capture_output=True, timeout=30)
        return "kwin_wayland"
    except PermissionError:
        folder = os.path.join(workdir, "kwin")
        os.makedirs(folder, exist_ok=True)
        copy = os.path.join(folder, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), copy)
        return copy


def weston_config(workdir):
    path = os.path.join(workdir, "weston.ini")
    with open(path, "w") as config:
        # No screen lock while the test waits, and no on-screen keyboard over the window (the
        # keys come from a keyboard); the panel stays, as on a desktop.
        config.write("[core]\nidle-time=0\n[shell]\nlocking=false\n[input-method]\npath=\n")
    return path


def compositors(workdir):
    """name, headless command, nested command (given the X display), extra environment."""
    kwin = kwin_program(workdir)
    width, height = OUTPUT
    weston = ["weston", f"--config={weston_config(workdir)}", f"--width={width}", f"--height={height}",
              "--socket=tavimo-wayland"]
    kwin_common = ["dbus-run-session", "--", kwin, "--no-lockscreen", "--socket", "tavimo-wayland",
                   "--width", str(width), "--height", str(height)]
    mutter = ["dbus-run-session", "--", "mutter", "--wayland", "--no-x11", "--wayland-display=tavimo-wayland"]
    return [
        ("Weston", weston + ["--backend=headless-backend.so"], weston + ["--backend=x11-backend.so", "--use-pixman"],
         {}),
        ("KWin", kwin_common + ["--virtual"], kwin_common + ["--x11-display", "{display}"], {}),
        ("Mutter", mutter + ["--headless", f"--virtual-monitor={width}x{height}"], mutter + ["--nested"],
         {"MUTTER_DEBUG_DUMMY_MODE_SPECS": f"{width}x{height}"}),
    ]


class Windows:
    """The program's top-level windows, read from its Wayland protocol log as it grows. A window's
    protocol id is used again once the window has gone, so each window is kept as a record."""

    def __init__(self, path):
        self.path, self.read_to = path, 0
        self.made = []  # every top-level, in order: {"largest": size, "alive": bool}
        self.by_id = {}  # the id of each top-level still open -> its record
        self.surfaces = {}  # xdg_surface id -> its wl_surface id
        self.keyboard = None  # the wl_surface that has the keyboard
        self.pointer = None  # the wl_surface the mouse pointer is over
        self.error = None

    def update(self):
        with open(self.path, "rb") as log:
            log.seek(self.read_to)
            text = log.read()
        complete = text.rfind(b"\n") + 1  # a line still being written is read next time
        self.read_to += complete
        for line in text[:complete].decode(errors="replace").splitlines():
            if found := re.search(r"-> xdg_wm_base@\d+\.get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\)",
                                  line):
                self.surfaces[found.group(1)] = found.group(2)
            elif found := re.search(r"-> xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\)", line):
                self.by_id[found.group(2)] = {"largest": None, "alive": True, "surface": self.surfaces[found.group(1)]}
                self.made.append(self.by_id[found.group(2)])
            elif found := re.search(r"wl_keyboard@\d+\.enter\(\d+, wl_surface@(\d+)", line):
                self.keyboard = found.group(1)
            elif re.search(r"wl_keyboard@\d+\.leave\(", line):
                self.keyboard = None
            elif found := re.search(r"wl_pointer@\d+\.enter\(\d+, wl_surface@(\d+)", line):
                self.pointer = found.group(1)
            elif re.search(r"wl_pointer@\d+\.leave\(", line):
                self.pointer = None
            elif found := re.search(r"-> xdg_toplevel@(\d+)\.set_max_size\((\d+), (\d+)\)", line):
                window = self.by_id[found.group(1)]
                if window["largest"] is None:  # the first, the widget's own: the program lifts it once shown
                    window["largest"] = (int(found.group(2)), int(found.group(3)))
            elif found := re.search(r"-> xdg_toplevel@(\d+)\.destroy\(\)", line):
                self.by_id.pop(found.group(1))["alive"] = False
            elif found := re.search(r"wl_display@1\.error\((.*)\)", line):
                self.error = found.group(1)
        return self

    def main(self):
        return next((w for w in self.update().made if w["alive"] and w["largest"] == DESIGN), None)

    def has_keyboard(self, window):
        """Whether the window has the keyboard: keys pressed now go to it. A compositor may hand
        the keyboard back to the main window a while after a message has gone."""
        self.update()
        return window is not None and window["alive"] and self.keyboard == window["surface"]

    def others(self):
        main = self.main()
        return [w for w in self.made if w["alive"] and w is not main]


class Session:
    """A compositor, the program under it, and what a person sees and does there."""

    def __init__(self, name, workdir, program):
        self.name, self.workdir, self.program = name, workdir, program
        self.runtime = tempfile.mkdtemp(prefix="rt-", dir=workdir)
        os.chmod(self.runtime, 0o700)
        self.processes = []
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
                                 "LC_MESSAGES", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS")}
        self.env.update(XDG_RUNTIME_DIR=self.runtime, LANG="C.UTF-8")
        self.x_env = None
        self.app = None
        self.launches = 0  # of the program, each with a protocol log of its own

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)  # each was started in a session of its own
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait(timeout=10)

    def _start(self, command, env, log):
        with open(os.path.join(self.workdir, log), "w") as out:
            process = subprocess.Popen(command, env=env, stdout=out, stderr=subprocess.STDOUT,
                                       start_new_session=True, cwd=self.workdir)
        self.processes.append(process)
        return process

    def start_x(self):
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=[write_fd], start_new_session=True,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        self.processes.append(xvfb)
        with os.fdopen(read_fd) as ready:
            number = ready.readline().strip()  # written once it accepts clients
        if not number:
            raise Failure("Xvfb did not start")
        self.x_env = dict(self.env, DISPLAY=f":{number}")
        # The X server repeats a held key as fresh presses and releases, which the compositor
        # would pass on as such. A keyboard under a Wayland compositor sends one press and one
        # release, and the repeating is the client's own: so here too.
        self.x("xset", "r", "off")
        return f":{number}"

    def start_compositor(self, command, extra_env, log):
        env = dict(self.x_env or self.env, **extra_env)
        compositor = self._start(command, env, log)
        socket = os.path.join(self.runtime, "tavimo-wayland")
        wait_until(f"{self.name} to take clients",
                   lambda: compositor.poll() is not None or os.path.exists(socket), timeout=60)
        if compositor.poll() is not None:
            with open(os.path.join(self.workdir, log), errors="replace") as said:
                raise Failure(f"{self.name} ended with {compositor.returncode}: {said.read()[-600:]!r}")
        if self.x_env:
            self.output = wait_until(f"{self.name}'s window on the X server", self._compositor_window, timeout=60)

    def _compositor_window(self):
        """The X window the nested compositor draws into, once it is viewable at the output's size."""
        tree = subprocess.run(["xwininfo", "-root", "-children"], env=self.x_env, capture_output=True, text=True,
                              timeout=30).stdout
        for found in re.finditer(r"^\s+(0x[0-9a-f]+) .*?(\d+)x(\d+)\+0\+0", tree, re.M):
            if (int(found.group(2)), int(found.group(3))) == OUTPUT and self._viewable(found.group(1)):
                return found.group(1)
        return None

    def _viewable(self, window):
        # Created is not yet mapped: focusing a window that is not viewable is an X error.
        info = subprocess.run(["xwininfo", "-id", window], env=self.x_env, capture_output=True, text=True,
                              timeout=30).stdout
        return "Map State: IsViewable" in info

    def screen_artifact(self, path):
        self.x("import", "-window", "root", path)

    def launch(self):
        """Starts the program on the nested compositor and waits for its main window, painted; notes
        how long the splash stood before it."""
        started = time.monotonic()
        self.x("xdotool", "mousemove", str(OUTPUT[0] + 100), str(OUTPUT[1] + 100))  # off the compositor's window
        self.launches += 1
        self.start_program(f"tavimo-nested-{self.launches}.log")
        wait_until("the splash", lambda: self.alive("before the splash") or self.windows.update().made, timeout=60)
        self.first_main = wait_until("the main window", lambda: self.alive("after the splash") or self.windows.main(),
                                     timeout=60)
        self.splash_stood = time.monotonic() - started
        self.closing = False

    def ready(self):
        """The main window waiting for an answer: the program started again if an earlier scenario
        closed it, a message an earlier failure left up dismissed."""
        if self.app.poll() is not None:
            self.launch()
        elif self.windows.others():
            dismiss(self)
        self.origin = painted_box(self, "at the start of the scenario")[2:]
        return self

    def busy(self):
        """The program gets no CPU meanwhile: what is typed and clicked queues up."""
        return paused(self.app.pid)

    def start_program(self, program_log):
        env = dict(self.env, WAYLAND_DISPLAY="tavimo-wayland", QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="1")
        self.log = os.path.join(self.workdir, program_log)
        with open(self.log, "w") as out:
            self.app = subprocess.Popen([self.program], env=env, stdout=out, stderr=subprocess.STDOUT,
                                        cwd=os.path.dirname(self.program), start_new_session=True)
        self.processes.append(self.app)
        self.windows = Windows(self.log)

    def ended(self):
        """The program's exit status once it has ended, with the protocol error if any."""
        if self.app.poll() is None:
            return None
        return (self.app.returncode, self.windows.update().error)

    def alive(self, what):
        if self.app.poll() is not None:
            raise Failure(f"under {self.name} the program ended {what}: status {self.app.returncode}, "
                          f"protocol error {self.windows.update().error!r}")

    # What a person sees: the compositor's output.
    def x(self, *args, check_status=True):
        result = subprocess.run(args, env=self.x_env, capture_output=True, text=True, timeout=30)
        if check_status and result.returncode != 0:
            raise Failure(f"{args[0]} failed: {result.stderr.strip()}")
        return result.stdout

    def screenshot(self, name="screen.png"):
        path = os.path.join(self.workdir, name)
        self.x("import", "-window", self.output, path)
        return path

    def patches(self, path, colour, thinnest=1):
        """The patches of the colour on the screen, largest first: width, height, left, top. With
        thinnest above 1, strips narrower than that (window borders) are left out, so that two
        windows that touch are not taken for one."""
        found = self.x("convert", path, "-fill", "black", "-fuzz", "1%", "+opaque", colour, "-fill", "white",
                       "-opaque", colour, "-morphology", "Open", f"Square:{thinnest // 2}",
                       "-define", "connected-components:verbose=true",
                       "-define", "connected-components:area-threshold=2000", "-connected-components", "4", "null:")
        patches = [(int(area), tuple(int(v) for v in box)) for *box, area in
                   re.findall(r"(\d+)x(\d+)\+(\d+)\+(\d+) \S+ (\d+) (?:srgb\(255,255,255\)|gray\(255\))", found)]
        return [box for _, box in sorted(patches, reverse=True)]

    def _box(self, path, colour):
        found = self.patches(path, colour)
        return found[0] if found else None

    def client_box(self, path):
        """Where the main window's client area stands: width, height, left, top. The Submit button
        gives its top-left corner, and where its cream background ends the bottom-right one (a
        title bar drawn by Qt is in the window's colours, and so cream too)."""
        cream, button = self._box(path, CREAM), self._box(path, "#e1e1e1")
        if not cream or not button:
            return None
        left, top = button[2] - SUBMIT_FILL[0], button[3] - SUBMIT_FILL[1]
        return cream[2] + cream[0] - left, cream[3] + cream[1] - top, left, top

    def client(self, path):
        """The main window's client area as an image of its own, once it shows a painted clock."""
        box = self.client_box(path)
        if not box or box[0] < SUBMIT[0] or box[1] < SUBMIT[1]:
            return None
        width, height, left, top = box
        crop = path + ".client.png"
        self.x("convert", path, "-crop", f"{width}x{height}+{left}+{top}", "+repage", crop)
        image = Image(crop)
        return image if clock_painted(image) else None

    def read_text(self, path, box, left_top=(0, 0)):
        left, top, width, height = box
        enlarged = path + ".ocr.png"
        self.x("convert", path, "-crop", f"{width}x{height}+{left + left_top[0]}+{top + left_top[1]}", "+repage",
               "-resize", "300%", "-colorspace", "Gray", enlarged)
        return " ".join(self.x("tesseract", enlarged, "-", "-l", "eng", "--psm", "6").split())

    # What a person does.
    def key(self, *keys, delay=40):
        self.x("xdotool", "key", "--delay", str(delay), *keys)

    def type(self, text, delay=40):
        self.x("xdotool", "type", "--delay", str(delay), str(text))

    def click(self, where):
        """Clicks there, in the main window's client coordinates. The pointer comes in from
        outside the compositor's window, as a mouse does: Weston's X11 backend takes the pointer's
        place when it enters and then follows it by relative motion alone, so a pointer already
        inside at the start would be off by wherever it was."""
        self.x("xdotool", "mousemove", "--sync", str(OUTPUT[0] + 100), str(OUTPUT[1] + 100))
        self.x("xdotool", "mousemove", "--sync", str(self.origin[0] + where[0]), str(self.origin[1] + where[1]))
        main = self.windows.main()
        wait_until("the pointer over the main window", lambda: self.windows.update().pointer == main["surface"],
                   timeout=10)
        self.x("xdotool", "click", "1")


def headless_start(session, compositor, env):
    """On the headless backend: the main window is mapped after the splash, and the program lives."""
    session.start_compositor(compositor, env, "compositor-headless.log")
    session.start_program("tavimo-headless.log")
    main = wait_until(f"the main window under headless {session.name}",
                      lambda: session.alive("before its main window came up") or session.windows.main(), timeout=60)
    splash_gone(session, "headless ")
    # A compositor that refuses the window ends the program at its first frame; give it a moment
    # by waiting for the program's next configure round-trip to have passed.
    shown = time.monotonic()
    wait_until("a second to pass with the main window up", lambda: session.alive("with the main window up") or
               time.monotonic() - shown > 1.0, timeout=10)
    check(session.app.poll() is None and main["alive"],
          f"headless {session.name}: the program lives on past the splash with its main window mapped")


def splash_gone(session, how=""):
    """The splash was the first window, and goes as the main window comes up (its window may be
    taken down just after the main one is made)."""
    splash = session.windows.made[0]
    check(splash["largest"] == (512, 512), f"{how}{session.name}: the splash comes first")
    wait_until("the splash to go", lambda: not session.windows.update().made[0]["alive"], timeout=5)
    print(f"ok: {how}{session.name}: and goes as the main window comes up")


def score(session, path):
    return score_in(session.read_text(path, SCORE_BOX, session.origin))


def wait_score(session, expected, what):
    def shown():
        session.alive(what)
        value = score(session, session.screenshot())
        return value and value[1] >= expected[1] and value

    value = wait_until(f"the score after {what}", shown, timeout=30)
    check(value == expected, f"{session.name}: {what}: the score reads {value[0]}/{value[1]} "
          f"({expected[0]}/{expected[1]} expected)")


def clock(session):
    return read_clock(wait_until("the clock", lambda: session.client(session.screenshot()), timeout=30))


def answer(session, hour, minute, *enter):
    """Types an answer with the keyboard alone, once the main window has the keyboard: its hour
    box has the focus whenever a clock waits for an answer."""
    wait_until("the main window to have the keyboard", lambda: session.alive("waiting for the keyboard") or
               session.windows.has_keyboard(session.windows.main()), timeout=30)
    session.type(hour)
    session.key("Tab")
    session.type(minute)
    if enter:
        session.key(*enter, delay=1)


def message(session):
    """The message, once it is up and has the keyboard."""
    return wait_until("the message", lambda: session.alive("waiting for a message") or
                      [w for w in session.windows.others() if session.windows.has_keyboard(w)], timeout=30)[0]


def dismiss(session):
    """Closes the message with Enter, as a person does, and waits for it to go. Nothing more: the
    main window has the keyboard again under every compositor."""
    session.key("Return")
    wait_until("the message to go", lambda: session.alive("with a message up") or not session.windows.others(),
               timeout=30)


def revealed(session, hour, minute, what):
    """The message shows the time of the clock that was answered. The compositor places it: it is
    found on the screen as the largest patch of a message's grey."""
    def reads():
        path = session.screenshot("message.png")
        # The message's face, not a title bar Qt draws in the same grey over an inactive window.
        faces = [box for box in session.patches(path, MESSAGE_GREY, thinnest=7) if box[1] > 60]
        if not faces:
            return None
        width, height, left, top = faces[0]
        found = MESSAGE_TEXT.search(session.read_text(path, (left, top, width, height)))
        return found and (int(found.group(1)), int(found.group(2)))

    shown = wait_until("the message's text", reads, timeout=30)
    check(shown == (hour, minute), f"{session.name}: {what} reveals the clock that was answered, "
          f"{hour}:{minute:02} (it says {shown[0]}:{shown[1]:02})")


def maximise_button(session, width):
    """Clicks the maximise button of the title bar Qt draws: the second button from its right end,
    over a client area of that width."""
    session.click((width - 37, -16))


def painted_box(session, what):
    """Where the main window's client area stands once it shows a painted clock."""
    def painted():
        session.alive(what)
        path = session.screenshot()
        return session.client(path) and session.client_box(path)

    return wait_until(f"the painted main window {what}", painted, timeout=30)


def resized(session, size, what):
    """The main window's client area once it is no longer of that size: width, height, left, top."""
    return wait_until(f"the window to be {what}", lambda: (found := painted_box(session, f"when {what}"))
                      and found[:2] != size and found, timeout=30)


def window_box(session):
    """The whole main window on the screen, the title bar Qt draws included (it is cream too):
    width, height, left, top."""
    return session._box(session.screenshot(), CREAM)


def maximise(session):
    """Maximises the main window with its title bar's button: it then fills the output below
    Weston's panel, its design centred in it, and the program lives on."""
    session.title_height = session.origin[1] - window_box(session)[3]
    maximise_button(session, DESIGN[0])
    _, _, left, top = resized(session, DESIGN, "maximised")
    whole_width, whole_height, whole_left, whole_top = window_box(session)
    width, height = whole_width, whole_height - session.title_height  # the client area
    check(width > DESIGN[0] and height > DESIGN[1] and whole_left + width <= OUTPUT[0]
          and whole_top + whole_height <= OUTPUT[1],
          f"{session.name}: the maximised window's client area is {width} x {height} at {whole_left}, "
          f"{whole_top + session.title_height}")
    centred = (whole_left + (width - DESIGN[0]) // 2, whole_top + session.title_height + (height - DESIGN[1]) // 2)
    check(abs(left - centred[0]) <= 1 and abs(top - centred[1]) <= 1,
          f"{session.name}: the design stands centred in the maximised window (at {left}, {top}; "
          f"centred is {centred[0]}, {centred[1]})")
    session.origin = (left, top)


def restore(session):
    """Takes the main window out of its maximised state with the same button, at the right of the
    window's title bar: back at its design size, where the rest of the play finds it."""
    maximised = painted_box(session, "before it was restored")
    whole_width, _, whole_left, whole_top = window_box(session)
    session.click((whole_left + whole_width - 37 - session.origin[0],
                   whole_top + session.title_height - 16 - session.origin[1]))
    width, height, left, top = resized(session, maximised[:2], "restored")
    check((width, height) == DESIGN, f"{session.name}: restored, the client area is {width} x {height} again")
    session.origin = (left, top)


def close(session):
    """Closes the main window as a person does on that desktop: Alt+F4 where the compositor has
    that shortcut, else the close button at the right of the title bar Qt draws there."""
    wait_until("the main window to have the keyboard", lambda: session.windows.has_keyboard(session.windows.main()),
               timeout=30)
    if session.name == "Weston":
        session.click((DESIGN[0] - 12, -16))
    else:
        session.key("alt+F4")
    wait_until("the main window to close", lambda: session.windows.main() is None, timeout=30)
    status = wait_until("the program to end once its window has closed", lambda: session.ended(), timeout=30)
    check(status == (0, None), f"{session.name}: closing the window ends the program with status 0 (got {status})")


@pytest.fixture(scope="module")
def commands(module_workdir):
    return {name: (headless, nested, env) for name, headless, nested, env in compositors(module_workdir)}


@pytest.mark.parametrize("name", COMPOSITORS)
def test_headless_lives_past_the_splash(name, commands, program, workdir):
    headless, _, env = commands[name]
    with Session(name, workdir, program) as session:
        headless_start(session, headless, env)


@pytest.fixture(scope="module", params=COMPOSITORS)
def nested(request, commands, program, module_workdir):
    """The compositor nested in Xvfb, and the program started there."""
    name = request.param
    _, command, env = commands[name]
    folder = os.path.join(module_workdir, name)
    os.makedirs(folder)
    with Session(name, folder, program) as session:
        try:
            display = session.start_x()
            session.start_compositor([part.format(display=display) for part in command], env, "compositor-nested.log")
            session.x("xdotool", "windowfocus", session.output)
            session.launch()
            yield session
        finally:
            # What the screen showed last, for a person to look at (E2E_ARTIFACTS).
            if session.x_env and getattr(session, "output", None):
                save_artifact(session.screenshot(f"{name}-last.png"), "tavimo-wayland-")


@pytest.fixture
def session(nested):
    yield nested.ready()
    if not nested.closing:
        nested.alive("during the scenario")


def current_score(session):
    """The score as it reads now, with no answer waiting to be judged."""
    return wait_until("the score line", lambda: score_so_far(
        session.read_text(session.screenshot(), SCORE_BOX, session.origin)), timeout=30)


def test_splash_then_main_window_at_its_design_size(session):
    """The client area is the design's size, wholly on the output: not stretched to a maximised
    size, not shrunk."""
    splash_gone(session)
    check(session.splash_stood >= 5.0, f"{session.name}: the splash stayed its time ({session.splash_stood:.1f} s)")
    width, height, _, _ = painted_box(session, "while its main window was shown")
    check((width, height) == DESIGN, f"{session.name}: the main window's client area is {width} x {height}")


def test_right_answer_brings_no_message(session):
    """Under Weston the clock is answered in the maximised window: Qt's title bar there has a
    maximise button, and Weston ends a client whose maximised window is not the size it was given."""
    start = current_score(session)
    if session.name == "Weston":
        maximise(session)
    hour, minute = clock(session)
    answer(session, hour, minute, "Return")
    wait_score(session, (start[0] + 1, start[1] + 1), f"the right answer {hour}:{minute:02}")
    check(not session.windows.others(), f"{session.name}: a right answer brings up no message")
    if session.name == "Weston":
        restore(session)


def test_wrong_answer_reveals_the_clock_answered(session):
    start = current_score(session)
    hour, minute = clock(session)
    answer(session, 13, minute, "Return")
    message(session)
    revealed(session, hour, minute, "a wrong answer")
    dismiss(session)
    wait_score(session, (start[0], start[1] + 1), "a wrong answer")


def test_right_answer_with_enter_pressed_twice_on_a_busy_machine(session):
    """Judged once."""
    start = current_score(session)
    hour, minute = clock(session)
    with session.busy():
        answer(session, hour, minute, "Return", "Return")
    wait_score(session, (start[0] + 1, start[1] + 1), "a right answer with Enter pressed twice on a busy machine")
    check(not session.windows.others(), f"{session.name}: and the second Enter brought up no message")


def test_wrong_answer_with_enter_pressed_twice_brings_one_message(session):
    """One message, for the clock that was answered."""
    start = current_score(session)
    hour, minute = clock(session)
    made = len(session.windows.made)
    with session.busy():
        answer(session, 13, 0, "Return", "Return")
    message(session)
    revealed(session, hour, minute, "a wrong answer with Enter pressed twice")
    dismiss(session)
    wait_score(session, (start[0], start[1] + 1), "that wrong answer")
    check(len(session.windows.update().made) == made + 1, f"{session.name}: only one message came up for it")


def test_held_enter_leaves_the_message_up(session):
    """Enter held down from submitting a wrong answer leaves the message up; a fresh press ends it."""
    start = current_score(session)
    answer(session, 13, 0)
    session.x("xdotool", "keydown", "Return")
    try:
        box = message(session)
        time.sleep(REPEATING)  # the key held down: the length of the hold is the point
    finally:
        session.x("xdotool", "keyup", "Return")
    check(session.windows.others() == [box] and box["alive"],
          f"{session.name}: an Enter held for {REPEATING} s leaves the message up")
    dismiss(session)
    wait_score(session, (start[0], start[1] + 1), "the wrong answer with Enter held")


def test_keys_typed_as_the_message_closes_land_in_the_hour_box(session):
    """The keys typed straight after the Enter that closes the message reach the hour box, with
    no click and no wait for the main window to be given the keyboard: Weston hands it back only
    once its closing window has faded out, unless that window is already off the screen. A second
    wrong answer typed so brings up its own message and counts."""
    start = current_score(session)
    answer(session, 13, 0, "Return")
    message(session)
    session.key("Return")
    session.type(13)
    session.key("Tab")
    session.type(0)
    session.key("Return")
    try:
        message(session)
    except Failure:
        raise Failure(f"{session.name}: the answer typed as the message closed brought up no message: "
                      f"its keys reached no answer box") from None
    dismiss(session)
    wait_score(session, (start[0], start[1] + 2), "a wrong answer typed as the last one's message closed")


def test_closing_the_window_ends_the_program(session):
    check(session.windows.main() is session.first_main,
          f"{session.name}: the main window is still the one first shown")
    session.closing = True
    close(session)



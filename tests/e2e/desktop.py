"""A real X server with a window manager, and what a person does there: look, type, read the clock.

Shared by the end-to-end tests. Every wait is for a condition (a window appearing, a pixel
changing, a process ending), with a deadline so that a hang fails instead of blocking forever.
"""
import math
import os
import random
import re
import shutil
import signal
import subprocess
import tempfile
import time
from contextlib import contextmanager

CREAM = (255, 251, 240)
BLACK = (0, 0, 0)
FACE = (224, 255, 255)
RED = (255, 0, 0)
GREEN = (0, 128, 0)
CENTRE = (275, 275)
# Points on the face off the hub; the two hands can cover two of them at most.
FACE_POINTS = [(200, 400), (350, 400), (200, 150), (350, 150), (150, 275), (400, 275)]


class Failure(Exception):
    pass


def wait_until(what, condition, timeout=20.0):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def near(actual, expected, tolerance=24):
    return all(abs(a - e) <= tolerance for a, e in zip(actual, expected))


def check(condition, message):
    if not condition:
        raise Failure(message)
    print("ok:", message)


def run_test(name, body):
    """Runs body(workdir) in a fresh temporary folder; returns the exit status for a test runner
    that runs a script (the pytest tests have fixtures for this)."""
    workdir = tempfile.mkdtemp(prefix=f"tavimo-{name}-")
    try:
        body(workdir)
    except Failure as failure:
        print("FAIL:", failure)
        return 1
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    return 0


def save_artifact(path, prefix="tavimo-"):
    """Keeps a screenshot where E2E_ARTIFACTS points, for a person to look at."""
    folder = os.environ.get("E2E_ARTIFACTS")
    if folder:
        shutil.copy(path, os.path.join(folder, prefix + os.path.basename(path)))


class Image:
    """The pixels of a screenshot, read through ImageMagick."""

    def __init__(self, path):
        size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True,
                              check=True).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True,
                                   check=True).stdout

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.data[at:at + 3])


# The hands' end points, worked out from the clock's drawing rule (not from the program).
def minute_hand_end(minute):
    angle = (minute * 6 - 90) * 3.14 / 180
    return int(math.cos(angle) * 175 + 275), int(math.sin(angle) * 160 + 275)


def hour_hand_end(hour, minute):
    angle = ((hour + minute / 60) * 30 - 90) * 3.14 / 180
    return int(math.cos(angle) * 130 + 275), int(math.sin(angle) * 135 + 275)


def _ink_along(image, end, colour, fractions, offsets):
    dx, dy = end[0] - CENTRE[0], end[1] - CENTRE[1]
    length = math.hypot(dx, dy)
    nx, ny = -dy / length, dx / length
    hits = 0
    for f in fractions:
        for o in offsets:
            x = round(CENTRE[0] + dx * f + nx * o)
            y = round(CENTRE[1] + dy * f + ny * o)
            hits += near(image.pixel(x, y), colour, 40)
    return hits


def clock_painted(image):
    """Whether the clock shows: its black hub on its pale cyan face. The hub alone is not enough:
    a window mapped but not yet painted is black all over, and its hands would read as 1:00."""
    face = sum(near(image.pixel(x, y), FACE) for x, y in FACE_POINTS)
    return near(image.pixel(*CENTRE), BLACK) and face >= 4


def read_clock(image):
    """The time the painted clock shows, read off its hands as a person would."""
    minutes = {m: _ink_along(image, minute_hand_end(m), GREEN, (0.6, 0.7, 0.8, 0.9), (0,)) for m in range(0, 60, 5)}
    minute = max(minutes, key=minutes.get)
    # The hour hand is wider than the minute hand: look beside the minute hand's line.
    hours = {h: _ink_along(image, hour_hand_end(h, minute), RED, (0.45, 0.6, 0.75, 0.85), (-9, 9))
             for h in range(1, 13)}
    hour = max(hours, key=hours.get)
    # With no ink at all, max() would still name 1:00, and the test would go on with a wrong answer.
    if not minutes[minute] or not hours[hour]:
        raise Failure("the clock shows no hands to read")
    return hour, minute


def score_in(text):
    """(right, judged) as the score line's text reads, or None when it does not read as a score."""
    found = re.search(r"(\d+)\s*/\s*(\d+)", text)
    return (int(found.group(1)), int(found.group(2))) if found else None


def score_so_far(text):
    """As score_in, and 0/0 for the caption alone that the score line shows before the first answer."""
    return score_in(text) or ("Correct" in text and not re.search(r"\d", text) and (0, 0)) or None


@contextmanager
def paused(pid):
    """The process gets no CPU meanwhile, as on a machine too busy to run it: what is typed and
    clicked queues up."""
    os.kill(pid, signal.SIGSTOP)
    try:
        yield
    finally:
        os.kill(pid, signal.SIGCONT)


class Running:
    """The program on a desktop, shared by a run of scenarios. Each scenario starts from the main
    window waiting for an answer: the program is started again when an earlier scenario closed it
    (or it ended), and a message an earlier failure left up is dismissed."""

    def __init__(self, desk, command, cwd, env=None):
        self.desk, self.command, self.cwd, self.env = desk, command, cwd, env
        self.app = self.window = None
        self.closing = False

    def ready(self):
        if self.app is None or self.app.poll() is not None:
            self.app = self.desk.start(self.command, cwd=self.cwd, env=self.env)
            self.window = self.desk.main_window()
            self.closing = False
        elif (left := self.desk.message_window(self.window)):
            self.desk.focus(left)
            self.desk.key("Return")
            wait_until("a message left up to go", lambda: not self.desk.message_window(self.window))
        return self

    def ended_unasked(self):
        """The program's exit status when it ended though no scenario closed it; else None."""
        return None if self.closing or self.app.poll() is None else self.app.returncode

    def screen_artifact(self, path):
        self.desk.screen_artifact(path)


# The X11 window managers of the desktops the program is tested on, as each desktop starts its own.
# xfwm4 (Xfce), Metacity (GNOME Flashback) and Marco (MATE; a fork of Metacity) read their
# settings over a session bus, each given one of its own here; i3 tiles, with the configuration it
# is given.
I3_CONFIG = "font pango:DejaVu Sans 8\n"
WINDOW_MANAGERS = {
    "openbox": lambda folder: ["openbox", "--sm-disable"],
    "xfwm4": lambda folder: ["dbus-run-session", "--", "xfwm4", "--compositor=off"],
    "metacity": lambda folder: ["dbus-run-session", "--", "metacity", "--sm-disable", "--no-composite"],
    "marco": lambda folder: ["dbus-run-session", "--", "marco", "--sm-disable", "--no-composite"],
    "i3": lambda folder: ["i3", "-c", _written(os.path.join(folder, "i3.config"), I3_CONFIG)],
}


def _written(path, text):
    with open(path, "w") as out:
        out.write(text)
    return path


class Desktop:
    """An X server with a window manager (openbox unless another of WINDOW_MANAGERS is named),
    torn down on exit."""

    def __init__(self, width=1280, height=1024, window_manager="openbox"):
        self.size = (width, height)
        self.window_manager = window_manager
        self.processes = []
        self.sessions = []  # of those, the ones started in a session of their own
        self.folder = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.__exit__()  # a half-started desktop must not outlive the test
            raise
        return self

    def _start(self):
        # A display number of its own, well away from :0 and the first few: X servers in other
        # root folders on this machine (a clean-machine check, say) share the abstract socket
        # names, and a client may reach one of those instead. A number another server answers
        # for, or that no client can reach, is given up for the next.
        first = random.randrange(100, 900)
        for number in range(first, first + 20):
            if os.path.exists(f"/tmp/.X{number}-lock"):
                continue
            read_fd, write_fd = os.pipe()
            xvfb = subprocess.Popen(
                # -noreset: by default the server resets when its last client leaves (the check
                # below), and a client connecting during that reset is turned away.
                ["Xvfb", f":{number}", "-displayfd", str(write_fd), "-screen", "0",
                 f"{self.size[0]}x{self.size[1]}x24", "-nolisten", "tcp", "-noreset"],
                pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write_fd)
            with os.fdopen(read_fd) as ready:
                started = ready.readline().strip() == str(number)  # written once it accepts clients
            self.env = dict(os.environ, DISPLAY=f":{number}")
            if started and subprocess.run(["xprop", "-root"], env=self.env, capture_output=True,
                                          timeout=30).returncode == 0:
                self.processes.append(xvfb)
                break
            xvfb.terminate()
            xvfb.wait(timeout=10)
        else:
            raise Failure("Xvfb did not start")
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "SESSION_MANAGER"):
            self.env.pop(name, None)
        self.env["LANG"] = "C.UTF-8"  # English unless a test asks for another language
        # A window manager that could not connect is started again: the last of three tries
        # says why it failed.
        def managing():
            return "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")

        self.folder = tempfile.mkdtemp(prefix="tavimo-desktop-")
        command = WINDOW_MANAGERS[self.window_manager](self.folder)
        for attempt in range(3):
            self.wm_log = tempfile.TemporaryFile()
            # A session of its own: a session bus started with it goes with it.
            wm = subprocess.Popen(command, env=self.env, stdout=self.wm_log, stderr=self.wm_log,
                                  start_new_session=True)
            self.processes.append(wm)
            self.sessions.append(wm)
            try:
                wait_until("the window manager", lambda: wm.poll() is not None or managing(), timeout=60)
            except Failure:
                pass
            if wm.poll() is None and managing():
                return
            if wm.poll() is None or attempt == 2:
                break  # running but not managing, or out of tries
            self.processes.remove(wm)
            self.sessions.remove(wm)
        self.wm_log.seek(0)
        said = self.wm_log.read().decode(errors="replace").strip()[-500:]
        raise Failure(f"the window manager did not start on :{number} ({self.window_manager} "
                      f"{'ended with ' + str(wm.returncode) if wm.poll() is not None else 'still running'}: {said!r})")

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                if process in self.sessions:
                    os.killpg(process.pid, signal.SIGTERM)  # with the session bus it started
                else:
                    process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(timeout=5)
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    def screen_artifact(self, path):
        """The whole screen, as a person sitting at it would see it."""
        self.run("import", "-window", "root", path, check=True)

    def start(self, command, cwd, env=None):
        process = subprocess.Popen(command, cwd=cwd, env=env or self.env)
        self.processes.append(process)
        return process

    def run(self, *args, check=False):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=30)
        if check and result.returncode != 0:
            raise Failure(f"{args[0]} failed: {result.stderr.strip()}")
        return result.stdout

    def windows_named(self, pattern):
        return self.run("xdotool", "search", "--onlyvisible", "--name", pattern).split()

    def focus(self, window):
        """Activates the window and waits until it really has the keyboard focus."""
        self.run("xdotool", "windowactivate", "--sync", window)
        wait_until("the keyboard focus", lambda: self.run("xdotool", "getwindowfocus").strip() == window)

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "40", *keys, check=True)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "40", text, check=True)

    def add_to_keyboard(self, characters):
        """Puts the characters on spare keys of the keyboard for good, as a keyboard of that
        script has them. xdotool would otherwise map each for a moment while it types it, and a
        program may read the key after the map has changed back."""
        free = [int(line.split()[1]) for line in self.run("xmodmap", "-pke", check=True).splitlines()
                if line.strip().endswith("=")]
        if len(free) < len(characters):
            raise Failure("not enough spare keys on the keyboard")
        self.run("xmodmap", *[arg for key, char in zip(free, characters)
                              for arg in ("-e", f"keycode {key} = U{ord(char):04X}")], check=True)

    def read_text(self, window, box, path, language="eng"):
        """The text shown in the box (left, top, width, height) of the window, read by OCR."""
        self.run("import", "-window", window, path, check=True)
        left, top, width, height = box
        enlarged = path + ".ocr.png"
        self.run("convert", path, "-crop", f"{width}x{height}+{left}+{top}", "+repage", "-resize", "300%",
                 "-colorspace", "Gray", enlarged, check=True)
        return " ".join(self.run("tesseract", enlarged, "-", "-l", language, "--psm", "6", check=True).split())

    def screenshot(self, window, path):
        self.run("import", "-window", window, path, check=True)
        return Image(path)

    def _shell_geometry(self, window):
        out = self.run("xdotool", "getwindowgeometry", "--shell", window, check=True)
        return dict(line.split("=", 1) for line in out.split())

    def geometry(self, window):
        values = self._shell_geometry(window)
        return int(values["WIDTH"]), int(values["HEIGHT"])

    def position(self, window):
        values = self._shell_geometry(window)
        return int(values["X"]), int(values["Y"])

    def prop(self, window, name):
        return self.run("xprop", "-id", window, name)

    def frame_extents(self, window):
        """left, right, top, bottom of the window manager's frame (zeros where it has none)."""
        out = self.prop(window, "_NET_FRAME_EXTENTS")
        if "=" not in out:
            return 0, 0, 0, 0
        return tuple(int(v) for v in out.split("=")[1].split(","))

    def client_position(self, window):
        """Where the window's own area (inside any frame) stands on the screen, as the X server
        has it; xdotool's position is off by the frame under a reparenting window manager."""
        out = self.run("xwininfo", "-id", window, check=True)
        return tuple(int(re.search(rf"Absolute upper-left {axis}:\s*(-?\d+)", out).group(1)) for axis in "XY")

    def frame_rect(self, window):
        x, y = self.client_position(window)
        w, h = self.geometry(window)
        left, right, top, bottom = self.frame_extents(window)
        return x - left, y - top, w + left + right, h + top + bottom

    def main_window(self, title="^Tavimo$", timeout=30):
        return wait_until("the main window", lambda: self.windows_named(title), timeout=timeout)[0]

    def message_window(self, main_window, title="^Tavimo$"):
        """The visible window with the program's title other than the main window, if any."""
        others = [w for w in self.windows_named(title) if w != main_window]
        return others[0] if others else None

    def painted_clock(self, window, path):
        """Waits until the clock is painted and returns the screenshot."""
        return wait_until("the clock to be painted, its black hub on its pale cyan face",
                          lambda: (lambda image: clock_painted(image) and image)(self.screenshot(window, path)))

    def answer(self, main_window, hour, minute):
        """Types an answer with the keyboard alone and presses Enter."""
        self.focus(main_window)
        self.type(str(hour))
        self.key("Tab")
        self.type(str(minute))
        self.key("Return")

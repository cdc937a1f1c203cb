#!/usr/bin/env python3
"""Starts the real Tavimo in Xvfb under openbox and uses it with the keyboard, as a person would.

Every wait is for a condition (a window appearing, a pixel changing, the process ending), with a
deadline so that a hang fails instead of blocking forever.
usage: e2e_test.py PATH_TO_TAVIMO
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

CREAM = (255, 251, 240)
BLACK = (0, 0, 0)
FACE = (224, 255, 255)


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


class Desktop:
    """An X server with a window manager, torn down on exit."""

    def __init__(self, workdir):
        self.workdir = workdir
        self.processes = []

    def __enter__(self):
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write_fd], stderr=subprocess.DEVNULL)
        self.processes.append(xvfb)
        os.close(write_fd)
        with os.fdopen(read_fd) as ready:
            number = ready.readline().strip()  # Xvfb writes the display number once it accepts clients
        if not number:
            raise Failure("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=f":{number}")
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.processes.append(subprocess.Popen(["openbox"], env=self.env,
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_until("the window manager", lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()

    def run(self, *args, check=False):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=30)
        if check and result.returncode != 0:
            raise Failure(f"{args[0]} failed: {result.stderr.strip()}")
        return result.stdout

    def windows_named(self, pattern):
        out = self.run("xdotool", "search", "--onlyvisible", "--name", pattern)
        return out.split()

    def focus(self, window):
        """Activates the window and waits until it really has the keyboard focus."""
        self.run("xdotool", "windowactivate", "--sync", window)
        wait_until("the keyboard focus", lambda: self.run("xdotool", "getwindowfocus").strip() == window)

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "40", *keys, check=True)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "40", text, check=True)

    def screenshot(self, window, path):
        self.run("import", "-window", window, path, check=True)
        return path

    def pixel(self, image, x, y):
        out = self.run("convert", image, "-format", f"%[fx:int(255*p{{{x},{y}}}.r)],"
                       f"%[fx:int(255*p{{{x},{y}}}.g)],%[fx:int(255*p{{{x},{y}}}.b)]", "info:", check=True)
        return tuple(int(v) for v in out.split(","))

    def geometry(self, window):
        out = self.run("xdotool", "getwindowgeometry", "--shell", window, check=True)
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["WIDTH"]), int(values["HEIGHT"])

    def position(self, window):
        out = self.run("xdotool", "getwindowgeometry", "--shell", window, check=True)
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"])

    def prop(self, window, name):
        return self.run("xprop", "-id", window, name)


def save_artifact(path):
    """Keeps a screenshot where E2E_ARTIFACTS points, for a person to look at."""
    folder = os.environ.get("E2E_ARTIFACTS")
    if folder:
        shutil.copy(path, os.path.join(folder, "tavimo-" + os.path.basename(path)))


def message_window(desk, main_window):
    """The visible window titled 'Tavimo' other than the main window, if any."""
    others = [w for w in desk.windows_named("^Tavimo$") if w != main_window]
    return others[0] if others else None


def check(condition, message):
    if not condition:
        raise Failure(message)
    print("ok:", message)


def main():
    program = os.path.abspath(sys.argv[1])
    workdir = tempfile.mkdtemp(prefix="tavimo-e2e-")
    try:
        with Desktop(workdir) as desk:
            app = subprocess.Popen([program], cwd=os.path.dirname(program), env=desk.env)
            desk.processes.append(app)

            started = time.monotonic()
            splash = wait_until("the splash window", lambda: desk.windows_named("^frmSplash"))[0]
            check(not desk.windows_named("^Tavimo$"), "the splash comes first; the main window is not shown yet")
            check(desk.geometry(splash) == (512, 512), "the splash is 512 x 512")
            check(desk.position(splash) == ((1280 - 512) // 2, (1024 - 512) // 2),
                  f"the splash is centred on the screen (at {desk.position(splash)})")
            check("SPLASH" in desk.prop(splash, "_NET_WM_WINDOW_TYPE"),
                  "the splash is a splash window: no taskbar entry")
            extents = desk.prop(splash, "_NET_FRAME_EXTENTS")
            check("=" not in extents or extents.split("=")[1].strip() == "0, 0, 0, 0",
                  f"the splash has no frame or caption bar ({extents.strip()})")
            splash_shot = os.path.join(workdir, "splash.png")
            wait_until("the splash picture", lambda: near(desk.pixel(desk.screenshot(splash, splash_shot), 256, 256), BLACK))
            check(near(desk.pixel(splash_shot, 370, 256), (255, 0, 0)), "the splash shows the clock picture")
            save_artifact(splash_shot)

            main_window = wait_until("the main window", lambda: desk.windows_named("^Tavimo$"), timeout=30)[0]
            check(not desk.windows_named("^frmSplash"), "the splash has gone when the main window appears")
            waited = time.monotonic() - started
            check(4.0 <= waited <= 15.0, f"the splash closed by itself after about six seconds ({waited:.1f} s)")
            check(True, f"a window titled 'Tavimo' appeared ({main_window})")

            shot = os.path.join(workdir, "main.png")
            # The clock is painted once the window is mapped: wait for its hub to show.
            wait_until("the clock to be painted",
                       lambda: near(desk.pixel(desk.screenshot(main_window, shot), 275, 275), BLACK))
            check(near(desk.pixel(shot, 20, 20), CREAM), "the background is cream")
            check(near(desk.pixel(shot, 275, 52), BLACK), "the face has its black ring")
            check(near(desk.pixel(shot, 275, 275), BLACK), "the hub is black")
            face_pixels = sum(near(desk.pixel(shot, x, y), FACE)
                              for x, y in [(200, 400), (350, 400), (200, 150), (350, 150), (150, 275), (400, 275)])
            check(face_pixels >= 4, "the face is pale cyan")
            width, height = desk.geometry(main_window)
            check(width <= 800 and height <= 600, f"the window stays within 800 x 600 ({width} x {height})")
            save_artifact(shot)

            # A wrong answer typed with the keyboard: the hour 13 can never be right.
            desk.focus(main_window)
            desk.type("13")
            desk.key("Tab")
            desk.type("5")
            desk.key("Return")
            reveal = wait_until("the wrong-answer message", lambda: message_window(desk, main_window))
            check(True, "a wrong answer brings up a message window titled 'Tavimo'")
            reveal_width, _ = desk.geometry(reveal)
            desk.key("Return")
            wait_until("the message to go", lambda: not message_window(desk, main_window))
            check(True, "Enter dismisses the message")

            # Letters are not a time: the longer input-error message comes up instead.
            desk.type("ab")
            desk.key("Tab")
            desk.type("5")
            desk.key("Return")
            error = wait_until("the input-error message", lambda: message_window(desk, main_window))
            error_width, _ = desk.geometry(error)
            check(error_width > reveal_width,
                  f"letters bring up the input-error message ({error_width} px wide, the time {reveal_width} px)")
            desk.key("Return")
            wait_until("the input-error message to go", lambda: not message_window(desk, main_window))
            check(app.poll() is None, "the program keeps running")

            desk.focus(main_window)
            desk.key("alt+F4")
            status = wait_until("the program to end", lambda: app.poll() is not None and (app.returncode,))[0]
            check(status == 0, f"closing the window ends the program with status 0 (got {status})")
    except Failure as failure:
        print("FAIL:", failure)
        return 1
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

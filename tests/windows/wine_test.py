#!/usr/bin/env python3
"""Installs the Windows program with its installer under Wine and plays it as a person would.

In a fresh Wine prefix inside Xvfb with openbox: the installer installs silently; the program,
started in the folder its Start menu shortcut names, shows the splash and then the main window
with the clock; a right answer is applauded and a wrong one shows the right time (read through
the message box's copy to the clipboard), both cues heard through Wine's PulseAudio driver in a
private sound server; closing ends with status 0; the uninstaller leaves nothing behind.
usage: wine_test.py PATH_TO_SETUP_EXE
"""
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop import BLACK, RED, Desktop, check, near, read_clock, run_test, save_artifact, wait_until  # noqa: E402
from soundserver import SoundServer  # noqa: E402

SCREEN = (1280, 1024)
WINE = shutil.which("wine64") or "/usr/lib/wine/wine64"
WINESERVER = shutil.which("wineserver") or "/usr/lib/wine/wineserver64"
INSTALL_DIR = "Program Files/Tavimo"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavimo"


class Wine:
    def __init__(self, prefix, env):
        self.prefix = prefix
        self.env = dict(env, WINEPREFIX=prefix, WINEARCH="win64", WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")

    def drive_c(self, path=""):
        return os.path.join(self.prefix, "drive_c", path)

    def run(self, *args, cwd=None, timeout=300):
        return subprocess.run([WINE, *args], env=self.env, cwd=cwd, capture_output=True, text=True, timeout=timeout)

    def start(self, desk, *args, cwd=None):
        return desk.start([WINE, *args], cwd=cwd, env=self.env)

    def boot(self):
        subprocess.run([WINE, "wineboot", "--init"], env=self.env, capture_output=True, timeout=300, check=True)
        subprocess.run([WINESERVER, "-w"], env=self.env, timeout=300)
        # Debian's Wine does not find the fonts it ships: put them where Windows programs look.
        fonts = self.drive_c("windows/Fonts")
        for name in os.listdir("/usr/share/wine/fonts"):
            shutil.copy(os.path.join("/usr/share/wine/fonts", name), fonts)

    def registered(self):
        return self.run("reg", "query", UNINSTALL_KEY, "/v", "UninstallString").returncode == 0


def shortcut_path(wine):
    return wine.drive_c("ProgramData/Microsoft/Windows/Start Menu/Programs/Tavimo.lnk")


def clipboard(desk):
    return desk.run("xclip", "-selection", "clipboard", "-o")


def install(wine, setup):
    result = wine.run(setup, "/S")
    check(result.returncode == 0, f"the installer runs silently with /S (status {result.returncode})")
    folder = wine.drive_c(INSTALL_DIR)
    for name in ("Tavimo.exe", "Uninstall.exe", "Qt6Widgets.dll", "platforms/qwindows.dll", "Sound/Claps.wav", "Sound/Oops.wav"):
        check(os.path.isfile(os.path.join(folder, name)), f"the install holds {name}")
    with open(shortcut_path(wine), "rb") as link:
        target = link.read()
    check("C:\\Program Files\\Tavimo".encode("utf-16-le") in target or b"C:\\Program Files\\Tavimo" in target,
          "the Start menu shortcut starts the program in its install folder")
    check(wine.registered(), "the uninstaller is registered under Add/Remove Programs")
    return folder


def play(wine, desk, sound, folder, workdir):
    app = wine.start(desk, "Tavimo.exe", cwd=folder)
    splash = wait_until("the splash window", lambda: desk.windows_named("^frmSplash"), timeout=120)[0]
    splash_seen = time.monotonic()
    check(desk.geometry(splash) == (512, 512), "the splash is 512 x 512")
    check(desk.position(splash) == ((SCREEN[0] - 512) // 2, (SCREEN[1] - 512) // 2),
          f"the splash is centred on the screen (at {desk.position(splash)})")
    check(desk.frame_extents(splash) == (0, 0, 0, 0), "the splash has no frame or caption bar")
    check("SKIP_TASKBAR" in desk.prop(splash, "_NET_WM_STATE"), "the splash has no taskbar entry")
    shot = os.path.join(workdir, "wine-splash.png")
    image = wait_until("the splash picture",
                       lambda: (lambda i: near(i.pixel(256, 256), BLACK) and i)(desk.screenshot(splash, shot)))
    check(near(image.pixel(370, 256), RED), "the splash shows the clock picture")
    save_artifact(shot)

    # The splash closes by itself (no key is pressed here), and not before its six seconds are
    # nearly up. How much longer a busy machine takes to show the main window is no fault.
    main_window = desk.main_window(timeout=60)
    waited = time.monotonic() - splash_seen
    check(waited >= 4.0, f"the splash stayed up {waited:.1f} s after it was first seen, then closed by itself")
    shot = os.path.join(workdir, "wine-main.png")
    image = desk.painted_clock(main_window, shot)
    save_artifact(shot)
    hour, minute = read_clock(image)

    since = sound.mark()
    desk.answer(main_window, hour, minute)
    length = sound.wait_heard(since, "the applause")
    check(1.3 <= length <= 1.8, f"{hour}:{minute:02}, read off the clock, is applauded ({length:.2f} s heard)")
    check(desk.message_window(main_window) is None, "a right answer brings no message")

    image = desk.painted_clock(main_window, shot)
    hour, minute = read_clock(image)
    wrong = hour % 12 + 1
    since = sound.mark()
    desk.answer(main_window, wrong, minute)
    message = wait_until("the wrong-answer message", lambda: desk.message_window(main_window))
    length = sound.wait_heard(since, "the Oops")
    check(0.3 <= length <= 1.0, f"a wrong answer plays the Oops ({length:.2f} s heard)")
    desk.focus(message)
    desk.key("ctrl+c")  # a Windows message box copies its text
    expected = f"The Time Is: {hour} : {minute:02}"
    text = wait_until("the message's text on the clipboard", lambda: expected in clipboard(desk) and clipboard(desk))
    check(expected in text, f"the message shows the right time: {expected!r}")
    desk.key("Return")
    wait_until("the message to go", lambda: not desk.message_window(main_window))

    desk.focus(main_window)
    desk.key("alt+F4")
    status = wait_until("the program to end", lambda: app.poll() is not None and (app.returncode,), timeout=30)[0]
    check(status == 0, f"closing the window ends the program with status 0 (got {status})")


def uninstall(wine, folder):
    result = wine.run(os.path.join(folder, "Uninstall.exe"), "/S")
    check(result.returncode == 0, "the uninstaller runs silently with /S")
    # The uninstaller hands over to a copy of itself and returns at once: wait for its work.
    wait_until("the install folder to go", lambda: not os.path.exists(folder), timeout=60)
    subprocess.run([WINESERVER, "-w"], env=wine.env, timeout=120)
    check(not os.path.exists(shortcut_path(wine)), "the uninstaller removes the shortcut")
    check(not wine.registered(), "the uninstaller removes its Add/Remove Programs entry")
    check(not os.path.exists(folder), "the uninstaller removes every file and folder it installed")


def main():
    setup = os.path.abspath(sys.argv[1])

    def body(workdir):
        env = {k: v for k, v in os.environ.items() if k not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY")}
        wine = Wine(os.path.join(workdir, "prefix"), env)
        sound = SoundServer(workdir)
        sound.start()
        try:
            with Desktop(*SCREEN) as desk:
                wine.env.update(DISPLAY=desk.env["DISPLAY"], PULSE_SERVER=sound.address)
                wine.boot()
                folder = install(wine, setup)
                play(wine, desk, sound, folder, workdir)
                uninstall(wine, folder)
        finally:
            subprocess.run([WINESERVER, "-k"], env=wine.env, capture_output=True)
            sound.stop()

    return run_test("wine", body)


if __name__ == "__main__":
    sys.exit(main())

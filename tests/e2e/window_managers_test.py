"""The main window under the X11 window managers of the common desktops: openbox, Xfce's xfwm4,
GNOME Flashback's Metacity, MATE's Marco (a fork of Metacity) and the tiling i3.

The window keeps one promise on each: it opens with an 800 x 600 client area, maximised where the
window manager keeps a maximised window within that largest size (openbox), else unmaximised at
that size and centred on the desktop (xfwm4 refuses to maximise it, Metacity and Marco maximise
it past that size); the drawing stands where the design puts it; restored, it is 775 x 525 and
centred. A tiling window manager (i3) makes it as large as its tile all the same: the 800 x 600
design then stands centred in it, and the window floated by the player is 775 x 525 and centred.

    python3 -m pytest -p no:cacheprovider tests/e2e/window_managers_test.py --program PATH_TO_TAVIMO
"""
import os
import re
from dataclasses import dataclass

import pytest

from desktop import BLACK, CENTRE, FACE, FACE_POINTS, Desktop, Failure, check, near, wait_until

SCREEN = (1280, 1024)
DESIGN = (800, 600)  # the window's largest client area, and the design's size
RESTORED = (775, 525)
SUBMIT_FACE = (620, 400)  # inside the Submit button, clear of its caption
BUTTON_GREY = (225, 225, 225)


@dataclass
class Manager:
    name: str
    maximised: bool  # as the window opens, in the window manager's own _NET_WM_STATE
    tiles: bool  # makes the window as large as its tile, whatever its largest size
    restore: tuple  # how a player gets the 775 x 525 window back (a command), if there is a way


MANAGERS = [
    Manager("openbox", maximised=True, tiles=False,
            restore=("wmctrl", "-i", "-r", "{window}", "-b", "remove,maximized_vert,maximized_horz")),
    Manager("xfwm4", maximised=False, tiles=False, restore=()),
    Manager("metacity", maximised=False, tiles=False, restore=()),
    Manager("marco", maximised=False, tiles=False, restore=()),
    Manager("i3", maximised=True, tiles=True, restore=("i3-msg", "floating enable")),
]


@dataclass
class Seen:
    size: tuple
    maximised: bool
    frame: tuple  # the window manager's frame round the window: left, top, width, height
    drawing: bool  # the clock and the Submit button stand where the design puts them

    def __str__(self):
        return (f"{self.size[0]} x {self.size[1]}, {'' if self.maximised else 'not '}maximised, frame at "
                f"{self.frame[:2]}, the drawing {'at' if self.drawing else 'not at'} its place")


def design_origin(size):
    """Where the design's top-left corner stands in a client area of that size: at the corner, and
    centred in a larger one."""
    return tuple(max(0, (s - d) // 2) for s, d in zip(size, DESIGN))


def drawing_in_place(image, origin):
    def at(point):
        return image.pixel(origin[0] + point[0], origin[1] + point[1])

    clock = near(at(CENTRE), BLACK) and sum(near(at(p), FACE) for p in FACE_POINTS) >= 4
    return clock and near(at(SUBMIT_FACE), BUTTON_GREY, 8)


def frame(desk, window):
    """The window manager's outermost window round the client: its left, top, width and height."""
    outer = window
    while True:
        tree = desk.run("xwininfo", "-tree", "-id", outer, check=True)
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1)
        if "(the root window)" in tree.split("Parent window id:")[1].splitlines()[0]:
            break
        outer = parent
    info = desk.run("xwininfo", "-id", outer, check=True)
    return tuple(int(re.search(rf"{name}:\s*(-?\d+)", info).group(1))
                 for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def seen(desk, window, shot):
    info = desk.run("xwininfo", "-id", window, check=True)
    size = tuple(int(re.search(rf"{side}:\s*(\d+)", info).group(1)) for side in ("Width", "Height"))
    state = desk.prop(window, "_NET_WM_STATE")
    image = desk.screenshot(window, shot)
    maximised = "_NET_WM_STATE_MAXIMIZED_HORZ" in state and "_NET_WM_STATE_MAXIMIZED_VERT" in state
    drawing = (image.width, image.height) == size and drawing_in_place(image, design_origin(size))
    return Seen(size, maximised, frame(desk, window), drawing)


def centred(found):
    """The frame centred on the screen, as nearly as centring the client area's size puts it."""
    left, top, width, height = found.frame
    slack = [(f - s) / 2 + 1 for f, s in zip((width, height), found.size)]
    return all(abs(corner + length / 2 - screen / 2) <= allowed
               for corner, length, screen, allowed in zip((left, top), (width, height), SCREEN, slack))


def settle(desk, window, shot, what, wanted):
    """Waits until the window is seen as wanted; says what it was seen as last where it never is."""
    last = []

    def looks():
        last[:] = [seen(desk, window, shot)]
        return wanted(last[0]) and last[0]

    try:
        return wait_until(what, looks, timeout=30)
    except Failure:
        raise Failure(f"{what}: the window is {last[0] if last else 'not seen'}") from None


@pytest.mark.parametrize("manager", MANAGERS, ids=[m.name for m in MANAGERS])
def test_window_keeps_its_size_state_and_drawing(program, workdir, manager):
    shot = os.path.join(workdir, "main.png")
    with Desktop(*SCREEN, window_manager=manager.name) as desk:
        desk.run("xdotool", "mousemove", str(SCREEN[0] - 1), str(SCREEN[1] - 1))  # off the Submit button
        app = desk.start([program], cwd=os.path.dirname(program))
        try:
            window = desk.main_window()
            name = manager.name

            if manager.tiles:
                opened = settle(desk, window, shot, f"{name}: the window as large as its tile, its design centred",
                                lambda s: s.size[0] > DESIGN[0] and s.size[1] > DESIGN[1]
                                and s.maximised == manager.maximised and s.drawing)
                print(f"ok: {name}: the window fills its tile ({opened}); the design stands centred in it")
            else:
                opened = settle(desk, window, shot, f"{name}: the window open at 800 x 600",
                                lambda s: s.size == DESIGN and s.maximised == manager.maximised and s.drawing)
                print(f"ok: {name}: the window opens {opened}")
                if not manager.maximised:
                    check(centred(opened), f"{name}: unmaximised at its largest size, the window is centred "
                                           f"(its frame at {opened.frame})")
                    # A maximise asked for later keeps it within its largest size too. ABOVE is
                    # asked for after it: once it shows, the maximise has been dealt with.
                    desk.run("wmctrl", "-i", "-r", window, "-b", "add,maximized_vert,maximized_horz", check=True)
                    desk.run("wmctrl", "-i", "-r", window, "-b", "add,above", check=True)
                    wait_until("the window above", lambda: "_NET_WM_STATE_ABOVE" in desk.prop(window, "_NET_WM_STATE"))
                    asked = settle(desk, window, shot, f"{name}: asked to maximise, the window still 800 x 600",
                                   lambda s: s.size == DESIGN and not s.maximised and s.drawing)
                    check(centred(asked), f"{name}: asked to maximise, the window stays {asked}, centred")

            if manager.restore:
                desk.run(*[part.format(window=window) for part in manager.restore], check=True)
                # i3 leaves its maximised state on a floating window: the size alone tells there.
                restored = settle(desk, window, shot, f"{name}: the window restored to 775 x 525",
                                  lambda s: s.size == RESTORED and (manager.tiles or not s.maximised) and s.drawing)
                check(centred(restored), f"{name}: restored, the window is {restored}, centred")
        finally:
            app.terminate()
            app.wait(timeout=10)

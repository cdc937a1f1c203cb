"""HiDPI on X11: a desktop that gives its scale as Xft.dpi alone, as GNOME and Xfce do there at
150 % and 200 %. The real program on a large Xvfb screen under openbox opens as large as the
desktop's own text, its drawing and its 800 x 600 cap scaled alike: Qt takes its scale from
Xft.dpi over 96. QT_SCALE_FACTOR multiplies that scale; QT_ENABLE_HIGHDPI_SCALING=0 turns it off.

    python3 -m pytest -p no:cacheprovider tests/e2e/hidpi_test.py --program PATH_TO_TAVIMO
"""
import os
import re

import pytest

from desktop import BLACK, CENTRE, FACE, FACE_POINTS, Desktop, Failure, check, near, wait_until

SCREEN = (2560, 1600)
# Qt's scale variables a session or a player may have set: each test sets only its own.
SCALE_VARIABLES = ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                   "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI",
                   "QT_SCALE_FACTOR_ROUNDING_POLICY")


@pytest.fixture(scope="module")
def desk():
    with Desktop(*SCREEN) as desk:
        for name in SCALE_VARIABLES:
            desk.env.pop(name, None)
        yield desk


def client_size(desk, window):
    """The window's own area, inside the window manager's frame, as the X server has it."""
    out = desk.run("xwininfo", "-id", window, check=True)
    return tuple(int(re.search(rf"{side}:\s*(\d+)", out).group(1)) for side in ("Width", "Height"))


def clock_painted_at(image, scale):
    """Whether the clock shows its black hub on its pale cyan face where a drawing scaled by
    scale puts them."""
    def at(point):
        return image.pixel(round(point[0] * scale), round(point[1] * scale))

    return near(at(CENTRE), BLACK) and sum(near(at(p), FACE) for p in FACE_POINTS) >= 4


def settled_size(desk, window):
    """The client size once the window is maximised, as it opens, and has stopped changing."""
    if "_NET_WM_STATE_MAXIMIZED_HORZ" not in desk.prop(window, "_NET_WM_STATE"):
        return None
    first, second = client_size(desk, window), client_size(desk, window)
    return first == second and first


@pytest.mark.parametrize("dpi, by_hand, expected", [
    (96, {}, (800, 600)),
    (144, {}, (1200, 900)),
    (192, {}, (1600, 1200)),
    # A factor of the player's own is applied on top of the desktop's, not instead of it.
    (192, {"QT_SCALE_FACTOR": "1"}, (1600, 1200)),
    (192, {"QT_SCALE_FACTOR": "0.5"}, (800, 600)),
    (192, {"QT_ENABLE_HIGHDPI_SCALING": "0"}, (800, 600)),
], ids=["96dpi", "144dpi", "192dpi", "192dpi-QT_SCALE_FACTOR=1", "192dpi-QT_SCALE_FACTOR=0.5",
        "192dpi-QT_ENABLE_HIGHDPI_SCALING=0"])
def test_window_and_drawing_scale_with_xft_dpi(desk, program, workdir, dpi, by_hand, expected):
    resources = os.path.join(workdir, "resources")
    with open(resources, "w") as out:
        out.write(f"Xft.dpi: {dpi}\n")
    desk.run("xrdb", "-merge", resources, check=True)
    check(f"Xft.dpi:\t{dpi}\n" in desk.run("xrdb", "-query", check=True), f"the X server holds Xft.dpi {dpi}")

    app = desk.start([program], cwd=os.path.dirname(program), env=dict(desk.env, **by_hand))
    try:
        window = desk.main_window()
        scale = expected[0] / 800
        shot = os.path.join(workdir, "main.png")
        setting = f"Xft.dpi {dpi}" + "".join(f", {k}={v}" for k, v in by_hand.items())
        try:
            wait_until(f"the clock painted at {scale}x",
                       lambda: clock_painted_at(desk.screenshot(window, shot), scale), timeout=30)
        except Failure:
            size = client_size(desk, window)
            raise Failure(f"at {setting} the clock is not painted at {scale}x; the window's area "
                          f"is {size[0]} x {size[1]}") from None
        size = wait_until("the window to settle maximised", lambda: settled_size(desk, window))
        check(size == expected, f"at {setting} the window's area is {expected[0]} x {expected[1]} "
                                f"(got {size[0]} x {size[1]})")
    finally:
        app.terminate()
        app.wait(timeout=10)

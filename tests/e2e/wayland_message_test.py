#!/usr/bin/env python3
"""The message after a wrong answer under Weston, nested in Xvfb: a child of the main window that
the compositor opens over it, and with no minimise or maximise button, which Qt's own caption bar
(drawn where the compositor leaves it to the client, as Weston and Mutter do) would give it.

What the program asks of the compositor is read from its own Wayland protocol log
(WAYLAND_DEBUG); where the message stands, from a screenshot of the compositor's output.

    python3 -m pytest -p no:cacheprovider tests/e2e/wayland_message_test.py --program PATH_TO_TAVIMO
"""
import re

from desktop import check, wait_until
from wayland_test import DESIGN, MESSAGE_GREY, Session, answer, clock, compositors, dismiss, message


def toplevels(log_path):
    """Each top-level the program made, in order: its xdg_toplevel id, the size it first asked
    to be at most (its widget's own), its parent's id, and the window geometries it gave."""
    with open(log_path, errors="replace") as log:
        text = log.read()
    made, by_surface = [], {}
    for line in text.splitlines():
        if found := re.search(r"-> xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\)", line):
            record = {"id": found.group(2), "largest": None, "parent": None, "geometries": []}
            made.append(record)
            by_surface[found.group(1)] = record
        elif found := re.search(r"-> xdg_toplevel@(\d+)\.set_parent\(xdg_toplevel@(\d+)\)", line):
            next(r for r in made if r["id"] == found.group(1))["parent"] = found.group(2)
        elif found := re.search(r"-> xdg_toplevel@(\d+)\.set_max_size\((\d+), (\d+)\)", line):
            record = next(r for r in reversed(made) if r["id"] == found.group(1))
            if record["largest"] is None:
                record["largest"] = (int(found.group(2)), int(found.group(3)))
        elif found := re.search(r"-> xdg_surface@(\d+)\.set_window_geometry\((\d+), (\d+), (\d+), (\d+)\)", line):
            if found.group(1) in by_surface:
                by_surface[found.group(1)]["geometries"].append(tuple(int(v) for v in found.groups()[1:]))
    return made


def test_message_is_a_child_over_the_main_window_without_minimise_or_maximise(program, workdir):
    _, nested, env = next((n, c, e) for n, _, c, e in compositors(workdir) if n == "Weston")
    with Session("Weston", workdir, program) as session:
        display = session.start_x()
        session.start_compositor([part.format(display=display) for part in nested], env, "compositor.log")
        session.x("xdotool", "windowfocus", session.output)
        session.launch()
        session.ready()
        left, top = session.origin
        width, height = DESIGN

        hour, minute = clock(session)
        answer(session, hour % 12 + 1, minute, "Return")
        message(session)

        made = toplevels(session.log)
        main = next(r for r in made if r["largest"] == DESIGN)
        box = made[-1]
        check(box is not main and box["parent"] == main["id"],
              f"Weston: the message is made a child of the main window (its parent: {box['parent']}, "
              f"the main window: {main['id']})")
        geometry = wait_until("the message's window geometry", lambda: toplevels(session.log)[-1]["geometries"])[-1]
        check(geometry == (0, 0) + box["largest"],
              f"Weston: the message has no caption bar of Qt's, with its minimise and maximise buttons: its window "
              f"is its own {box['largest'][0]} x {box['largest'][1]} (it gave {geometry})")

        def face():
            faces = [b for b in session.patches(session.screenshot("message.png"), MESSAGE_GREY, thinnest=7)
                     if b[1] > 60]
            return faces and faces[0]

        face_width, face_height, face_left, face_top = wait_until("the message on the screen", face, timeout=30)
        middle = (face_left + face_width / 2, face_top + face_height / 2)
        check(left <= middle[0] <= left + width and top <= middle[1] <= top + height,
              f"Weston: the message opens over the main window (its middle at {middle}, the window at "
              f"{left},{top} {width} x {height}), not at the screen's top-left")
        dismiss(session)
        check(session.app.poll() is None, "Weston: the program runs on once the message has gone")

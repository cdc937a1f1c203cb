#!/usr/bin/env python3
"""What a screen reader is told of the real Tavimo: its controls' names and roles, where Tab
takes the focus, the sound switch pressed through its action, and the message after a wrong answer.

Reads the program through AT-SPI, as Orca does, on a session bus of its own.
usage: dbus-run-session -- python3 screenreader_test.py PATH_TO_TAVIMO
"""
import os
import sys

import pyatspi

from desktop import Desktop, check, read_clock, run_test, wait_until


def descendants(node):
    """The node and everything under it, depth first."""
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from descendants(child)


def application(pid):
    """The program's accessible application, once it has joined the accessibility bus."""
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that has just left the bus
            continue
    return None


def top_level(app, name):
    """The program's showing window with the name, whatever role it has."""
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is not None and window.name == name and window.getState().contains(pyatspi.STATE_SHOWING):
            return window
    return None


def find(app, role, name=None):
    """The first showing object with the role (and the name, when given), or None."""
    for node in descendants(app):
        if node.getRole() == role and (name is None or node.name == name) \
                and node.getState().contains(pyatspi.STATE_SHOWING):
            return node
    return None


def focused(app):
    for node in descendants(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def texts_under(node):
    """Every name, description and text the node and those under it give a reader."""
    found = []
    for part in descendants(node):
        found += [part.name, part.description]
        try:
            text = part.queryText()
            found.append(text.getText(0, text.characterCount))
        except NotImplementedError:
            pass
    return [text for text in found if text]


def read(program, workdir):
    with Desktop() as desk:
        env = dict(desk.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        app_process = desk.start([program], cwd=os.path.dirname(program), env=env)
        main_window = desk.main_window()
        app = wait_until("the program on the accessibility bus", lambda: application(app_process.pid))
        frame = wait_until("the main window on the accessibility bus",
                           lambda: top_level(app, "Tavimo"))
        check(frame.getRole() == pyatspi.ROLE_FRAME,
              f"the main window is a frame named for the program (a {pyatspi.Role(frame.getRole())!s})")

        # Names and roles, as a reader says them.
        for role, name, what in ((pyatspi.ROLE_IMAGE, "The clock", "the clock is a picture"),
                                 (pyatspi.ROLE_TEXT, "Hour", "the hour box"),
                                 (pyatspi.ROLE_TEXT, "Minutes", "the minute box"),
                                 (pyatspi.ROLE_PUSH_BUTTON, "Submit", "the submit button"),
                                 (pyatspi.ROLE_PUSH_BUTTON, "Turn Sound Off", "the sound switch is a button")):
            check(find(frame, role, name) is not None, f"{what}: a {pyatspi.Role(role)!s} named {name!r}")
        clock = find(frame, pyatspi.ROLE_IMAGE, "The clock")
        window_at = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        extents = clock.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        place = (extents.x - window_at.x, extents.y - window_at.y, extents.width, extents.height)
        check(place == (50, 50, 451, 451), f"the clock's picture covers the painted clock: {place}")
        switch = find(frame, pyatspi.ROLE_PUSH_BUTTON, "Turn Sound Off")
        check("Ctrl+M" in switch.description, f"the switch's description names its shortcut: {switch.description!r}")

        # Tab goes round the answer controls, from the hour box where the window opens.
        desk.focus(main_window)
        order = [wait_until("the focus in the window", lambda: focused(frame)).name]
        for _ in range(3):
            before = order[-1]
            desk.key("Tab")
            order.append(wait_until("the focus to move on",
                                    lambda: (lambda node: node and node.name != before and node)(focused(frame))).name)
        check(order == ["Hour", "Minutes", "Submit", "Hour"], f"the focus goes Hour, Minutes, Submit and back: {order}")

        # The switch's press action switches the sounds; its caption, its name, says so.
        actions = switch.queryAction()
        names = [actions.getName(index) for index in range(actions.nActions)]
        check("Press" in names, f"the switch offers a press action: {names}")
        actions.doAction(names.index("Press"))
        wait_until("the switch's new name", lambda: switch.name == "Turn Sound On")
        print("ok:", "pressed, the switch is named Turn Sound On")
        actions.doAction(names.index("Press"))
        wait_until("the switch's name back", lambda: switch.name == "Turn Sound Off")
        print("ok:", "pressed again, Turn Sound Off")

        # A wrong answer: the message is an alert, and its text is read.
        hour, minute = read_clock(desk.painted_clock(main_window, os.path.join(workdir, "clock.png")))
        desk.answer(main_window, hour % 12 + 1, minute)
        alert = wait_until("the message on the accessibility bus", lambda: find(app, pyatspi.ROLE_ALERT))
        reveal = f"The Time Is: {hour} : {minute:02d}"
        said = wait_until("the message's text", lambda: [t for t in texts_under(alert) if reveal in t])
        print("ok:", f"the wrong answer's message is an alert that reads {said[0]!r}")
        check(alert.name == "Tavimo", f"the alert is named for the program: {alert.name!r}")
        desk.key("Return")
        wait_until("the message to close", lambda: find(app, pyatspi.ROLE_ALERT) is None)
        check(app_process.poll() is None, "the program is still running")


def main():
    program = os.path.abspath(sys.argv[1])
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("FAIL: no session bus; run this under dbus-run-session")
        return 1
    return run_test("screenreader", lambda workdir: read(program, workdir))


if __name__ == "__main__":
    sys.exit(main())

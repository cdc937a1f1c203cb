#!/usr/bin/env python3
"""What a screen reader is told of the real Tavimo: its controls' names and roles, where Tab
takes the focus, the sound switch pressed through its action, and the message after a wrong answer.

Reads the program through AT-SPI, as Orca does, on a session bus of its own, with Debian's Python
(pyatspi is Debian's):

    dbus-run-session -- /usr/bin/python3 -m pytest -p no:cacheprovider tests/e2e/screenreader_test.py \
        --program PATH_TO_TAVIMO
"""
import os

import pyatspi
import pytest

from desktop import Desktop, Running, check, read_clock, wait_until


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


class Reader:
    """The running program and what a screen reader finds of it."""

    def __init__(self, running):
        self.running, self.desk = running, running.desk

    def ready(self):
        self.running.ready()
        self.app = wait_until("the program on the accessibility bus", lambda: application(self.running.app.pid))
        self.frame = wait_until("the main window on the accessibility bus", lambda: top_level(self.app, "Tavimo"))
        return self

    def screen_artifact(self, path):
        self.running.screen_artifact(path)


@pytest.fixture(scope="module")
def running(program):
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        pytest.fail("no session bus: run these tests under dbus-run-session")
    with Desktop() as desk:
        env = dict(desk.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        yield Running(desk, [program], cwd=os.path.dirname(program), env=env)


@pytest.fixture
def reader(running):
    return Reader(running).ready()


def test_window_and_controls_have_names_and_roles(reader):
    check(reader.frame.getRole() == pyatspi.ROLE_FRAME,
          f"the main window is a frame named for the program (a {pyatspi.Role(reader.frame.getRole())!s})")
    for role, name, what in ((pyatspi.ROLE_IMAGE, "The clock", "the clock is a picture"),
                             (pyatspi.ROLE_TEXT, "Hour", "the hour box"),
                             (pyatspi.ROLE_TEXT, "Minutes", "the minute box"),
                             (pyatspi.ROLE_PUSH_BUTTON, "Submit", "the submit button"),
                             (pyatspi.ROLE_PUSH_BUTTON, "Turn Sound Off", "the sound switch is a button")):
        check(find(reader.frame, role, name) is not None, f"{what}: a {pyatspi.Role(role)!s} named {name!r}")
    clock = find(reader.frame, pyatspi.ROLE_IMAGE, "The clock")
    window_at = reader.frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    extents = clock.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    place = (extents.x - window_at.x, extents.y - window_at.y, extents.width, extents.height)
    check(place == (50, 50, 451, 451), f"the clock's picture covers the painted clock: {place}")
    switch = find(reader.frame, pyatspi.ROLE_PUSH_BUTTON, "Turn Sound Off")
    check("Ctrl+M" in switch.description, f"the switch's description names its shortcut: {switch.description!r}")


def test_tab_goes_round_the_answer_controls(reader):
    reader.desk.focus(reader.running.window)
    order = [wait_until("the focus in the window", lambda: focused(reader.frame)).name]
    for _ in range(3):
        before = order[-1]
        reader.desk.key("Tab")
        order.append(wait_until("the focus to move on",
                                lambda: (lambda node: node and node.name != before and node)(focused(reader.frame))).name)
    check(order == ["Hour", "Minutes", "Submit", "Hour"], f"the focus goes Hour, Minutes, Submit and back: {order}")


def test_sound_switch_is_pressed_through_its_action(reader):
    switch = find(reader.frame, pyatspi.ROLE_PUSH_BUTTON, "Turn Sound Off")
    actions = switch.queryAction()
    names = [actions.getName(index) for index in range(actions.nActions)]
    check("Press" in names, f"the switch offers a press action: {names}")
    actions.doAction(names.index("Press"))
    wait_until("the switch's new name", lambda: switch.name == "Turn Sound On")
    print("ok: pressed, the switch is named Turn Sound On")
    actions.doAction(names.index("Press"))
    wait_until("the switch's name back", lambda: switch.name == "Turn Sound Off")
    print("ok: pressed again, Turn Sound Off")


def test_wrong_answer_message_is_an_alert_with_its_text(reader, workdir):
    window = reader.running.window
    hour, minute = read_clock(reader.desk.painted_clock(window, os.path.join(workdir, "clock.png")))
    reader.desk.answer(window, hour % 12 + 1, minute)
    alert = wait_until("the message on the accessibility bus", lambda: find(reader.app, pyatspi.ROLE_ALERT))
    reveal = f"The Time Is: {hour} : {minute:02d}"
    said = wait_until("the message's text", lambda: [t for t in texts_under(alert) if reveal in t])
    print("ok:", f"the wrong answer's message is an alert that reads {said[0]!r}")
    check(alert.name == "Tavimo", f"the alert is named for the program: {alert.name!r}")
    reader.desk.key("Return")
    wait_until("the message to close", lambda: find(reader.app, pyatspi.ROLE_ALERT) is None)
    check(reader.running.app.poll() is None, "the program is still running")

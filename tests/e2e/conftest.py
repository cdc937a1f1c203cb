"""What the end-to-end tests share: the program under test, a folder of their own, and what the
screen showed when a test failed.

    python3 -m pytest -p no:cacheprovider tests/e2e --program build/src/app/Tavimo
"""
import os
import re
import shutil
import tempfile

import pytest

from desktop import Desktop, Running
from soundserver import SoundServer


def pytest_addoption(parser):
    parser.addoption("--program", default=os.environ.get("TAVIMO_PROGRAM"),
                     help="the Tavimo program to test (default: $TAVIMO_PROGRAM)")
    parser.addoption("--desktop-entry", default=os.environ.get("TAVIMO_DESKTOP_ENTRY"),
                     help="the desktop entry template, packaging/linux/org.tavimo.Tavimo.desktop.in "
                          "(default: $TAVIMO_DESKTOP_ENTRY, else the one beside these tests)")


@pytest.fixture(scope="session")
def program(pytestconfig):
    path = pytestconfig.getoption("--program")
    if not path:
        raise pytest.UsageError("give the program to test: --program PATH or TAVIMO_PROGRAM=PATH")
    return os.path.abspath(path)


@pytest.fixture(scope="session")
def desktop_entry(pytestconfig):
    return pytestconfig.getoption("--desktop-entry") or os.path.join(
        os.path.dirname(__file__), "..", "..", "packaging", "linux", "org.tavimo.Tavimo.desktop.in")


def new_folder(name):
    # Short, under /tmp: a sound server's socket lives in it, and a socket's path is limited.
    return tempfile.mkdtemp(prefix=f"tavimo-{re.sub(r'[^A-Za-z0-9]+', '-', name)[:20]}-")


@pytest.fixture
def workdir(request):
    folder = new_folder(request.node.name)
    yield folder
    shutil.rmtree(folder, ignore_errors=True)


@pytest.fixture(scope="module")
def module_workdir(request):
    folder = new_folder(request.module.__name__)
    yield folder
    shutil.rmtree(folder, ignore_errors=True)


@pytest.fixture(scope="module")
def sound(module_workdir):
    """A PulseAudio server of the tests' own, which records what it plays."""
    server = SoundServer(module_workdir)
    server.start()
    yield server
    server.stop()


@pytest.fixture(scope="module")
def running(sound, program):
    """The program on a desktop of its own, its shipped cues played through the tests' sound
    server; a file whose scenarios need another desktop or no sound server defines its own."""
    with Desktop() as desk:
        yield Running(desk, [program], cwd=os.path.dirname(program), env=dict(desk.env, PULSE_SERVER=sound.address))


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    """A failed test leaves a screenshot of its screen where E2E_ARTIFACTS points, named after it.
    This runs before the test's fixtures are torn down, so the screen is still the failing one's."""
    report = (yield).get_result()
    folder = os.environ.get("E2E_ARTIFACTS")
    if not folder or report.when != "call" or not report.failed:
        return
    name = "tavimo-failed-" + re.sub(r"[^A-Za-z0-9_.-]+", "-", item.nodeid.replace("::", "-")).strip("-")
    for value in getattr(item, "funcargs", {}).values():
        shoot = getattr(value, "screen_artifact", None)
        if callable(shoot):
            try:
                shoot(os.path.join(folder, name + ".png"))
            except Exception as error:  # a screen that cannot be shot must not hide the failure
                report.sections.append(("screenshot", f"no screenshot: {error}"))
            return

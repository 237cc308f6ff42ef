"""Shared set-up of the module tests.

The tests import the module from a build directory: LW_BUILD_DIR (as
scripts/test.sh sets it), else <repo>/build. The module is in <build>/python
with SWIG's class file loadweaver.py; the test-support module _lwtest is in
<build>/python/testsupport.

A module call holds the interpreter lock while it runs, so a Python-level
time-out could never fire during a hang: every test arms faulthandler's
watchdog, which dumps the stacks and ends the run instead.

Tests that need a fresh process (destroying the root, exit behaviour, an
interpreter without the class layer) run a child interpreter through
`childprocess.run_python`.

Tests against a traffic server use the emulated one (tools/emulator): the
fixture `emulator` hands each test the test process's emulator on 127.0.0.1
in the state of a new process (a complete reset: store, journal, scripts,
handshake list, configuration, clock, identifiers, connections); a test
marked `own_emulator` gets a process of its own. `server` adds it to the
root, and every server a test added is removed when the test ends.

The suites run across all cores (pytest-xdist, one emulator per worker);
tests marked `serial` run afterwards, alone. No test waits on real time
where a clock can be advanced: the emulator's clock moves with
`emulator.advance(...)`.
"""

import faulthandler
import sys

import pytest

from buildpaths import EMULATOR_DIR, MODULE_DIR, SUPPORT_DIR

for path in (EMULATOR_DIR, SUPPORT_DIR, MODULE_DIR):
    if path not in sys.path:
        sys.path.insert(0, path)

from lwemu import fixture as lwemu_fixture  # noqa: E402
from lwemu.fixture import emulator, emulator_pool, second_emulator  # noqa: E402,F401  (the fixtures)

WATCHDOG_SECONDS = 120


def pytest_configure(config):
    lwemu_fixture.pytest_configure(config)
    config.addinivalue_line(
        "markers", "serial: must not share the machine with other tests (fork stress, "
        "resource counts); scripts/test.sh runs these after the others, one at a time")


@pytest.fixture(autouse=True)
def watchdog():
    faulthandler.dump_traceback_later(WATCHDOG_SECONDS, exit=True)
    yield
    faulthandler.cancel_dump_traceback_later()


@pytest.fixture(scope="session")
def lw():
    import loadweaver

    return loadweaver


@pytest.fixture(scope="session")
def raw():
    """The extension module itself, for the module functions by name."""
    import _loadweaver

    return _loadweaver


@pytest.fixture(scope="session")
def lwtest(lw):
    """The test-support module (imported after the class layer, so the
    classes it raises are the module's). The build makes it with the tests;
    a build without it fails these tests rather than skipping them.

    The test process closes its connections without the close's time
    bounds: the emulated servers answer every request, and on a loaded
    machine a slow answer must not cost the frames the server had not read
    yet."""
    import lwtest

    lwtest.UnboundedCloseSet(True)
    return lwtest


@pytest.fixture
def root(lw):
    """The root; servers the test added are removed afterwards."""
    root = lw.LW()
    yield root
    root.ServerRemoveAll()
    root.RendoraRemoveAll()


@pytest.fixture
def server(root, emulator):
    """The emulated server, added with its default equipment."""
    return root.ServerAdd("127.0.0.1", emulator.port)


@pytest.fixture
def port(server):
    """A port of the emulated server (a test file may set up its own)."""
    return server.PortCreate("trunk-1-2")


from lwemu.fixture import relay_emulator, relay_emulator_pool  # noqa: E402,F401  (the relay fixtures)


@pytest.fixture
def relay(root, relay_emulator):
    """The emulated relay server, added with its default devices (the root
    fixture removes every relay a test added)."""
    return root.RendoraAdd("127.0.0.1", relay_emulator.port)


@pytest.fixture(autouse=True)
def no_kept_argument_left(lwtest):
    """Between calls the module keeps no argument for its pre-call checks: a
    record left behind would point into a function that has returned."""
    yield
    assert lwtest.KeptArgumentsCount() == 0

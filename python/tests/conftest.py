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
`run_python`.
"""

import faulthandler
import os
import subprocess
import sys
import textwrap

import pytest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD_DIR = os.environ.get("LW_BUILD_DIR") or os.path.join(REPO, "build")
MODULE_DIR = os.path.join(BUILD_DIR, "python")
SUPPORT_DIR = os.path.join(MODULE_DIR, "testsupport")

for path in (SUPPORT_DIR, MODULE_DIR):
    if path not in sys.path:
        sys.path.insert(0, path)

WATCHDOG_SECONDS = 120
CHILD_TIMEOUT_SECONDS = 60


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
    classes it raises are the module's)."""
    import lwtest

    return lwtest


def run_python(code, check=True):
    """Runs `code` in a child interpreter that finds the module; returns the
    completed process (stdout and stderr as text)."""
    env = dict(os.environ)
    env["PYTHONPATH"] = os.pathsep.join([MODULE_DIR, SUPPORT_DIR] + [p for p in [env.get("PYTHONPATH")] if p])
    env["PYTHONFAULTHANDLER"] = "1"
    proc = subprocess.run(
        [sys.executable, "-c", textwrap.dedent(code)],
        env=env,
        capture_output=True,
        text=True,
        timeout=CHILD_TIMEOUT_SECONDS,
    )
    if check:
        assert proc.returncode == 0, "child failed (%d):\n%s\n%s" % (proc.returncode, proc.stdout, proc.stderr)
    return proc

"""A child interpreter for the tests that need a fresh process."""

import os
import subprocess
import sys
import textwrap

from buildpaths import MODULE_DIR, SUPPORT_DIR

CHILD_TIMEOUT_SECONDS = 60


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

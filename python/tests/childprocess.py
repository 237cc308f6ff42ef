"""A child interpreter for the tests that need a fresh process."""

import os
import subprocess
import sys
import textwrap

from buildpaths import MODULE_DIR, SUPPORT_DIR

CHILD_TIMEOUT_SECONDS = 60


# For a child that needs freed memory to be handed out again at once (a
# test of address reuse): under AddressSanitizer, freed blocks are otherwise
# held back in quarantine. Without the sanitizer the options are unread.
NO_QUARANTINE = {"ASAN_OPTIONS": "quarantine_size_mb=0:thread_local_quarantine_size_kb=0"}


def run_python(code, check=True, env_extra=None):
    """Runs `code` in a child interpreter that finds the module; returns the
    completed process (stdout and stderr as text). `env_extra` options are
    appended to the child's ASAN_OPTIONS-style variables (":"-separated)."""
    env = dict(os.environ)
    for name, value in (env_extra or {}).items():
        env[name] = ":".join(v for v in (env.get(name), value) if v)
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

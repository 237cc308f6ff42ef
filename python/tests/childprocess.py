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


def _environment(env_extra):
    env = dict(os.environ)
    for name, value in (env_extra or {}).items():
        env[name] = ":".join(v for v in (env.get(name), value) if v)
    env["PYTHONPATH"] = os.pathsep.join([MODULE_DIR, SUPPORT_DIR] + [p for p in [env.get("PYTHONPATH")] if p])
    env["PYTHONFAULTHANDLER"] = "1"
    return env


def run_python(code, check=True, env_extra=None, timeout=CHILD_TIMEOUT_SECONDS):
    """Runs `code` in a child interpreter that finds the module; returns the
    completed process (stdout and stderr as text). `env_extra` options are
    appended to the child's ASAN_OPTIONS-style variables (":"-separated).
    A child still running after `timeout` seconds raises
    subprocess.TimeoutExpired (after it was killed)."""
    proc = subprocess.run(
        [sys.executable, "-c", textwrap.dedent(code)],
        env=_environment(env_extra),
        capture_output=True,
        text=True,
        timeout=timeout,
    )
    if check:
        assert proc.returncode == 0, "child failed (%d):\n%s\n%s" % (proc.returncode, proc.stdout, proc.stderr)
    return proc


class SteppedChild:
    """A child interpreter running `code` that the test steps through: the
    child prints a line when it gets somewhere (`expect`) and reads one from
    its standard input to go on (`go`); `finish` collects the rest. A child
    that does not finish within `timeout` seconds is killed and fails the
    test: that is how a hang shows."""

    def __init__(self, code, env_extra=None):
        self.proc = subprocess.Popen(
            [sys.executable, "-c", textwrap.dedent(code)],
            env=_environment(env_extra),
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            text=True,
            bufsize=1,
        )

    def expect(self, text):
        line = self.proc.stdout.readline().rstrip("\n")
        if line != text:
            self.proc.kill()
            out, err = self.proc.communicate()
            raise AssertionError("child printed %r, not %r:\n%s\n%s" % (line, text, out, err))

    def go(self):
        self.proc.stdin.write("\n")
        self.proc.stdin.flush()

    def finish(self, timeout):
        """The child's remaining output lines; asserts a clean exit."""
        try:
            out, err = self.proc.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            out, err = self.proc.communicate()
            raise AssertionError("child hung (killed after %g s):\n%s\n%s" % (timeout, out, err)) from None
        assert self.proc.returncode == 0, "child failed (%d):\n%s\n%s" % (self.proc.returncode, out, err)
        assert err == "", err
        return out.splitlines()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.communicate()

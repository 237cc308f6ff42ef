"""Waiting on the library's own background threads (a tunnel's relay, a
packet dump's download). They run on real time, not on the emulated
server's clock. The requests they send are waited for through the
emulator's own wait on its journal (`emulator.wait_requests`); what else
they leave behind (a log record, a status) a test polls here."""

import time

DEADLINE_SECONDS = 20.0
POLL_SECONDS = 0.005


def until(condition, what):
    """Polls `condition` until it holds; fails, naming `what`, only when the
    background work hangs."""
    end = time.monotonic() + DEADLINE_SECONDS
    while not condition():
        assert time.monotonic() < end, "the %s did not get there" % what
        time.sleep(POLL_SECONDS)

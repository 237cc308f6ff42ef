"""The emulated server's clock: nanoseconds since the last reset.

It follows real time (the monotonic clock) until a test takes it over: the
first `advance` freezes it at its current reading and moves it forward by
the given amount; from then on it moves only when a test advances it, until
`follow_real_time` or the next reset. Frozen, everything that depends on it
(the streams' sending above all) is deterministic.

Belongs to the event-loop thread, like the rest of the emulation.
"""

import time


class Clock:
    def __init__(self):
        self.reset()

    def reset(self):
        self._base = time.monotonic_ns()
        self._epoch = time.time_ns()  # wall-clock reading at the reset
        self._frozen = None

    @property
    def manual(self):
        return self._frozen is not None

    def now(self):
        """Nanoseconds since the reset."""
        if self._frozen is not None:
            return self._frozen
        return time.monotonic_ns() - self._base

    def wall(self):
        """Nanoseconds since the epoch, on this clock."""
        return self._epoch + self.now()

    def advance(self, nanoseconds):
        if not isinstance(nanoseconds, int) or isinstance(nanoseconds, bool) or nanoseconds < 0:
            raise ValueError('the clock advances by a non-negative number of nanoseconds')
        self._frozen = self.now() + nanoseconds
        return self._frozen

    def follow_real_time(self):
        """Runs on from the current reading, at the pace of real time."""
        if self._frozen is not None:
            self._base = time.monotonic_ns() - self._frozen
            self._frozen = None
        return self.now()

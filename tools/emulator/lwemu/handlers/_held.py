"""Replies held on the emulated clock: a command that takes time on the
server answers once the clock has passed its end.

`until(ctx, end, finish)` answers `finish()` at once when the clock already
stands at or past `end`; otherwise it returns a coroutine that answers it
later: on the real clock (before a test's first `advance`) after sleeping
the rest, on the manual clock when an `advance` passes `end`. The waiting
replies belong to the emulation and go with a reset.
"""

import asyncio

from . import _traffic


def until(ctx, end, finish):
    emulation = ctx.emulation
    if emulation.clock.now() >= end:
        return finish()

    async def held():
        while emulation.clock.now() < end:
            if emulation.clock.manual:
                waiter = asyncio.get_running_loop().create_future()
                _waiters(emulation).append((end, waiter))
                await waiter
            else:
                await asyncio.sleep((end - emulation.clock.now()) / 1e9)
        return finish()
    return held()


def _waiters(emulation):
    if not hasattr(emulation, 'held_waiters'):
        emulation.held_waiters = []
    return emulation.held_waiters


def _wake(emulation, now):
    """Settle hook: lets the held replies whose end the clock has passed
    answer."""
    waiters = _waiters(emulation)
    emulation.held_waiters = [(end, w) for end, w in waiters if end > now and not w.done()]
    for end, waiter in waiters:
        if end <= now and not waiter.done():
            waiter.set_result(None)


def _on_reset(emulation):
    emulation.held_waiters = []


def register(registry):
    """Called by every area that holds replies; idempotent."""
    if _on_reset not in registry.reset_hooks:
        registry.on_reset(_on_reset)
    if _wake not in _traffic.SETTLE_HOOKS:
        _traffic.SETTLE_HOOKS.append(_wake)

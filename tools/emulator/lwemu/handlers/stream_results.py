"""Transmit results of streams and frames: counter snapshots, sample
histories, the frame-size modifier's result, the stream's runtime status and
the sampling settings. What they report is counted by `_results.py` from
the sending model (`_traffic.py`).

Reads, each [id] of the object named, each with its batched form
"<name>/Batch" [id array] answering a LIST of the records, one per id in
order (`lwemu.batch`), listed in the handshake:

| command | id of | reply record |
|---|---|---|
| Stream.GetCounters | stream | LIST[INT64 time stamp, counter map] |
| Frame.GetCumulativeSnapshot | frame | LIST[INT64 time stamp, counter map] |
| Frame.GetFrameSizeModifierResult | frame | LIST[INT64 time stamp, counter map, LIST[INT32 sizes, INT64 frames per size]]; a frame without size setting: InvalidConfig |
| Stream.GetHistoryCounters, Frame.GetHistoryCounters | stream, frame | LIST[INT64 time stamp, LIST of interval counter maps, LIST of cumulative counter maps] |
| Stream.GetRuntimeStatus | stream | LIST[INT64 time stamp, LIST[INT32 ids 1, 100, 101, INT32 values]] |

A counter map is LIST[INT32 ids, INT64 values] (the counters and their
order: `_results.py`). Time stamps are wall clock ns on the emulator's clock.
A snapshot reports the counters since the object's creation or its clear
command; the frame-size modifier's result those since the frame's size
setting was made (or the frame cleared), with the frames sent per size. A
history read answers the samples closed since the last read (at most the
buffer length less one, the newest) and the running one, last in each
list; the closed ones leave the buffer. The runtime status: id 1 is 2 while
the stream runs (from its start command until it stops or has sent its
count), else 1; the error status (100) and source (101) are 0 unless a
result script says otherwise.

Sampling settings, each for "Stream." and "Frame.":

| command | arguments after the id | reply; refusals |
|---|---|---|
| GetIntervalDuration | | INT64 ns (the 'sampling' entry's `interval`, 1 s) |
| SetIntervalDuration | INT64 ns | none; -1: back to the default; outside `interval_range`: InvalidConfig. The buffer empties and a new interval starts |
| GetIntervalBufferLength | | INT64 samples (`buffer`, 10) |
| SetIntervalBufferLength | INT64 samples | none; -1: back to the default; outside `buffer_range`: InvalidConfig. The oldest samples beyond the new length leave the buffer |

Control channel (lwemu.fixture: `result_script`, `clear_result_scripts`,
`read_script`, `clear_read_scripts`): the records of one object replaced or
edited (`_results.py`), the batched replies shortened, lengthened or held
(`lwemu.batch`).
"""

from .. import codec
from ..codec import I64
from ..errors import ServerError
from . import _results

READS = (
    ('Stream.GetCounters', 'Stream', 'snapshot', _results.snapshot),
    ('Frame.GetCumulativeSnapshot', 'Frame', 'snapshot', _results.snapshot),
    ('Frame.GetFrameSizeModifierResult', 'Frame', 'size_modifier', _results.size_modifier),
    ('Stream.GetHistoryCounters', 'Stream', 'history', _results.history),
    ('Frame.GetHistoryCounters', 'Frame', 'history', _results.history),
    ('Stream.GetRuntimeStatus', 'Stream', 'status', _results.runtime_status),
)

# Wire name part, results key, bounds in the 'sampling' entry, what.
SETTINGS = (
    ('IntervalDuration', 'interval', 'interval_range', 'sampling interval'),
    ('IntervalBufferLength', 'buffer', 'buffer_range', 'sampling buffer length'),
)


def _results_of(ctx, args, cls):
    obj = ctx.store.get(codec.read_id(codec.arg(args, 0, 'identifier')), cls)
    return _results.results_of(ctx.emulation, obj)


def _getter(cls, key):
    return lambda ctx, args: I64(getattr(_results_of(ctx, args, cls), key))


def _setter(cls, key, bounds, what):
    def handler(ctx, args):
        r = _results_of(ctx, args, cls)
        value = codec.read_int64(codec.arg(args, 1, what), what)
        settings = ctx.config['sampling']
        if value == -1:
            value = settings[key]
        low, high = settings[bounds]
        if not low <= value <= high:
            raise ServerError('InvalidConfig', '%s %d outside %d..%d' % (what, value, low, high))
        setattr(r, key, value)
        if key == 'interval':
            _results.restart_sampling(ctx.emulation, r)
        else:
            _results.trim(r)
    return handler


def register(registry):
    _results.register_common(registry)
    for command, cls, kind, build in READS:
        registry.read_command(command, _results.reader(command, cls, kind, build))
    for cls in ('Stream', 'Frame'):
        for name, key, bounds, what in SETTINGS:
            registry.command('%s.Get%s' % (cls, name), _getter(cls, key))
            registry.command('%s.Set%s' % (cls, name), _setter(cls, key, bounds, what))

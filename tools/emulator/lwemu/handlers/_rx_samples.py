"""Results of the out-of-sequence analysers and the latency trackers: their
counter snapshots and sample histories, taken from the receiving model
(`_receive.py`) on the emulator's clock, and their sampling settings.

Not an area of its own (the leading underscore keeps `load_all` away):
`out_of_sequence_results.py` and `latency_distribution_results.py` serve
the commands built on it.

Sampling. Every analyser samples from its creation at a fixed interval (the
'sampling' entry of `_results.py`: interval 1 s, buffer 10 samples); samples
close at start + k * interval whether frames arrived or not. At every settle
of the sending model the boundaries passed since the last one close their
samples, with the counts the analyser had at that last settle (a frame that
arrives between the last look and a boundary counts in the next sample). A
closed sample holds the cumulative counts and the interval's: the additive
counts (packets, bytes, invalid, out of sequence, missing, below and above
the range, and every bucket) as the difference to the previous sample; the
others (time stamps and sizes of the first and last frame, latency minimum,
average, maximum and jitter, the biggest gap) as the cumulative values when
the interval counted packets, else left out. When one closes and the buffer
is full, the oldest leaves it. A clear ("OutOfSequence.ClearCounters",
"Latency.Tracker.Reset") empties the buffer and starts the counts from 0; a
new tracker range starts the bucket, below and above counts from 0.

Counter maps (LIST[INT32 ids, INT64 values]), in id order, a counter left
out while the model has no value for it (no frame yet):

| area | ids |
|---|---|
| OutOfSequence | 100 PacketCount, 110 ByteCount, 120 Timestamp, 130, 140 TimestampFirst, TimestampLast (wall clock ns), 150, 160 FramesizeMinimum, FramesizeMaximum, 170 OutOfSequenceCount, 180 InvalidSequenceCount, 190 IntervalDuration, 200 MissingPacketCount, 210 BiggestSequenceGap |
| Latency.Tracker | 100 to 160 as above, 170 MinimumLatency, 180 AverageLatency, 190 MaximumLatency, 200 Jitter, 220 RangeMinimum, 230 RangeMaximum, 240 BucketWidth, 250 BucketCount, 260 PacketCountInvalid, 270 PacketCountBelowMinimum, 280 PacketCountAboveMaximum, 290 IntervalDuration |

Time stamp (120): the read's wall clock for a snapshot, the interval's end
for a sample (the running one too). A history read answers the closed
samples (they leave the buffer) and the running one, last in each list.
"""

import weakref

from .. import codec
from ..codec import I64
from ..errors import ServerError
from . import _receive, _results, _traffic

CLASSES = ('OutOfSequence', 'LatencyTracker')

IDS = {
    'OutOfSequence': (
        (100, 'PacketCount'), (110, 'ByteCount'), (120, 'Timestamp'), (130, 'TimestampFirst'),
        (140, 'TimestampLast'), (150, 'FramesizeMinimum'), (160, 'FramesizeMaximum'),
        (170, 'OutOfSequenceCount'), (180, 'InvalidSequenceCount'), (190, 'IntervalDuration'),
        (200, 'MissingPacketCount'), (210, 'BiggestSequenceGap')),
    'LatencyTracker': (
        (100, 'PacketCount'), (110, 'ByteCount'), (120, 'Timestamp'), (130, 'TimestampFirst'),
        (140, 'TimestampLast'), (150, 'FramesizeMinimum'), (160, 'FramesizeMaximum'),
        (170, 'MinimumLatency'), (180, 'AverageLatency'), (190, 'MaximumLatency'), (200, 'Jitter'),
        (220, 'RangeMinimum'), (230, 'RangeMaximum'), (240, 'BucketWidth'), (250, 'BucketCount'),
        (260, 'PacketCountInvalid'), (270, 'PacketCountBelowMinimum'),
        (280, 'PacketCountAboveMaximum'), (290, 'IntervalDuration')),
}
ADDITIVE = ('PacketCount', 'ByteCount', 'PacketCountInvalid', 'InvalidSequenceCount',
            'OutOfSequenceCount', 'MissingPacketCount', 'PacketCountBelowMinimum',
            'PacketCountAboveMaximum')
WALL = ('TimestampFirst', 'TimestampLast')
SETTINGS = ('RangeMinimum', 'RangeMaximum', 'BucketWidth', 'BucketCount')
BUCKET_RESTART = ('PacketCountBelowMinimum', 'PacketCountAboveMaximum')

_LAST = weakref.WeakKeyDictionary()  # store -> clock reading of the last settle


class Sampling:
    """What the server keeps of one analyser's results; handler-private,
    so not in `objects()`."""

    __slots__ = ('interval', 'buffer', 'start', 'closed', 'previous', 'clears', 'range')

    def __init__(self, emulation, analyser, start):
        settings = emulation.config['sampling']
        self.interval = settings['interval']
        self.buffer = settings['buffer']
        self.start = start
        self.closed = []     # {'end', 'counts', 'buckets', 'interval', 'interval_buckets'}
        self.previous = ({}, [])  # the counts and buckets the running interval began with
        self.clears = analyser.data['clears']
        self.range = list(analyser.data.get('range', ()))


def sampling_of(emulation, analyser, since=None):
    s = analyser.data.get('rx_sampling')
    if s is None:
        s = analyser.data['rx_sampling'] = Sampling(
            emulation, analyser, emulation.clock.now() if since is None else since)
    return s


def _check_restarts(analyser, s):
    if analyser.data['clears'] != s.clears:
        s.clears = analyser.data['clears']
        s.closed = []
        s.previous = ({}, [])
    current_range = list(analyser.data.get('range', ()))
    if current_range != s.range:
        s.range = current_range
        counts = dict(s.previous[0])
        for name in BUCKET_RESTART:
            counts.pop(name, None)
        s.previous = (counts, [])


def trim(s):
    del s.closed[:max(len(s.closed) - (s.buffer - 1), 0)]


def restart_sampling(emulation, analyser, s):
    """A new interval: the buffer empties, the running interval starts now."""
    s.start = emulation.clock.now()
    s.closed = []
    s.previous = _now(emulation, analyser)


def _now(emulation, analyser):
    counts = _receive.counters(emulation, analyser)
    buckets = _receive.buckets(emulation, analyser) if analyser.cls == 'LatencyTracker' else []
    return counts, buckets


def _difference(now, before):
    counts, buckets = now
    old_counts, old_buckets = before
    interval = {name: value - old_counts.get(name, 0) for name, value in counts.items()
                if name in ADDITIVE}
    if interval.get('PacketCount'):
        interval.update({name: value for name, value in counts.items() if name not in ADDITIVE})
    else:
        interval.update({name: value for name, value in counts.items() if name in SETTINGS})
    interval_buckets = [n - (old_buckets[i] if i < len(old_buckets) else 0)
                        for i, n in enumerate(buckets)]
    return interval, interval_buckets


def sample(emulation, now):
    """The settle hook: closes the samples whose boundaries passed."""
    store = emulation.store
    last = _LAST.get(store, now)
    for analyser in store.objects(CLASSES):
        s = sampling_of(emulation, analyser, since=last)
        _check_restarts(analyser, s)
        k_max = (now - s.start) // s.interval
        if k_max < 1:
            continue
        current = _now(emulation, analyser)
        interval, interval_buckets = _difference(current, s.previous)
        first = True
        for k in range(max(1, k_max - s.buffer), k_max + 1):
            end = s.start + k * s.interval
            s.closed.append({'end': end, 'counts': current[0], 'buckets': current[1],
                             'interval': interval if first else _difference(current, current)[0],
                             'interval_buckets': interval_buckets if first else
                             [0] * len(current[1])})
            first = False
        s.start += k_max * s.interval
        s.previous = current
        trim(s)
    _LAST[store] = now


def _map(emulation, analyser, counts, stamp, interval):
    values = dict(counts, Timestamp=stamp, IntervalDuration=interval)
    for name in WALL:
        if values.get(name) is not None:
            values[name] = _results.wall(emulation, values[name])
    pairs = [(i, values[name]) for i, name in IDS[analyser.cls] if values.get(name) is not None]
    return [p[0] for p in pairs], [p[1] for p in pairs]


def _settled(emulation, analyser):
    _traffic.settle(emulation)
    s = sampling_of(emulation, analyser)
    _check_restarts(analyser, s)
    return s


def snapshot(emulation, analyser):
    s = _settled(emulation, analyser)
    counts, buckets = _now(emulation, analyser)
    stamp = _results.wall(emulation, emulation.clock.now())
    record = {'timestamp': stamp, 'counters': _map(emulation, analyser, counts, stamp, s.interval)}
    if analyser.cls == 'LatencyTracker':
        record['buckets'] = buckets
    return record


def history(emulation, analyser):
    """The closed samples (they leave the buffer) and the running one."""
    s = _settled(emulation, analyser)
    current = _now(emulation, analyser)
    running_interval, running_buckets = _difference(current, s.previous)
    samples = s.closed + [{'end': s.start + s.interval, 'counts': current[0], 'buckets': current[1],
                           'interval': running_interval, 'interval_buckets': running_buckets}]
    s.closed = []
    out = {'timestamp': _results.wall(emulation, emulation.clock.now())}
    for kind, counts, buckets in (('interval', 'interval', 'interval_buckets'),
                                  ('cumulative', 'counts', 'buckets')):
        out[kind] = [_map(emulation, analyser, x[counts], _results.wall(emulation, x['end']), s.interval)
                     for x in samples]
        if analyser.cls == 'LatencyTracker':
            out[kind + '_buckets'] = [x[buckets] for x in samples]
    return out


# -- sampling settings ---------------------------------------------------------

SETTING_COMMANDS = (
    ('IntervalDuration', 'interval', 'interval_range', 'sampling interval'),
    ('IntervalBufferLength', 'buffer', 'buffer_range', 'sampling buffer length'),
)


def _analyser(ctx, args, cls):
    return ctx.store.get(codec.read_id(codec.arg(args, 0, 'analyser')), cls)


def _getter(cls, key):
    def handler(ctx, args):
        analyser = _analyser(ctx, args, cls)
        return I64(getattr(_settled(ctx.emulation, analyser), key))
    return handler


def _setter(cls, key, bounds, what):
    def handler(ctx, args):
        analyser = _analyser(ctx, args, cls)
        value = codec.read_int64(codec.arg(args, 1, what), what)
        settings = ctx.config['sampling']
        if value == -1:
            value = settings[key]
        low, high = settings[bounds]
        if not low <= value <= high:
            raise ServerError('InvalidConfig', '%s %d outside %d..%d' % (what, value, low, high))
        s = _settled(ctx.emulation, analyser)
        setattr(s, key, value)
        if key == 'interval':
            restart_sampling(ctx.emulation, analyser, s)
        else:
            trim(s)
    return handler


def register_area(registry, area, cls, snapshot_kind, history_kind):
    """The reads and the sampling settings of one analyser area."""
    _results.register_common(registry)
    if sample not in _traffic.SETTLE_HOOKS:
        _traffic.SETTLE_HOOKS.append(sample)
    for name, kind, build in (('GetCounters', snapshot_kind, snapshot),
                              ('GetHistoryCounters', history_kind, history)):
        command = '%s.%s' % (area, name)
        registry.read_command(command, _results.reader(command, cls, kind, build))
    for name, key, bounds, what in SETTING_COMMANDS:
        registry.command('%s.Get%s' % (area, name), _getter(cls, key))
        registry.command('%s.Set%s' % (area, name), _setter(cls, key, bounds, what))

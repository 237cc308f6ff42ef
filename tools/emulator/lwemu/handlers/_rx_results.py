"""Results of the receive analysers of the emulated server: what the basic
triggers, the basic latency analysers and the size-distribution triggers
counted (`_receive.py`), as counter snapshots and, for the basic trigger and
the basic latency analyser, sample histories with their sampling settings.

Not an area of its own (the leading underscore keeps `load_all` away):
`trigger_results.py`, `latency_basic_results.py` and
`size_distribution_results.py` serve the commands built on it. The record
kinds, the result scripts and the 'sampling' configuration entry are those
of the transmit results (`_results.py`); the batched forms are `lwemu.batch`'s.

Snapshots report the analyser's counts (`_receive.counters`) at the clock's
reading, under the counter ids of the area, in id order; the latency and
frame-size counters are left out while there is nothing to report, as the
receive model leaves them out. Time stamps are wall clock ns (the
emulator's clock plus its epoch, `_results.wall`).

Sampling (Trigger and Latency.Basic; data 'sampler', a `Sampler`, not shown
by `objects()`): from the analyser's first use (the first frame it counts,
or the first read or setting of its results), its last clear or its last
"SetIntervalDuration", samples close at start + k * interval. A frame
counts in the sample whose interval holds its arrival time (send time plus
the configured latency; the frames of one step of a stream are spread
evenly over its first to last arrival, bytes in proportion). A history read
answers the closed samples not fetched yet (at most buffer - 1, the newest)
and the running one, last in each list; the closed ones leave the buffer.
Cumulative samples count since the creation or clear; a sample's time stamp
(120) is the end of its interval, also for the running one. A clear
("<area>.ClearCounters") empties the buffer and starts a new interval.
"""

import math

from .. import codec
from ..codec import I64
from ..errors import ServerError
from . import _receive, _results, _traffic

# Counter ids by the receive model's names, per analyser class.
IDS = {
    'Trigger': {'PacketCount': 100, 'ByteCount': 110, 'Timestamp': 120, 'TimestampFirst': 130,
                'TimestampLast': 140, 'FramesizeMinimum': 150, 'FramesizeMaximum': 160,
                'IntervalDuration': 170},
    'SizeDistribution': {'PacketCount': 100, 'ByteCount': 110, 'Timestamp': 120, 'TimestampFirst': 130,
                         'TimestampLast': 140, 'FramesizeMinimum': 150, 'FramesizeMaximum': 160,
                         'PacketCountBelowMinimum': 170, 'PacketCountAboveMaximum': 180},
    'LatencyBasic': {'PacketCount': 100, 'ByteCount': 110, 'Timestamp': 120, 'TimestampFirst': 130,
                     'TimestampLast': 140, 'FramesizeMinimum': 150, 'FramesizeMaximum': 160,
                     'MinimumLatency': 170, 'AverageLatency': 180, 'MaximumLatency': 190, 'Jitter': 200,
                     'PacketCountInvalid': 210, 'IntervalDuration': 220},
}
SAMPLED = ('Trigger', 'LatencyBasic')
WALL_KEYS = ('TimestampFirst', 'TimestampLast')


def _pairs(emulation, cls, counts, stamp, interval):
    ids = IDS[cls]
    values = dict(counts)
    for key in WALL_KEYS:
        if values.get(key) is not None:
            values[key] = _results.wall(emulation, values[key])
    values['Timestamp'] = stamp
    if 'IntervalDuration' in ids:
        values['IntervalDuration'] = interval
    pairs = sorted((ids[name], value) for name, value in values.items()
                   if name in ids and value is not None)
    return [p[0] for p in pairs], [p[1] for p in pairs]


# -- sampling ----------------------------------------------------------------

def _new_tally():
    return {'PacketCount': 0, 'ByteCount': 0, 'TimestampFirst': None, 'TimestampLast': None,
            'FramesizeMinimum': None, 'FramesizeMaximum': None, 'PacketCountInvalid': 0,
            'MinimumLatency': None, 'MaximumLatency': None, 'count': 0, 'sum': 0, 'squares': 0}


def _low(a, b):
    return b if a is None else min(a, b)


def _high(a, b):
    return b if a is None else max(a, b)


def _add(tally, chunk):
    tally['PacketCount'] += chunk['frames']
    tally['ByteCount'] += chunk['bytes']
    tally['TimestampFirst'] = _low(tally['TimestampFirst'], chunk['first'])
    tally['TimestampLast'] = _high(tally['TimestampLast'], chunk['last'])
    tally['FramesizeMinimum'] = _low(tally['FramesizeMinimum'], chunk['min'])
    tally['FramesizeMaximum'] = _high(tally['FramesizeMaximum'], chunk['max'])
    tally['PacketCountInvalid'] += chunk['invalid']
    valid = chunk['frames'] - chunk['invalid']
    if valid:
        latency = chunk['latency']
        tally['count'] += valid
        tally['sum'] += valid * latency
        tally['squares'] += valid * latency * latency
        tally['MinimumLatency'] = _low(tally['MinimumLatency'], latency)
        tally['MaximumLatency'] = _high(tally['MaximumLatency'], latency)


def _reported(cls, tally):
    out = {k: v for k, v in tally.items() if k not in ('count', 'sum', 'squares')}
    if cls != 'LatencyBasic':
        for key in ('PacketCountInvalid', 'MinimumLatency', 'MaximumLatency'):
            out.pop(key)
    elif tally['count']:
        n, total = tally['count'], tally['sum']
        out['AverageLatency'] = total // n
        out['Jitter'] = math.isqrt(max(tally['squares'] * n - total * total, 0) // (n * n))
    return out


class Sampler:
    """The sample buffer of one analyser (see the module's description)."""

    __slots__ = ('interval', 'buffer', 'start', 'current', 'cumulative', 'closed', 'clears')

    def __init__(self, emulation, analyser):
        settings = emulation.config['sampling']
        self.interval = settings['interval']
        self.buffer = settings['buffer']
        self.clears = analyser.data['clears']
        self.restart(emulation.clock.now())
        self.cumulative = _new_tally()

    def restart(self, now):
        self.start = now
        self.current = _new_tally()
        self.closed = []

    def close_until(self, t):
        """Closes every interval that ends at or before `t`."""
        k = (t - self.start) // self.interval
        if k <= 0:
            return
        # Intervals after the first that closes are empty, and only the last
        # `buffer` of them can stay in the buffer: the others are skipped.
        for j in [1] + list(range(max(2, k - self.buffer + 1), k + 1)):
            end = self.start + j * self.interval
            self.closed.append({'end': end, 'interval': self.current, 'cumulative': dict(self.cumulative)})
            self.current = _new_tally()
        self.start += k * self.interval
        self.trim()

    def trim(self):
        del self.closed[:max(len(self.closed) - (self.buffer - 1), 0)]

    def add(self, chunk):
        self.close_until(chunk['first'])
        _add(self.current, chunk)
        _add(self.cumulative, chunk)


def sampler_of(emulation, analyser):
    s = analyser.data.get('sampler')
    if s is None or s.clears != analyser.data['clears']:
        s = analyser.data['sampler'] = Sampler(emulation, analyser)
    return s


def _split(delivery, arrival, boundaries):
    """The delivery's frames as chunks, one per interval its arrivals fall in."""
    n, first, last = delivery['frames'], arrival[0], arrival[1]
    cuts = []
    done = 0
    for b in boundaries:
        if not first < b <= last:
            continue
        # frames i = 0..n-1 arrive at first + i * (last - first) / (n - 1)
        upto = n if n == 1 else min(n, ((b - 1 - first) * (n - 1)) // (last - first) + 1)
        if upto > done:
            cuts.append((done, upto))
            done = upto
    if done < n:
        cuts.append((done, n))
    for lo, hi in cuts:
        span = (last - first) if n > 1 else 0
        yield lo, hi, (first + (lo * span) // max(n - 1, 1), first + ((hi - 1) * span) // max(n - 1, 1))


def _receive_samples(emulation, stream, deliveries):
    analysers = [a for a in emulation.store.objects(SAMPLED) if a.parent != stream.parent]
    if not analysers:
        return
    rx = emulation.config['rx']
    seed = emulation.config.get('seed', _traffic.DEFAULT_SEED)
    for delivery in deliveries:
        frame, n = delivery['frame'], delivery['frames']
        if not n:
            continue
        sizes = _traffic.size_counts(frame, seed, delivery['first'], delivery['first'] + n)
        arrival = (delivery['start'] + rx['latency'], delivery['end'] + rx['latency'])
        for analyser in analysers:
            s = sampler_of(emulation, analyser)
            valid = True
            if analyser.cls == 'LatencyBasic':
                valid = _receive._valid(emulation, analyser, frame, 'TimeStamp')
            s.close_until(arrival[0])
            # The boundaries the delivery spans; of a long one only the last
            # `buffer` matter (the samples before leave the buffer), the
            # frames before them count in one chunk.
            last = (arrival[1] - s.start) // s.interval
            boundaries = [s.start + j * s.interval for j in range(max(1, last - s.buffer), last + 1)]
            for lo, hi, (t0, t1) in _split(delivery, arrival, boundaries):
                frames = hi - lo
                s.add({'frames': frames, 'bytes': delivery['bytes'] * hi // n - delivery['bytes'] * lo // n,
                       'first': t0, 'last': t1, 'min': min(sizes), 'max': max(sizes),
                       'invalid': 0 if valid else frames, 'latency': rx['latency']})


# -- records -------------------------------------------------------------------

def _settled(emulation):
    _traffic.settle(emulation)
    return _results.wall(emulation, emulation.clock.now())


def snapshot(emulation, analyser):
    now = _settled(emulation)
    interval = sampler_of(emulation, analyser).interval if analyser.cls in SAMPLED else None
    counts = _receive.counters(emulation, analyser)
    return {'timestamp': now, 'counters': _pairs(emulation, analyser.cls, counts, now, interval)}


def size_snapshot(emulation, analyser):
    record = snapshot(emulation, analyser)
    sizes = sorted((int(size), n) for size, n in analyser.data['sizes'].items())
    record['sizes'] = ([p[0] for p in sizes], [p[1] for p in sizes])
    return record


def history(emulation, analyser):
    now = _settled(emulation)
    s = sampler_of(emulation, analyser)
    s.close_until(emulation.clock.now())
    samples = s.closed + [{'end': s.start + s.interval, 'interval': s.current, 'cumulative': s.cumulative}]
    s.closed = []
    out = {'timestamp': now}
    for kind in ('interval', 'cumulative'):
        out[kind] = [_pairs(emulation, analyser.cls, _reported(analyser.cls, sample[kind]),
                            _results.wall(emulation, sample['end']), s.interval)
                     for sample in samples]
    return out


# -- sampling settings ----------------------------------------------------------

SETTINGS = (
    ('IntervalDuration', 'interval', 'interval_range', 'sampling interval'),
    ('IntervalBufferLength', 'buffer', 'buffer_range', 'sampling buffer length'),
)


def _sampler(ctx, args, cls):
    analyser = ctx.store.get(codec.read_id(codec.arg(args, 0, 'identifier')), cls)
    _traffic.settle(ctx.emulation)
    return sampler_of(ctx.emulation, analyser)


def _getter(cls, key):
    return lambda ctx, args: I64(getattr(_sampler(ctx, args, cls), key))


def _setter(cls, key, bounds, what):
    def handler(ctx, args):
        s = _sampler(ctx, args, cls)
        value = codec.read_int64(codec.arg(args, 1, what), what)
        settings = ctx.config['sampling']
        if value == -1:
            value = settings[key]
        low, high = settings[bounds]
        if not low <= value <= high:
            raise ServerError('InvalidConfig', '%s %d outside %d..%d' % (what, value, low, high))
        setattr(s, key, value)
        if key == 'interval':
            s.restart(ctx.emulation.clock.now())
        else:
            s.trim()
    return handler


def register_reads(registry, area, cls, reads):
    """The area's reads [(command, kind, build)] and, for a sampled class, its
    four sampling settings."""
    _results.register_common(registry)
    if _receive_samples not in _traffic.RECEIVERS:
        _traffic.RECEIVERS.append(_receive_samples)
    for command, kind, build in reads:
        registry.read_command(command, _results.reader(command, cls, kind, build))
    if cls in SAMPLED:
        for name, key, bounds, what in SETTINGS:
            registry.command('%s.Get%s' % (area, name), _getter(cls, key))
            registry.command('%s.Set%s' % (area, name), _setter(cls, key, bounds, what))

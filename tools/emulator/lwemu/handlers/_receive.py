"""The receiving model of the emulated server: what the receive analysers of
the ports (triggers, size distributions, latency analysers and trackers,
out-of-sequence analysers) count of the frames the streams send.

Not an area of its own (the leading underscore keeps `load_all` away): the
analyser areas (`trigger.py`, `size_distribution.py`, `latency.py`,
`out_of_sequence.py`) build on it, and it hears of every frame sent through
`_traffic.RECEIVERS`, so its counts are always those of the clock's reading
when a command or a control request looks at them.

Delivery: a frame sent on a port reaches every other port of the same
server (whether started or not) at once, and every analyser there counts it.
Filters are not evaluated: an accepted filter matches every frame. On the
relay a Roamlet's stream reaches the analysers of the other Roamlets whose
filter fields (UDP ports, sender address) it matches. Arrival
times are the send times of the stream's slots plus the configured latency;
a step of a stream carries its first and last slot times to each frame
(exact for a stream of one frame).

What each analyser counts, from its creation or its last clear or reset
(data 'counts', keys named as the server's counters):

| analyser | counters |
|---|---|
| every one | PacketCount, ByteCount, TimestampFirst, TimestampLast (clock ns since the reset, None before the first frame), FramesizeMinimum, FramesizeMaximum (None before the first frame) |
| SizeDistribution | PacketCountBelowMinimum, PacketCountAboveMaximum (sizes outside the configured 'size_range'); data 'sizes' {"<size>": frames} inside it |
| LatencyBasic, LatencyTracker | PacketCountInvalid; MinimumLatency, MaximumLatency (None before the first valid frame); LatencyCount, LatencySum, LatencySquares, from which AverageLatency (rounded down) and Jitter (standard deviation, rounded down) are reported |
| LatencyTracker | PacketCountBelowMinimum, PacketCountAboveMaximum (latency below the range minimum, or at or above its maximum); data 'buckets' {"<index>": frames} |
| OutOfSequence | InvalidSequenceCount, OutOfSequenceCount, MissingPacketCount, BiggestSequenceGap |

Sizes are counted as the sending model counts them (without the frame
check sequence). Frame sizes count the same for every analyser.

Tags: a latency analyser reads the time-stamp tag, an out-of-sequence
analyser the sequence-number tag. A frame is valid for it when that tag is
enabled on the frame and the analyser's tag settings equal the frame's:
tag type (the analyser's own), format code, length, alignment (the
'tag_defaults' of the configuration, as the frame reports them) and position
(the analyser's, or its tag length while it has none of its own; the frame's
fixed or automatic one). Other frames count in PacketCount and ByteCount and
as invalid (PacketCountInvalid, InvalidSequenceCount), and give no latency
or sequence data.

Latency: every valid frame measures the configured 'latency' exactly (so
the jitter stays 0). A tracker sorts it into `bucket_count` buckets over its
range [minimum, maximum): bucket (latency - minimum) * count // (maximum -
minimum). A new range restarts the bucket, below and above counts.

Sequence: the sending model never loses or reorders a frame. Injected
through the configuration, per sending frame and analyser, counted on the
valid frames the analyser received from that frame since it first saw it:
'loss_every' N skips one sequence number after every N-th frame (each skip
one missing packet, BiggestSequenceGap 1: the largest number of sequence
numbers missing in a row); 'reorder_every' M makes every M-th frame arrive
before the one before it (one out-of-sequence frame each). Frame counts are
not changed by either.

Configuration entry 'rx' (reset(rx={...}), or the control request
`rx_config` during a test; missing fields keep their defaults):

| field | default | meaning |
|---|---|---|
| latency | 10000 | ns measured for every valid time-stamped frame; 0 or more |
| size_range | [60, 1514] | sizes a size distribution tracks, both included |
| bucket_count | 1000 | buckets of every latency tracker (1 or more) |
| loss_every | 0 | 0: no loss; N >= 1: see Sequence |
| reorder_every | 0 | 0: no reordering; M >= 2: see Sequence |
| bogus_tag_type | null | an INT32: every analyser's "GetTagFormat" answers this tag type (with its format code), for clients' handling of a tag type they do not expect |

Control channel (lwemu.fixture: `receive`, `rx_config`):

- {"op": "receive"}: brings the counts up to the clock and answers
  {"clock": ns, "analysers": [{"id", "class", "port", "filter", "counters":
  {name: value}, and "sizes" {"<size>": n} (SizeDistribution) or "buckets"
  [n per bucket] (LatencyTracker)}, ...]} in creation order; 'counters'
  holds only counters that have a value (no minimum before the first
  frame), with the tracker's RangeMinimum, RangeMaximum, BucketWidth,
  BucketCount;
- {"op": "rx_config", field: value, ...}: counts what was sent so far under
  the old settings, then changes the given fields (all or none); answers
  {"rx": the entry}.
"""

import math

from .. import codec
from . import _traffic
from .frame import TAG_TYPES, _position as frame_tag_position

CLASSES = ('Trigger', 'SizeDistribution', 'LatencyBasic', 'LatencyTracker', 'OutOfSequence')
TAG_OF = {'LatencyBasic': 'TimeStamp', 'LatencyTracker': 'TimeStamp',
          'OutOfSequence': 'SequenceNumber'}
LATENCY = ('LatencyBasic', 'LatencyTracker')

DEFAULT_RANGE = [0, 1000000000]  # ns, a new tracker's
MAX_POSITION = 8192  # the largest frame

DEFAULT_RX = {
    'latency': 10000,
    'size_range': [60, 1514],
    'bucket_count': 1000,
    'loss_every': 0,
    'reorder_every': 0,
    'bogus_tag_type': None,
}


# -- analyser state --------------------------------------------------------

def new_analyser(emulation, obj):
    """Fresh state of a new analyser: empty filter, the server's default tag
    settings, the tracker's default range, zero counts."""
    obj.data['filter'] = ''
    obj.data['clears'] = 0
    tag = TAG_OF.get(obj.cls)
    if tag is not None:
        obj.data['tag'] = default_tag(emulation, tag)
    if obj.cls == 'LatencyTracker':
        obj.data['range'] = list(DEFAULT_RANGE)
    if obj.cls == 'OutOfSequence':
        obj.data['sequence'] = {}  # frame id text -> valid frames seen
    if emulation.store.find(obj.parent, 'MobileDevice') is not None:
        obj.data['mobile_filter'] = {}  # a Roamlet's: the fields set
    clear_counts(obj)


def default_tag(emulation, name):
    defaults = emulation.config['tag_defaults'][name]
    return {'type': TAG_TYPES.index(name), 'format': defaults['format'],
            'length': defaults['length'], 'alignment': defaults['alignment'], 'position': None}


def tag_position(tag):
    return tag['length'] if tag['position'] is None else tag['position']


def clear_counts(obj):
    counts = {'PacketCount': 0, 'ByteCount': 0, 'TimestampFirst': None, 'TimestampLast': None,
              'FramesizeMinimum': None, 'FramesizeMaximum': None}
    if obj.cls == 'SizeDistribution':
        counts.update(PacketCountBelowMinimum=0, PacketCountAboveMaximum=0)
        obj.data['sizes'] = {}
    if obj.cls in LATENCY:
        counts.update(PacketCountInvalid=0, MinimumLatency=None, MaximumLatency=None,
                      LatencyCount=0, LatencySum=0, LatencySquares=0)
    if obj.cls == 'LatencyTracker':
        counts.update(PacketCountBelowMinimum=0, PacketCountAboveMaximum=0)
        obj.data['buckets'] = {}
    if obj.cls == 'OutOfSequence':
        counts.update(InvalidSequenceCount=0, OutOfSequenceCount=0, MissingPacketCount=0,
                      BiggestSequenceGap=0)
    obj.data['counts'] = counts


def clear_buckets(obj):
    obj.data['counts'].update(PacketCountBelowMinimum=0, PacketCountAboveMaximum=0)
    obj.data['buckets'] = {}


# -- receiving -------------------------------------------------------------

def _receive(emulation, stream, deliveries):
    analysers = [a for a in emulation.store.objects(CLASSES) if a.parent != stream.parent]
    if not analysers:
        return
    rx = emulation.config['rx']
    seed = emulation.config.get('seed', _traffic.DEFAULT_SEED)
    for delivery in deliveries:
        frame, n = delivery['frame'], delivery['frames']
        sizes = _traffic.size_counts(frame, seed, delivery['first'], delivery['first'] + n)
        arrival = (delivery['start'] + rx['latency'], delivery['end'] + rx['latency'])
        for analyser in analysers:
            if not _mobile_match(emulation, analyser, stream):
                continue
            _count_frames(analyser, n, delivery['bytes'], sizes, arrival)
            if analyser.cls == 'SizeDistribution':
                _count_sizes(analyser, sizes, rx['size_range'])
            tag = TAG_OF.get(analyser.cls)
            if tag is None:
                continue
            if not _valid(emulation, analyser, frame, tag):
                key = 'InvalidSequenceCount' if analyser.cls == 'OutOfSequence' else 'PacketCountInvalid'
                analyser.data['counts'][key] += n
            elif analyser.cls == 'OutOfSequence':
                _count_sequence(analyser, frame, n, rx)
            else:
                _count_latency(analyser, n, rx)


def _mobile_match(emulation, analyser, stream):
    """A Roamlet's analyser (relay profile) hears the streams of the other
    Roamlets whose UDP ports and sender address match the filter fields it
    was given (data 'mobile_filter'; a field never set matches anything);
    a port's analyser hears every stream."""
    wanted = analyser.data.get('mobile_filter')
    if wanted is None:
        return True
    sent = {'source_port': stream.data.get('local_port'), 'destination_port': stream.data.get('remote_port'),
            'address': _sender_address(emulation, stream)}
    return all(sent[key] == value for key, value in wanted.items())


def _sender_address(emulation, stream):
    handle = emulation.store.find(stream.parent, 'MobileDevice')
    device = handle and emulation.store.find(handle.data['device'], 'Device')
    return device.data['ipv4'] if device else None


_traffic.RECEIVERS.append(_receive)


def _low(value, new):
    return new if value is None else min(value, new)


def _high(value, new):
    return new if value is None else max(value, new)


def _count_frames(analyser, n, size_total, sizes, arrival):
    counts = analyser.data['counts']
    counts['PacketCount'] += n
    counts['ByteCount'] += size_total
    counts['TimestampFirst'] = _low(counts['TimestampFirst'], arrival[0])
    counts['TimestampLast'] = _high(counts['TimestampLast'], arrival[1])
    counts['FramesizeMinimum'] = _low(counts['FramesizeMinimum'], min(sizes))
    counts['FramesizeMaximum'] = _high(counts['FramesizeMaximum'], max(sizes))


def _count_sizes(analyser, sizes, size_range):
    counts, per_size = analyser.data['counts'], analyser.data['sizes']
    low, high = size_range
    for size, n in sizes.items():
        if size < low:
            counts['PacketCountBelowMinimum'] += n
        elif size > high:
            counts['PacketCountAboveMaximum'] += n
        else:
            per_size[str(size)] = per_size.get(str(size), 0) + n


def _valid(emulation, analyser, frame, name):
    if not frame.data['tags'][name]['enabled']:
        return False
    tag = analyser.data['tag']
    sent = emulation.config['tag_defaults'][name]
    return (tag['type'] == TAG_TYPES.index(name) and tag['format'] == sent['format']
            and tag['length'] == sent['length'] and tag['alignment'] == sent['alignment']
            and tag_position(tag) == frame_tag_position(emulation, frame, name))


def _count_latency(analyser, n, rx):
    counts, latency = analyser.data['counts'], rx['latency']
    counts['LatencyCount'] += n
    counts['LatencySum'] += n * latency
    counts['LatencySquares'] += n * latency * latency
    counts['MinimumLatency'] = _low(counts['MinimumLatency'], latency)
    counts['MaximumLatency'] = _high(counts['MaximumLatency'], latency)
    if analyser.cls != 'LatencyTracker':
        return
    low, high = analyser.data['range']
    if latency < low:
        counts['PacketCountBelowMinimum'] += n
    elif latency >= high:
        counts['PacketCountAboveMaximum'] += n
    else:
        index = str((latency - low) * rx['bucket_count'] // (high - low))
        buckets = analyser.data['buckets']
        buckets[index] = buckets.get(index, 0) + n


def _count_sequence(analyser, frame, n, rx):
    counts, seen = analyser.data['counts'], analyser.data['sequence']
    key = codec.id_text(frame.id)
    before = seen.get(key, 0)
    after = seen[key] = before + n
    loss, reorder = rx['loss_every'], rx['reorder_every']
    if loss:
        missing = after // loss - before // loss
        if missing:
            counts['MissingPacketCount'] += missing
            counts['BiggestSequenceGap'] = max(counts['BiggestSequenceGap'], 1)
    if reorder:
        counts['OutOfSequenceCount'] += after // reorder - before // reorder


# -- reading ---------------------------------------------------------------

def counters(emulation, analyser):
    """The analyser's counters by the server's names, those with a value
    only; averages and jitter derived, the tracker's range settings added."""
    counts = analyser.data['counts']
    out = {name: value for name, value in counts.items()
           if value is not None and not name.startswith('Latency')}
    if analyser.cls in LATENCY and counts['LatencyCount']:
        n, total = counts['LatencyCount'], counts['LatencySum']
        out['AverageLatency'] = total // n
        variance = max(counts['LatencySquares'] * n - total * total, 0) // (n * n)
        out['Jitter'] = math.isqrt(variance)
    if analyser.cls == 'LatencyTracker':
        low, high = analyser.data['range']
        count = emulation.config['rx']['bucket_count']
        out.update(RangeMinimum=low, RangeMaximum=high, BucketWidth=(high - low) // count,
                   BucketCount=count)
    return out


def buckets(emulation, analyser):
    """Frames per bucket of a tracker, one entry per bucket."""
    out = [0] * emulation.config['rx']['bucket_count']
    for index, n in analyser.data['buckets'].items():
        if int(index) < len(out):
            out[int(index)] += n
    return out


def _json_id(remote_id):
    return remote_id if isinstance(remote_id, int) else codec.id_text(remote_id)


def report(emulation, request=None):
    _traffic.settle(emulation)
    out = []
    for analyser in emulation.store.objects(CLASSES):
        entry = {'id': _json_id(analyser.id), 'class': analyser.cls,
                 'port': _json_id(analyser.parent), 'filter': analyser.data['filter'],
                 'counters': counters(emulation, analyser)}
        if analyser.cls == 'SizeDistribution':
            entry['sizes'] = dict(analyser.data['sizes'])
        if analyser.cls == 'LatencyTracker':
            entry['buckets'] = buckets(emulation, analyser)
        out.append(entry)
    return {'clock': emulation.clock.now(), 'analysers': out}


# -- configuration ---------------------------------------------------------

def _integer(value):
    return isinstance(value, int) and not isinstance(value, bool)


def checked_rx(entry):
    """The entry completed with the defaults; ValueError for a field the
    model cannot use."""
    if not isinstance(entry, dict) or not set(entry) <= set(DEFAULT_RX):
        raise ValueError('rx: an object with the fields %s' % ', '.join(DEFAULT_RX))
    merged = dict(DEFAULT_RX, **entry)
    for name in ('latency', 'loss_every', 'reorder_every'):
        if not _integer(merged[name]) or merged[name] < 0:
            raise ValueError('rx: %s must be an integer, 0 or more' % name)
    if merged['reorder_every'] == 1:
        raise ValueError('rx: reorder_every must be 0 or at least 2')
    if not _integer(merged['bucket_count']) or not 1 <= merged['bucket_count'] < 1 << 31:
        raise ValueError('rx: bucket_count must be a 32-bit integer, 1 or more')
    size_range = merged['size_range']
    if (not isinstance(size_range, list) or len(size_range) != 2
            or not all(_integer(v) for v in size_range) or not 0 <= size_range[0] <= size_range[1]):
        raise ValueError('rx: size_range must be [minimum, maximum], 0 <= minimum <= maximum')
    merged['size_range'] = list(size_range)
    bogus = merged['bogus_tag_type']
    if bogus is not None and (not _integer(bogus) or not -(1 << 31) <= bogus < 1 << 31):
        raise ValueError('rx: bogus_tag_type must be null or a 32-bit integer')
    return merged


def _check_config(emulation):
    emulation.config['rx'] = checked_rx(emulation.config['rx'])


def _rx_config(emulation, request):
    fields = {k: v for k, v in request.items() if k != 'op'}
    merged = checked_rx(dict(emulation.config['rx'], **fields))
    _traffic.settle(emulation)  # what was sent so far counts under the old settings
    emulation.config['rx'] = merged
    return {'rx': merged}


def register_common(registry):
    """The configuration entry and control requests of the receiving model;
    every analyser area calls it, the first one registers them."""
    if 'rx' in registry.defaults:
        return
    registry.default_config('rx', DEFAULT_RX)
    registry.on_reset(_check_config)
    registry.control_op('receive', report)
    registry.control_op('rx_config', _rx_config)

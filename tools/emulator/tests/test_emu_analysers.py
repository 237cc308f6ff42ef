"""The receive analyser areas through the wire: creation on a port, filters
and their refusal, clears, the tag commands with their defaults and
refusals, the tracker's range and buckets; and what the analysers count of
the frames the streams of other ports send, with the receiving model's
settings (latency, size range, injected loss and reordering, a bogus tag
type)."""

import types

import pytest

from lwemu import codec
from lwemu.codec import I32, I64, L, STR
from lwemu.fixture import EmulatorError
from lwemu.handlers import _traffic

MS = 1000000
TS, SEQ = 0, 1

# class, area, create command, clear command, tag type (None: untagged)
KINDS = [
    ('Trigger', 'Trigger', 'CreateBasic', 'ClearCounters', None),
    ('SizeDistribution', 'SizeDistribution', 'Create', 'ClearCounters', None),
    ('LatencyBasic', 'Latency.Basic', 'Create', 'ClearCounters', TS),
    ('LatencyTracker', 'Latency.Tracker', 'Create', 'Reset', TS),
    ('OutOfSequence', 'OutOfSequence', 'Create', 'ClearCounters', SEQ),
]
TAGGED = [k for k in KINDS if k[4] is not None]
BY_CLASS = {k[0]: k for k in KINDS}


def key(tree):
    return codec.read_id(tree)


def json_id(tree):
    """An identifier as the control channel shows it."""
    return key(tree) if isinstance(key(tree), int) else codec.id_text(key(tree))


def stored(emulator, tree, cls):
    [obj] = [o for o in emulator.objects(cls) if o['id'] == json_id(tree)]
    return obj


def received(emulator, tree):
    [entry] = [a for a in emulator.receive()['analysers'] if a['id'] == json_id(tree)]
    return entry


def create(wire, cls, port):
    _, area, create_command, _, _ = BY_CLASS[cls]
    return wire.ok('%s.%s' % (area, create_command), port)


# -- creation, filter, clear, destroy -----------------------------------------

@pytest.mark.parametrize('cls,area,create_command,clear_command,tag', KINDS)
def test_analyser_lives_under_its_port(emulator, wire, cls, area, create_command, clear_command, tag):
    port = wire.port()
    analyser = wire.ok('%s.%s' % (area, create_command), port)
    assert analyser.kind == 'INT64'
    obj = stored(emulator, analyser, cls)
    assert (obj['parent'], obj['data']['filter'], obj['data']['counts']['PacketCount']) == \
        (str(key(port)), '', 0)
    stream = wire.stream(port)
    for stranger in (I64(999), stream):  # unknown, or not a port
        assert wire.refused('%s.%s' % (area, create_command), stranger) == \
            ('TechnicalError', 'Remote object not found: %d' % key(stranger))
    for victim in (analyser, analyser, I64(999)):  # unknown ids tolerated
        assert wire.ok('%s.Destroy' % area, victim) == codec.DEFAULT_NODE
    assert emulator.objects(cls) == []
    assert wire.refused('%s.SetFilter' % area, analyser, STR(''))[0] == 'TechnicalError'
    wire.ok('%s.%s' % (area, create_command), port)
    wire.ok('Port.Destroy', port)
    assert emulator.objects(cls) == []


@pytest.mark.parametrize('cls,area,create_command,clear_command,tag', KINDS)
def test_filter_refusal_keeps_the_previous_filter(emulator, wire, cls, area, create_command,
                                                  clear_command, tag):
    analyser = create(wire, cls, wire.port())
    command = '%s.SetFilter' % area
    for accepted in ('', 'udp and (port 53 or port 5353)', 'ether proto 0x0800', 'dst host invalidate.lab'):
        assert wire.ok(command, analyser, STR(accepted)) == codec.DEFAULT_NODE
        assert stored(emulator, analyser, cls)['data']['filter'] == accepted
    for refused in ('invalid', 'tcp and INVALID', '(tcp', 'tcp)', ')('):
        assert wire.refused(command, analyser, STR(refused)) == ('BadFilter', refused)
        assert stored(emulator, analyser, cls)['data']['filter'] == 'dst host invalidate.lab'
    [request] = emulator.journal(command)[-1:]
    assert request.args == L(I64(key(analyser)), STR(')('))
    # A filter travels as one STRING.
    for args in ([I32(1)], [], [L(STR('udp'))]):
        assert wire.refused(command, analyser, *args)[0] == 'TechnicalError'


def test_refused_filter_message_chain(wire):
    analyser = create(wire, 'Trigger', wire.port())
    reply = wire.client.call('Trigger.SetFilter', L(I64(key(analyser)), STR('invalid')))
    assert reply.error == (['DomainError', 'ConfigError', 'BadFilter'], 'invalid')


def test_non_ascii_filter_is_stored_as_sent(emulator, wire):
    analyser = create(wire, 'LatencyBasic', wire.port())
    text = 'ip host 10.0.0.1 and ether host \u00e9t\u00e9'
    wire.ok('Latency.Basic.SetFilter', analyser, STR(text))
    assert stored(emulator, analyser, 'LatencyBasic')['data']['filter'] == text
    assert emulator.journal('Latency.Basic.SetFilter')[-1].args == L(I64(key(analyser)), STR(text))


# -- tags ------------------------------------------------------------------

@pytest.mark.parametrize('cls,area,create_command,clear_command,tag', TAGGED)
def test_tag_defaults_settings_and_default_commands(wire, cls, area, create_command, clear_command, tag):
    analyser = create(wire, cls, wire.port())

    def tag_state():
        return tuple(wire.ok('%s.%s' % (area, c), analyser)
                     for c in ('GetTagFormat', 'GetTagMetrics', 'GetTagPosition'))

    default_format = L(I32(TS), I32(2)) if tag == TS else L(I32(SEQ), I32(1))
    assert tag_state() == (default_format, L(I32(8), I32(1)), I32(8))
    other_code = 0
    wire.ok('%s.SetTagFormat' % area, analyser, L(I32(tag), I32(other_code)))
    wire.ok('%s.SetTagMetrics' % area, analyser, L(I32(12), I32(4)))
    # The default position is the tag length, and follows it.
    assert tag_state() == (L(I32(tag), I32(other_code)), L(I32(12), I32(4)), I32(12))
    wire.ok('%s.SetTagPosition' % area, analyser, I32(40))
    assert tag_state()[2] == I32(40)
    # A format of the other tag type is the server's to take.
    wire.ok('%s.SetTagFormat' % area, analyser, L(I32(1 - tag), I32(0)))
    assert tag_state()[0] == L(I32(1 - tag), I32(0))
    for command in ('SetDefaultTagFormat', 'SetDefaultTagMetrics', 'SetDefaultTagPosition'):
        assert wire.ok('%s.%s' % (area, command), analyser) == codec.DEFAULT_NODE
    assert tag_state() == (default_format, L(I32(8), I32(1)), I32(8))


@pytest.mark.parametrize('command,args,error', [
    ('SetTagFormat', [L(I32(2), I32(0))], 'InvalidConfig'),     # no such tag type
    ('SetTagFormat', [L(I32(-1), I32(0))], 'InvalidConfig'),
    ('SetTagFormat', [L(I32(TS), I32(3))], 'InvalidConfig'),    # no such time-stamp format
    ('SetTagFormat', [L(I32(SEQ), I32(2))], 'InvalidConfig'),   # no such sequence-number format
    ('SetTagFormat', [I32(0, 2)], 'TechnicalError'),            # an array, not the nested list
    ('SetTagFormat', [L(I32(0))], 'TechnicalError'),
    ('SetTagFormat', [L(I64(0), I64(2))], 'TechnicalError'),
    ('SetTagMetrics', [L(I32(0), I32(1))], 'InvalidConfig'),
    ('SetTagMetrics', [L(I32(8193), I32(1))], 'InvalidConfig'),
    ('SetTagMetrics', [L(I32(8), I32(0))], 'InvalidConfig'),
    ('SetTagMetrics', [I32(8, 1)], 'TechnicalError'),
    ('SetTagPosition', [I32(7)], 'InvalidConfig'),               # in front of the tag's own length
    ('SetTagPosition', [I32(8193)], 'InvalidConfig'),
    ('SetTagPosition', [I32(-1)], 'InvalidConfig'),              # 4294967295
    ('SetTagPosition', [I64(16)], 'TechnicalError'),
    ('SetTagPosition', [], 'TechnicalError'),
])
@pytest.mark.parametrize('area,cls', [('Latency.Basic', 'LatencyBasic'),
                                      ('Latency.Tracker', 'LatencyTracker'),
                                      ('OutOfSequence', 'OutOfSequence')])
def test_tag_refusals_keep_the_settings(emulator, wire, area, cls, command, args, error):
    analyser = create(wire, cls, wire.port())
    before = stored(emulator, analyser, cls)['data']['tag']
    assert wire.refused('%s.%s' % (area, command), analyser, *args)[0] == error
    assert stored(emulator, analyser, cls)['data']['tag'] == before


def test_tag_position_limits_and_unsigned_bits(wire):
    analyser = create(wire, 'OutOfSequence', wire.port())
    for position in (8, 8192):
        wire.ok('OutOfSequence.SetTagPosition', analyser, I32(position))
        assert wire.ok('OutOfSequence.GetTagPosition', analyser) == I32(position)
    # The lower limit is the tag's present length.
    wire.ok('OutOfSequence.SetTagMetrics', analyser, L(I32(16), I32(1)))
    assert wire.refused('OutOfSequence.SetTagPosition', analyser, I32(12))[0] == 'InvalidConfig'


def test_tag_defaults_follow_the_configuration(emulator, wire):
    emulator.reset(tag_defaults={'TimeStamp': {'format': 0, 'length': 12},
                                 'SequenceNumber': {'alignment': 4}})
    port = wire.port()
    latency, sequence = create(wire, 'LatencyBasic', port), create(wire, 'OutOfSequence', port)
    assert [wire.ok('Latency.Basic.%s' % c, latency)
            for c in ('GetTagFormat', 'GetTagMetrics', 'GetTagPosition')] == \
        [L(I32(TS), I32(0)), L(I32(12), I32(1)), I32(12)]
    assert wire.ok('OutOfSequence.GetTagMetrics', sequence) == L(I32(8), I32(4))


@pytest.mark.parametrize('bogus', [2, -5, SEQ])
def test_bogus_tag_type_replies(emulator, wire, bogus):
    emulator.reset(rx={'bogus_tag_type': bogus})
    port = wire.port()
    for cls, area in (('LatencyBasic', 'Latency.Basic'), ('LatencyTracker', 'Latency.Tracker')):
        assert wire.ok('%s.GetTagFormat' % area, create(wire, cls, port)) == L(I32(bogus), I32(2))
    sequence = create(wire, 'OutOfSequence', port)
    assert wire.ok('OutOfSequence.GetTagFormat', sequence) == L(I32(bogus), I32(1))
    emulator.rx_config(bogus_tag_type=None)
    assert wire.ok('OutOfSequence.GetTagFormat', sequence) == L(I32(SEQ), I32(1))


# -- the tracker's range -------------------------------------------------------

def test_tracker_range_and_buckets(emulator, wire):
    tracker = create(wire, 'LatencyTracker', wire.port())
    assert wire.ok('Latency.Tracker.GetRange', tracker) == L(I64(0), I64(1000000000))
    assert wire.ok('Latency.Tracker.GetBucketCount', tracker) == I32(1000)
    assert wire.ok('Latency.Tracker.GetBucketWidth', tracker) == I64(1000000)
    assert wire.ok('Latency.Tracker.SetRange', tracker, I64(-1), I64(10)) == codec.DEFAULT_NODE
    assert wire.ok('Latency.Tracker.GetRange', tracker) == L(I64(-1), I64(10))
    assert wire.ok('Latency.Tracker.GetBucketWidth', tracker) == I64(0)  # 11 ns over 1000 buckets
    wire.ok('Latency.Tracker.SetRange', tracker, I64(5000), I64(15001))
    assert wire.ok('Latency.Tracker.GetBucketWidth', tracker) == I64(10)
    for low, high in ((5, 3), (7, 7), (-(1 << 63), -(1 << 63))):
        assert wire.refused('Latency.Tracker.SetRange', tracker, I64(low), I64(high))[0] == \
            'InvalidRangeBoundaries'
    assert wire.ok('Latency.Tracker.GetRange', tracker) == L(I64(5000), I64(15001))
    for args in ([I32(1), I32(2)], [I64(1)], [L(I64(1), I64(2))]):
        assert wire.refused('Latency.Tracker.SetRange', tracker, *args)[0] == 'TechnicalError'
    emulator.rx_config(bucket_count=7)
    assert wire.ok('Latency.Tracker.GetBucketCount', tracker) == I32(7)
    assert wire.ok('Latency.Tracker.GetBucketWidth', tracker) == I64(10001 // 7)
    # The tracker commands act on trackers only.
    basic = create(wire, 'LatencyBasic', wire.port())
    assert wire.refused('Latency.Tracker.GetRange', basic)[0] == 'TechnicalError'
    assert wire.refused('Latency.Tracker.Reset', basic)[0] == 'TechnicalError'


# -- counting ----------------------------------------------------------------

def sender(wire, port, contents=100, count=5, gap=MS, tags=(TS,)):
    """A stream of one frame on `port`, its tags enabled, not started."""
    stream = wire.stream(port)
    frame = wire.frame(stream, bytes(contents) if isinstance(contents, int) else contents)
    wire.ok('Stream.SetNumberOfFrames', stream, I64(count))
    wire.ok('Stream.SetInterFrameGap', stream, I64(gap))
    for tag in tags:
        wire.ok('Frame.EnableTag', frame, I32(tag), I32(1))
    return stream, frame


def test_every_analyser_counts_what_other_ports_send(emulator, wire):
    emulator.advance(ns=0)
    here, there = wire.port(0), wire.port(1)
    stream, _ = sender(wire, here, contents=100, count=5, gap=MS)
    create(wire, 'Trigger', here)  # hears nothing of its own port
    analysers = {cls: create(wire, cls, there) for cls, *_ in KINDS}
    wire.ok('Trigger.SetFilter', analysers['Trigger'], STR('udp'))
    start = emulator.clock()['clock']
    wire.ok('Stream.Start', stream)
    emulator.advance(ns=20 * MS)
    report = {a['class'] if a['port'] == key(there) else 'sender': a
              for a in emulator.receive()['analysers']}
    assert report['sender']['counters'] == {'PacketCount': 0, 'ByteCount': 0}
    first, last = start + MS + 10000, start + 5 * MS + 10000  # slots plus the latency
    common = {'PacketCount': 5, 'ByteCount': 500, 'TimestampFirst': first, 'TimestampLast': last,
              'FramesizeMinimum': 100, 'FramesizeMaximum': 100}
    latency = {'PacketCountInvalid': 0, 'MinimumLatency': 10000, 'MaximumLatency': 10000,
               'AverageLatency': 10000, 'Jitter': 0}
    assert report['Trigger']['counters'] == common
    assert report['Trigger']['filter'] == 'udp'
    assert report['SizeDistribution']['counters'] == dict(
        common, PacketCountBelowMinimum=0, PacketCountAboveMaximum=0)
    assert report['SizeDistribution']['sizes'] == {'100': 5}
    assert report['LatencyBasic']['counters'] == dict(common, **latency)
    tracker = report['LatencyTracker']
    assert tracker['counters'] == dict(common, **latency, PacketCountBelowMinimum=0,
                                       PacketCountAboveMaximum=0, RangeMinimum=0,
                                       RangeMaximum=1000000000, BucketWidth=1000000,
                                       BucketCount=1000)
    assert tracker['buckets'] == [5] + [0] * 999
    # The frame carries no sequence number.
    assert report['OutOfSequence']['counters'] == dict(
        common, InvalidSequenceCount=5, OutOfSequenceCount=0, MissingPacketCount=0,
        BiggestSequenceGap=0)
    # The objects' data hold the same counts.
    assert stored(emulator, analysers['Trigger'], 'Trigger')['data']['counts'] == common


def test_clear_restarts_the_counts_and_a_filter_does_not(emulator, wire):
    emulator.advance(ns=0)
    here, there = wire.port(0), wire.port(1)
    stream, _ = sender(wire, here, count=-1, gap=MS)
    analysers = {cls: create(wire, cls, there) for cls, *_ in KINDS}
    wire.ok('Stream.Start', stream)
    emulator.advance(ns=3 * MS)
    for cls, area, _, clear_command, _ in KINDS:
        wire.ok('%s.SetFilter' % area, analysers[cls], STR('ip'))
        assert received(emulator, analysers[cls])['counters']['PacketCount'] == 3
        assert wire.ok('%s.%s' % (area, clear_command), analysers[cls]) == codec.DEFAULT_NODE
        entry = received(emulator, analysers[cls])
        assert entry['counters']['PacketCount'] == 0 and 'TimestampFirst' not in entry['counters']
        assert entry.get('sizes', {}) == {} and sum(entry.get('buckets', [])) == 0
        assert stored(emulator, analysers[cls], cls)['data']['clears'] == 1
    emulator.advance(ns=2 * MS)
    assert {a['counters']['PacketCount'] for a in emulator.receive()['analysers']} == {2}


@pytest.mark.parametrize('latency,low,high,expected', [
    (10000, 0, 1000000000, ('buckets', 0)),
    (10000, 5000, 15000, ('buckets', 500)),      # (10000 - 5000) * 1000 // 10000
    (14999, 5000, 15000, ('buckets', 999)),
    (15000, 5000, 15000, ('above', None)),       # the maximum is not in the range
    (4999, 5000, 15000, ('below', None)),
    (5000, 5000, 5001, ('buckets', 0)),          # narrower than the bucket count
])
def test_tracker_sorts_latency_into_buckets(emulator, wire, latency, low, high, expected):
    emulator.reset(rx={'latency': latency})
    emulator.advance(ns=0)
    stream, _ = sender(wire, wire.port(0), count=4)
    tracker = create(wire, 'LatencyTracker', wire.port(1))
    wire.ok('Latency.Tracker.SetRange', tracker, I64(low), I64(high))
    wire.ok('Stream.Start', stream)
    emulator.advance(ns=10 * MS)
    entry = received(emulator, tracker)
    where, index = expected
    buckets = [0] * 1000
    if where == 'buckets':
        buckets[index] = 4
    assert entry['buckets'] == buckets
    assert (entry['counters']['PacketCountBelowMinimum'], entry['counters']['PacketCountAboveMaximum']) == \
        (4 if where == 'below' else 0, 4 if where == 'above' else 0)
    assert entry['counters']['MinimumLatency'] == latency
    # A new range starts the buckets afresh; the latency figures stay.
    wire.ok('Latency.Tracker.SetRange', tracker, I64(0), I64(1))
    entry = received(emulator, tracker)
    assert sum(entry['buckets']) == entry['counters']['PacketCountBelowMinimum'] == 0
    assert entry['counters']['PacketCount'] == 4 and entry['counters']['MinimumLatency'] == latency


def test_tag_settings_decide_which_frames_are_valid(emulator, wire):
    """Both tags automatic: the sequence number lies in front of the time
    stamp (position 16), so the out-of-sequence analyser reads it only once
    its position says so; a changed time-stamp format makes the latency
    analyser's frames invalid until the default comes back."""
    emulator.advance(ns=0)
    stream, frame = sender(wire, wire.port(0), count=-1, gap=MS, tags=(TS, SEQ))
    there = wire.port(1)
    latency, sequence = create(wire, 'LatencyBasic', there), create(wire, 'OutOfSequence', there)
    wire.ok('Stream.Start', stream)
    emulator.advance(ns=2 * MS)
    assert received(emulator, sequence)['counters']['InvalidSequenceCount'] == 2
    wire.ok('OutOfSequence.SetTagPosition', sequence,
            wire.ok('Frame.GetTagPosition', frame, I32(SEQ)))
    wire.ok('Latency.Basic.SetTagFormat', latency, L(I32(TS), I32(0)))
    emulator.advance(ns=3 * MS)
    assert received(emulator, sequence)['counters']['InvalidSequenceCount'] == 2
    counts = received(emulator, latency)['counters']
    assert (counts['PacketCount'], counts['PacketCountInvalid'], counts['AverageLatency']) == (5, 3, 10000)
    wire.ok('Latency.Basic.SetDefaultTagFormat', latency)
    wire.ok('Frame.EnableTag', frame, I32(SEQ), I32(0))  # the time stamp moves to the end
    emulator.advance(ns=1 * MS)
    assert received(emulator, latency)['counters']['PacketCountInvalid'] == 3
    assert received(emulator, sequence)['counters']['InvalidSequenceCount'] == 3


def test_injected_loss_and_reordering(emulator, wire):
    emulator.reset(rx={'loss_every': 4})
    emulator.advance(ns=0)
    stream, _ = sender(wire, wire.port(0), count=-1, gap=MS, tags=(SEQ,))
    sequence = create(wire, 'OutOfSequence', wire.port(1))
    wire.ok('Stream.Start', stream)
    for _ in range(3):  # steps that cut across the loss period
        emulator.advance(ns=3 * MS)
    counts = received(emulator, sequence)['counters']
    assert (counts['PacketCount'], counts['MissingPacketCount'], counts['BiggestSequenceGap'],
            counts['OutOfSequenceCount'], counts['InvalidSequenceCount']) == (9, 2, 1, 0, 0)
    assert emulator.rx_config(loss_every=0, reorder_every=3)['reorder_every'] == 3
    emulator.advance(ns=9 * MS)
    counts = received(emulator, sequence)['counters']
    # Frames 10 to 18 of this sender: the 12th, 15th and 18th come early.
    assert (counts['PacketCount'], counts['MissingPacketCount'], counts['OutOfSequenceCount']) == \
        (18, 2, 3)


def test_no_loss_or_reordering_unless_injected(emulator, wire):
    emulator.advance(ns=0)
    stream, _ = sender(wire, wire.port(0), count=-1, gap=1, tags=(SEQ,))
    sequence = create(wire, 'OutOfSequence', wire.port(2))
    wire.ok('Stream.Start', stream)
    emulator.advance(ns=1000000)
    counts = received(emulator, sequence)['counters']
    assert counts['PacketCount'] == 1000000
    assert (counts['MissingPacketCount'], counts['OutOfSequenceCount'], counts['BiggestSequenceGap'],
            counts['InvalidSequenceCount']) == (0, 0, 0, 0)


def test_size_distribution_counts_sizes_and_the_range(emulator, wire):
    emulator.reset(rx={'size_range': [64, 70]})
    emulator.advance(ns=0)
    stream, frame = sender(wire, wire.port(0), count=-1, gap=MS, tags=())
    wire.ok('Frame.SetGrowingSizeModifier', frame, I64(60), I64(75), I64(5), I64(2))
    sizes = create(wire, 'SizeDistribution', wire.port(1))
    wire.ok('Stream.Start', stream)
    emulator.advance(ns=11 * MS)  # 60 60 65 65 70 70 75 75 60 60 65
    entry = received(emulator, sizes)
    assert entry['sizes'] == {'65': 3, '70': 2}
    counts = entry['counters']
    assert (counts['PacketCountBelowMinimum'], counts['PacketCountAboveMaximum'],
            counts['FramesizeMinimum'], counts['FramesizeMaximum'], counts['ByteCount']) == \
        (4, 2, 60, 75, 4 * 60 + 3 * 65 + 2 * 70 + 2 * 75)


def stub_frame(size, length=100):
    return types.SimpleNamespace(id=7, data={'size': size, 'length': length, 'size_epoch': 1})


@pytest.mark.parametrize('size', [
    None,
    {'kind': 'growing', 'minimum': 60, 'maximum': 80, 'step': 7, 'iteration': 3},
    {'kind': 'growing', 'minimum': 100, 'maximum': 101, 'step': 1, 'iteration': 1},
    {'kind': 'random', 'minimum': 60, 'maximum': 73},
])
def test_size_counts_agree_with_the_sizes_sent(size):
    """The per-size counts of any stretch of a frame's sends are the sizes
    the sending model adds up, send by send."""
    frame = stub_frame(size)
    one_by_one = [_traffic._size_sum(frame, 3, i, i + 1) for i in range(130)]
    for first, end in ((0, 1), (0, 130), (5, 6), (13, 14), (13, 97), (14, 42), (50, 50)):
        expected = {}
        for s in one_by_one[first:end]:
            expected[s] = expected.get(s, 0) + 1
        assert _traffic.size_counts(frame, 3, first, end) == expected


def test_string_identifiers(emulator, wire):
    emulator.reset(ids='string')
    emulator.advance(ns=0)
    stream, frame = sender(wire, wire.port(0), count=2, tags=(SEQ,))
    port = wire.port(1)
    sequence = create(wire, 'OutOfSequence', port)
    assert sequence.kind == 'STRING'
    wire.ok('Stream.Start', stream)
    emulator.advance(ns=5 * MS)
    entry = received(emulator, sequence)
    assert (entry['id'], entry['port']) == (json_id(sequence), json_id(port))
    assert entry['counters']['PacketCount'] == 2
    assert stored(emulator, sequence, 'OutOfSequence')['data']['sequence'] == {
        codec.id_text(key(frame)): 2}


@pytest.mark.parametrize('entry', [
    {'latency': -1}, {'latency': 1.5}, {'latency': True}, {'size_range': [70, 60]},
    {'size_range': [60]}, {'bucket_count': 0}, {'loss_every': -1}, {'reorder_every': 1},
    {'bogus_tag_type': 1 << 31}, {'bogus_tag_type': 'x'}, {'jitter': 5}, [],
])
def test_bad_receive_settings_are_refused(emulator, entry):
    with pytest.raises(EmulatorError):
        emulator.reset(rx=entry)
    if isinstance(entry, dict):
        with pytest.raises(EmulatorError):
            emulator.rx_config(**entry)
    assert emulator.config()['rx'] == {'latency': 10000, 'size_range': [60, 1514],
                                       'bucket_count': 1000, 'loss_every': 0,
                                       'reorder_every': 0, 'bogus_tag_type': None}


def test_analyser_commands_are_in_the_handshake(emulator):
    commands = set(emulator.commands())
    for cls, area, create_command, clear_command, tag in KINDS:
        expected = {'%s.%s' % (area, c) for c in (create_command, clear_command, 'SetFilter', 'Destroy')}
        if tag is not None:
            expected |= {'%s.%s%s' % (area, verb, what) for verb in ('Set', 'SetDefault', 'Get')
                         for what in ('TagFormat', 'TagMetrics', 'TagPosition')}
        assert expected <= commands
    assert {'Latency.Tracker.GetRange', 'Latency.Tracker.SetRange', 'Latency.Tracker.GetBucketWidth',
            'Latency.Tracker.GetBucketCount'} <= commands


@pytest.mark.parametrize('burst,steps,expected', [
    # no bursts: slots at 1, 2, 3, ... ms
    (None, [3, 5], [(1, 3), (4, 8)]),
    # bursts of two, 5 ms from the last of one to the first of the next:
    # slots at 1, 2, 7, 8, 13, 14 ms
    ((5 * MS, 2), [3, 5], [(1, 2), (7, 8)]),
    ((5 * MS, 2), [7, 7], [(1, 7), (8, 14)]),
])
def test_arrival_times_follow_the_slots(emulator, wire, burst, steps, expected):
    emulator.reset(rx={'latency': 0})
    emulator.advance(ns=0)
    stream, _ = sender(wire, wire.port(0), count=-1, gap=MS, tags=())
    if burst:
        wire.ok('Stream.SetMultipleBurstModifier', stream, I64(burst[0]), I64(burst[1]))
    trigger = create(wire, 'Trigger', wire.port(1))
    start = emulator.clock()['clock']
    wire.ok('Stream.Start', stream)
    for step, (first, last) in zip(steps, expected):
        emulator.advance(ns=step * MS)
        counts = received(emulator, trigger)['counters']
        assert (counts['TimestampFirst'], counts['TimestampLast']) == (start + first * MS, start + last * MS)
        wire.ok('Trigger.ClearCounters', trigger)

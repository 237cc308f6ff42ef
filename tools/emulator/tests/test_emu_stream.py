"""The stream area through the wire: commands, their replies and refusals,
and the sending model on a clock the test holds (counts with gap, initial
wait and bursts, round robin over the frames, frame sizes, start and stop
through the stream, the port and the server, the advance reports)."""

import random

import pytest

from lwemu import codec
from lwemu.codec import I32, I64, L, STR
from lwemu.handlers import _traffic

MS = 1000000


def key(tree):
    return codec.read_id(tree)


def data(emulator, tree, cls):
    [obj] = [o for o in emulator.objects(cls) if o['id'] == key(tree)]
    return obj['data']


def stream_report(report, stream):
    [entry] = [s for s in report['streams'] if s['id'] == key(stream)]
    return entry


def sent(report, stream):
    """(frames, bytes) of a stream and [(frames, bytes)] of its frames, as
    counted since creation or the last clear."""
    entry = stream_report(report, stream)
    return (entry['frames'], entry['bytes']), [(f['frames'], f['bytes']) for f in entry['frame_list']]


def configure(wire, stream, count=None, gap=None, wait=None, burst=None, normal=None):
    for command, value in (('Stream.SetNumberOfFrames', count), ('Stream.SetInterFrameGap', gap),
                           ('Stream.SetInitialTimeToWait', wait)):
        if value is not None:
            wire.ok(command, stream, I64(value))
    if burst is not None:
        wire.ok('Stream.SetMultipleBurstModifier', stream, I64(burst[0]), I64(burst[1]))
    if normal is not None:
        wire.ok('Stream.SetNormalDistributionModifier', stream, I64(normal))


# -- commands ------------------------------------------------------------

def test_stream_lives_under_its_port(emulator, wire):
    port = wire.port()
    stream = wire.stream(port)
    assert stream.kind == 'INT64'
    assert data(emulator, stream, 'Stream') == {
        'frame_count': 100, 'gap': 10 * MS, 'wait': 0, 'timing': None, 'running': False,
        'finished': False, 'starts': 0, 'run': None, 'frames': 0, 'bytes': 0, 'create_args': []}
    frame = wire.frame(stream)
    wire.ok('FrameModifier.AddRandomFieldModifier', frame)
    assert wire.ok('Stream.Destroy', stream) == codec.DEFAULT_NODE
    assert [o['class'] for o in emulator.objects()
            if o['class'] in ('Stream', 'Frame', 'FieldModifierRandom')] == []
    assert wire.ok('Stream.Destroy', stream) == codec.DEFAULT_NODE  # unknown: tolerated
    assert wire.refused('Stream.Create', I64(12345)) == ('TechnicalError', 'Remote object not found: 12345')
    assert wire.refused('Stream.Create', wire.ok('Stream.Create', port))[0] == 'TechnicalError'  # not a port
    wire.stream(port)
    wire.ok('Port.Destroy', port)
    assert emulator.objects('Stream') == []


@pytest.mark.parametrize('command,values,key_,stored', [
    ('Stream.SetNumberOfFrames', [-1], 'frame_count', -1),
    ('Stream.SetNumberOfFrames', [0], 'frame_count', 0),
    ('Stream.SetNumberOfFrames', [(1 << 63) - 1], 'frame_count', (1 << 63) - 1),
    ('Stream.SetNumberOfFrames', [-2], 'frame_count', 'InvalidConfig'),
    ('Stream.SetInterFrameGap', [0], 'gap', 0),
    ('Stream.SetInterFrameGap', [-1], 'gap', 'InvalidConfig'),
    ('Stream.SetInitialTimeToWait', [3 * MS], 'wait', 3 * MS),
    ('Stream.SetInitialTimeToWait', [-1], 'wait', 'InvalidConfig'),
    ('Stream.SetMultipleBurstModifier', [0, 1], 'timing',
     {'kind': 'burst', 'inter_burst_gap': 0, 'burst_size': 1}),
    ('Stream.SetMultipleBurstModifier', [-1, 100], 'timing', 'InvalidConfig'),
    ('Stream.SetMultipleBurstModifier', [1000, 0], 'timing', 'InvalidConfig'),
    ('Stream.SetNormalDistributionModifier', [0], 'timing', {'kind': 'normal', 'variance': 0}),
    ('Stream.SetNormalDistributionModifier', [-1], 'timing', 'InvalidConfig'),
])
def test_settings_and_their_refusals(emulator, wire, command, values, key_, stored):
    stream = wire.stream()
    before = data(emulator, stream, 'Stream')[key_]
    args = [I64(v) for v in values]
    if isinstance(stored, str):
        assert wire.refused(command, stream, *args)[0] == stored
        stored = before
    else:
        assert wire.ok(command, stream, *args) == codec.DEFAULT_NODE
    assert data(emulator, stream, 'Stream')[key_] == stored


@pytest.mark.parametrize('command,args', [
    ('Stream.SetNumberOfFrames', [I32(5)]),          # an INT32 where the server reads INT64
    ('Stream.SetInterFrameGap', [STR('5')]),
    ('Stream.SetInitialTimeToWait', []),
    ('Stream.SetMultipleBurstModifier', [I64(5)]),  # the burst size missing
    ('Stream.SetNormalDistributionModifier', [I32(5)]),
])
def test_arguments_of_another_shape_are_technical_errors(wire, command, args):
    assert wire.refused(command, wire.stream(), *args)[0] == 'TechnicalError'


def test_timing_settings_replace_each_other(emulator, wire):
    stream = wire.stream()
    configure(wire, stream, burst=(5, 2))
    configure(wire, stream, normal=7)
    assert data(emulator, stream, 'Stream')['timing'] == {'kind': 'normal', 'variance': 7}
    configure(wire, stream, burst=(9, 3))
    assert data(emulator, stream, 'Stream')['timing'] == {
        'kind': 'burst', 'inter_burst_gap': 9, 'burst_size': 3}


# -- sending model -------------------------------------------------------

# settings, then (nanoseconds to advance, frames sent in all by then)...
SCHEDULES = [
    pytest.param({}, [(10 * MS - 1, 0), (1, 1), (10 * MS, 2), (2000 * MS, 100), (MS, 100)],
                 id='defaults: 100 frames 10 ms apart, none at the start'),
    pytest.param({'count': 10, 'gap': 1000, 'wait': 5000},
                 [(5999, 0), (1, 1), (999, 1), (1, 2), (8000, 10), (10 ** 9, 10)],
                 id='wait then gaps'),
    pytest.param({'count': -1, 'gap': 1000}, [(10 ** 9, 10 ** 6), (10 ** 9, 2 * 10 ** 6)],
                 id='endless'),
    pytest.param({'count': 0}, [(10 ** 9, 0)], id='no frames'),
    pytest.param({'count': 5, 'gap': 0}, [(3, 3), (10, 5)], id='gap 0: one a nanosecond'),
    pytest.param({'count': -1, 'gap': 100, 'burst': (1000, 3)},
                 [(299, 2), (1, 3), (999, 3), (1, 4), (200, 6), (1000, 7), (3 * 1300, 18)],
                 id='bursts of 3: 100 apart, 1000 between bursts'),
    pytest.param({'count': 8, 'gap': 100, 'wait': 50, 'burst': (1000, 3)},
                 [(10 ** 6, 8)], id='count inside a burst'),
    pytest.param({'count': 7, 'gap': 10, 'burst': (0, 1)}, [(9, 0), (1, 1), (5, 6), (10, 7)],
                 id='bursts of one with no gap between: one a nanosecond'),
    pytest.param({'count': -1, 'gap': 1000, 'normal': 500}, [(10 ** 6, 1000)],
                 id='normal distribution: the mean gap'),
]


@pytest.mark.parametrize('settings,steps', SCHEDULES)
def test_frames_sent_on_the_schedule(emulator, wire, settings, steps):
    stream = wire.stream()
    wire.frame(stream)
    configure(wire, stream, **settings)
    emulator.advance(ns=0)  # the clock stops at the start
    wire.ok('Stream.Start', stream)
    total = 0
    for step, expected in steps:
        report = emulator.advance(ns=step)
        entry = stream_report(report, stream)
        assert (entry['frames'], entry['sent_frames']) == (expected, expected - total), (step, expected)
        total = expected
    count = settings.get('count', 100)
    assert entry['running'] is not (0 <= count <= total)


def reference(gap, wait, burst, count, times):
    """Slots due by each of `times` (ascending), slot by slot."""
    gap = max(gap, 1)
    slots, t, in_burst, out = 0, wait, 0, []
    for now in times:
        while count < 0 or slots < count:
            if burst and slots and in_burst == burst[1]:
                nxt, fresh = t + max(burst[0], 1), True
            else:
                nxt, fresh = t + gap, False
            if nxt > now:
                break
            t, slots = nxt, slots + 1
            in_burst = 1 if fresh or (burst and slots == 1) else in_burst + 1
        out.append(slots)
    return out


def test_schedule_jumps_agree_with_a_slot_by_slot_reference(served):
    rng = random.Random(7)
    for case in range(300):
        gap = rng.choice([0, 1, 3, 10, 97])
        wait = rng.choice([0, 5, 50])
        burst = rng.choice([None, (0, 1), (rng.randrange(0, 300), rng.randrange(1, 6))])
        count = rng.choice([-1, 0, 1, 7, rng.randrange(1, 60)])
        times = sorted(rng.randrange(0, 1500) for _ in range(6))
        run = {'anchor': wait, 'slots': 0, 'in_burst': 0}
        timing = burst and {'kind': 'burst', 'inter_burst_gap': burst[0], 'burst_size': burst[1]}
        got = []
        for now in times:
            remaining = None if count < 0 else count - run['slots']
            _traffic._due(run, now, max(gap, 1), timing, remaining)
            got.append(run['slots'])
        assert got == reference(gap, wait, burst, count, times), (case, gap, wait, burst, count, times)


def test_round_robin_over_the_frames_with_their_sizes(emulator, wire):
    stream = wire.stream()
    frames = [wire.frame(stream, bytes(n)) for n in (60, 100, 8192)]
    configure(wire, stream, count=7, gap=10)
    emulator.advance(ns=0)
    wire.ok('Stream.Start', stream)
    report = emulator.advance(ns=40)
    assert sent(report, stream) == ((4, 60 * 2 + 100 + 8192), [(2, 120), (1, 100), (1, 8192)])
    # A frame removed while the stream runs: the round starts again at the
    # first frame.
    wire.ok('Frame.Destroy', frames[1])
    report = emulator.advance(ns=30)
    assert sent(report, stream) == ((7, 60 * 4 + 100 + 8192 * 2), [(4, 240), (2, 16384)])
    assert not stream_report(report, stream)['running']


def test_frame_added_while_running_restarts_the_round(emulator, wire):
    stream = wire.stream()
    wire.frame(stream)
    wire.frame(stream, bytes(70))
    configure(wire, stream, count=-1, gap=10)
    emulator.advance(ns=0)
    wire.ok('Stream.Start', stream)
    emulator.advance(ns=30)                     # first, second, first
    wire.frame(stream, bytes(80))
    report = emulator.advance(ns=40)            # first, second, third, first
    assert sent(report, stream)[1] == [(4, 240), (2, 140), (1, 80)]


def test_a_stream_without_frames_sends_nothing_but_its_slots_pass(emulator, wire):
    stream = wire.stream()
    configure(wire, stream, count=5, gap=10)
    emulator.advance(ns=0)
    wire.ok('Stream.Start', stream)
    emulator.advance(ns=30)
    wire.frame(stream)
    report = emulator.advance(ns=1000)
    assert sent(report, stream) == ((2, 120), [(2, 120)])
    assert stream_report(report, stream)['finished']


GROWING = [60, 60, 61, 61, 62, 62, 63, 63, 60, 60, 61]


@pytest.mark.parametrize('first,then', [(3, 8), (0, 11), (11, 0), (1, 10)])
def test_growing_sizes_in_any_split(emulator, wire, first, then):
    stream = wire.stream()
    frame = wire.frame(stream)
    wire.ok('Frame.SetGrowingSizeModifier', frame, I64(60), I64(63), I64(1), I64(2))
    configure(wire, stream, count=-1, gap=1)
    emulator.advance(ns=0)
    wire.ok('Stream.Start', stream)
    one = emulator.advance(ns=first)
    two = emulator.advance(ns=then)
    assert stream_report(one, stream)['sent_bytes'] == sum(GROWING[:first])
    assert stream_report(two, stream)['sent_bytes'] == sum(GROWING[first:])


def random_bytes(emulator, wire, seed, frames, sizes=(60, 99)):
    emulator.reset(seed=seed)
    stream = wire.stream()
    frame = wire.frame(stream)
    wire.ok('Frame.SetRandomSizeModifier', frame, I64(sizes[0]), I64(sizes[1]))
    configure(wire, stream, count=-1, gap=1)
    emulator.advance(ns=0)
    wire.ok('Stream.Start', stream)
    return [stream_report(emulator.advance(ns=1), stream)['sent_bytes'] for _ in range(frames)]


def test_random_sizes_come_from_the_seed_and_cover_their_range(emulator, wire):
    first = random_bytes(emulator, wire, 5, 80)
    assert sorted(first[:40]) == list(range(60, 100))  # each size once per round
    assert sorted(first[40:]) == list(range(60, 100))
    assert first[:40] != first[40:]
    assert random_bytes(emulator, wire, 5, 80) == first
    assert random_bytes(emulator, wire, 6, 80) != first


def test_random_byte_totals_of_long_runs(emulator, wire):
    stream = wire.stream()
    frame = wire.frame(stream)
    wire.ok('Frame.SetRandomSizeModifier', frame, I64(60), I64(8192))
    configure(wire, stream, count=-1, gap=1)
    emulator.advance(ns=0)
    wire.ok('Stream.Start', stream)
    rounds = 1000
    report = emulator.advance(ns=rounds * 8133)
    assert sent(report, stream)[0] == (rounds * 8133, rounds * sum(range(60, 8193)))


def test_stop_freezes_the_counts_and_a_new_start_waits_again(emulator, wire):
    stream = wire.stream()
    frame = wire.frame(stream)
    wire.ok('Frame.SetGrowingSizeModifier', frame, I64(60), I64(1000), I64(10), I64(1))
    configure(wire, stream, count=-1, gap=100, wait=1000)
    emulator.advance(ns=0)
    wire.ok('Stream.Start', stream)
    assert sent(emulator.advance(ns=1300), stream)[0] == (3, 60 + 70 + 80)
    wire.ok('Stream.Stop', stream)
    report = emulator.advance(ns=10 ** 6)
    assert sent(report, stream)[0] == (3, 210)
    assert not stream_report(report, stream)['running']
    wire.ok('Stream.Start', stream)          # the wait again, sizes from the minimum
    wire.ok('Stream.Start', stream)          # running already: no new run
    assert sent(emulator.advance(ns=1200), stream)[0] == (5, 210 + 60 + 70)
    assert data(emulator, stream, 'Stream')['starts'] == 2


def test_clear_commands_clear_their_own_counters(emulator, wire):
    stream = wire.stream()
    frames = [wire.frame(stream), wire.frame(stream)]
    configure(wire, stream, count=4, gap=1)
    emulator.advance(ns=0)
    wire.ok('Stream.Start', stream)
    emulator.advance(ns=4)
    wire.ok('Frame.ClearCounters', frames[0])
    assert sent(emulator.traffic(), stream) == ((4, 240), [(0, 0), (2, 120)])
    wire.ok('Stream.ClearCounters', stream)
    assert sent(emulator.traffic(), stream) == ((0, 0), [(0, 0), (2, 120)])


def test_settings_changed_while_running(emulator, wire):
    stream = wire.stream()
    wire.frame(stream)
    configure(wire, stream, count=-1, gap=100)
    emulator.advance(ns=0)
    wire.ok('Stream.Start', stream)
    emulator.advance(ns=250)                              # 100, 200
    configure(wire, stream, gap=1000, wait=10 ** 9)       # from the last frame; the wait next time
    assert stream_report(emulator.advance(ns=949), stream)['frames'] == 2
    assert stream_report(emulator.advance(ns=1), stream)['frames'] == 3   # 200 + 1000
    configure(wire, stream, count=2)                      # already past it: the stream ends
    report = emulator.advance(ns=10 ** 6)
    assert stream_report(report, stream)['frames'] == 3
    assert stream_report(report, stream)['finished']


@pytest.mark.parametrize('start,stop', [
    ('Port.Start', 'Port.Stop'),
    ('Server.StartPorts', 'Server.StopPorts'),
])
def test_ports_start_and_stop_their_streams(emulator, wire, start, stop):
    port, other = wire.port(0), wire.port(1)
    streams = [wire.stream(port), wire.stream(port), wire.stream(other)]
    for stream in streams:
        wire.frame(stream)
        configure(wire, stream, count=-1, gap=10)
    emulator.advance(ns=0)
    wire.ok(start, port)  # one port id, or an array of one
    report = emulator.advance(ns=100)
    assert [stream_report(report, s)['frames'] for s in streams] == [10, 10, 0]
    wire.ok(stop, port)
    report = emulator.advance(ns=100)
    assert [stream_report(report, s)['frames'] for s in streams] == [10, 10, 0]
    assert [o['data']['running'] for o in emulator.objects('Port')] == [False, False]


def test_advance_reports_and_the_server_clock(emulator, wire):
    port = wire.port()
    stream = wire.stream(port)
    frame = wire.frame(stream)
    configure(wire, stream, count=-1, gap=MS)
    assert emulator.clock()['manual'] is False
    emulator.advance(seconds=0)
    assert emulator.clock()['manual'] is True
    first = codec.read_int64(wire.ok('Server.GetCurrentTimestamp'))
    wire.ok('Stream.Start', stream)
    report = emulator.advance(seconds=0.5)
    assert report['streams'] == [{
        'id': key(stream), 'port': key(port),
        'running': True, 'finished': False, 'frames': 500, 'bytes': 30000,
        'sent_frames': 500, 'sent_bytes': 30000,
        'frame_list': [{'id': key(frame), 'frames': 500, 'bytes': 30000,
                        'sent_frames': 500, 'sent_bytes': 30000}]}]
    # Frozen: asking again sends nothing more, and the server's time stamp
    # moved by exactly the advance.
    assert stream_report(emulator.traffic(), stream)['sent_frames'] == 0
    assert stream_report(emulator.traffic(), stream)['frames'] == 500
    stamp = codec.read_int64(wire.ok('Server.GetCurrentTimestamp'))
    assert stamp - first == 500 * MS
    assert emulator.advance(ns=7)['clock'] == report['clock'] + 7
    assert emulator.clock(real=True)['manual'] is False
    emulator.reset()
    assert emulator.clock()['manual'] is False


@pytest.mark.parametrize('fields', [{'seconds': -1}, {'ns': 1.5}, {'seconds': 'soon'}, {}])
def test_bad_advances_are_refused(emulator, fields):
    from lwemu.fixture import EmulatorError
    with pytest.raises(EmulatorError):
        emulator.request('advance', **fields)


def test_string_identifiers_in_the_report(emulator, wire):
    emulator.reset(ids='string')
    port = wire.port()
    stream = wire.stream(port)
    frame = wire.frame(stream)
    wire.ok('Frame.SetRandomSizeModifier', frame, I64(60), I64(61))
    assert stream.kind == frame.kind == 'STRING'
    emulator.advance(ns=0)
    wire.ok('Server.StartPorts', port)
    report = emulator.advance(ns=20 * MS)
    assert [(s['id'], s['port'], s['frames'], s['bytes'], [f['id'] for f in s['frame_list']])
            for s in report['streams']] == [
        (key(stream).decode(), key(port).decode(), 2, 121, [key(frame).decode()])]

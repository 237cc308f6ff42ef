"""Transmit results: the records of the stream and frame reads, counted and
sampled from the sending model on a clock the test holds, their batched
forms, the sampling settings, and the scripts that override records and
shape or hold batched replies."""

import pytest

from lwemu import codec
from lwemu.client import RawClient
from lwemu.codec import I32, I64, L, STR
from lwemu.fixture import EmulatorError

MS = 1000000
S = 1000 * MS
PACKETS, BYTES, TIMESTAMP, FIRST, LAST, SIZE_MIN, SIZE_MAX, INTERVAL = (
    100, 110, 120, 130, 140, 150, 160, 170)
READS = ('Stream.GetCounters', 'Frame.GetCumulativeSnapshot', 'Frame.GetFrameSizeModifierResult',
         'Stream.GetHistoryCounters', 'Frame.GetHistoryCounters', 'Stream.GetRuntimeStatus')


def pairs(node):
    """A map node as [(id, value), ...]; the arrays must be equal."""
    ids, values = node.items
    assert len(ids.items) == len(values.items)
    return list(zip(ids.items, values.items))


def counters(node):
    return dict(pairs(node))


def history(tree):
    """(time stamp, interval maps, cumulative maps) of a history record."""
    stamp, interval, cumulative = tree.items
    return stamp.items[0], [counters(m) for m in interval.items], [counters(m) for m in cumulative.items]


class Bench:
    """The in-process emulation with its clock frozen from the start, a
    port, and calls that answer the reply tree."""

    def __init__(self, served):
        self.served = served
        self.clock = served.emu.clock
        self.clock.advance(0)
        self.base = self.clock.now()  # readings below count from here
        self.epoch = self.clock.wall() - self.base
        self.port = served.port()

    def __call__(self, command, *args):
        return self.served.call(command, *args)

    def stream(self, count=-1, gap=100 * MS, wait=0, frames=1, burst=None):
        stream = self('Stream.Create', self.port)
        self('Stream.SetNumberOfFrames', stream, I64(count))
        self('Stream.SetInterFrameGap', stream, I64(gap))
        self('Stream.SetInitialTimeToWait', stream, I64(wait))
        if burst:
            self('Stream.SetMultipleBurstModifier', stream, I64(burst[0]), I64(burst[1]))
        made = [self('Frame.Create', stream) for _ in range(frames)]
        return stream, made

    def advance(self, ns):
        self.clock.advance(ns)

    def now(self):
        return self.clock.now() - self.base

    def wall(self, reading):
        return self.epoch + self.base + reading

    def relative(self, tree):
        """The tree with its wall clock time stamps as readings of this
        bench's clock (so that two benches compare)."""
        if tree.kind == codec.LIST:
            return L(*(self.relative(child) for child in tree.items))
        if tree.kind == codec.INT64:
            return I64(*(v - self.epoch - self.base if v >= self.epoch else v for v in tree.items))
        return tree

    def model(self, obj):
        data = self.served.data(obj)
        return data['frames'], data['bytes']


@pytest.fixture
def bench(served):
    return Bench(served)


# -- snapshots ----------------------------------------------------------------

def test_snapshots_count_what_the_model_sent(bench):
    stream, (f1, f2) = bench.stream(gap=10 * MS, frames=2)
    bench('Frame.SetBytes', f2, STR(bytes(100)))
    start = bench.now()
    for obj, command in ((stream, 'Stream.GetCounters'), (f1, 'Frame.GetCumulativeSnapshot')):
        stamp, held = bench(command, obj).items
        # Nothing sent: no first, last or size counters.
        assert pairs(held) == [(PACKETS, 0), (BYTES, 0), (TIMESTAMP, bench.wall(start)), (INTERVAL, S)]
        assert stamp == I64(bench.wall(start))
    bench('Stream.Start', stream)
    bench.advance(55 * MS)  # slots at 10, 20, ... 50 ms: f1 f2 f1 f2 f1
    expected = {
        stream: (5, 380, 10 * MS, 50 * MS, 60, 100),
        f1: (3, 180, 10 * MS, 50 * MS, 60, 60),
        f2: (2, 200, 20 * MS, 40 * MS, 100, 100),
    }
    for obj, (frames, bytes_, first, last, low, high) in expected.items():
        command = 'Stream.GetCounters' if obj is stream else 'Frame.GetCumulativeSnapshot'
        stamp, held = bench(command, obj).items
        now = bench.wall(bench.now())
        assert pairs(held) == [(PACKETS, frames), (BYTES, bytes_), (TIMESTAMP, now),
                               (FIRST, bench.wall(start + first)), (LAST, bench.wall(start + last)),
                               (SIZE_MIN, low), (SIZE_MAX, high), (INTERVAL, S)]
        assert stamp == I64(now)
        assert bench.model(obj) == (frames, bytes_)


def test_clear_starts_the_counters_and_the_buffer_again(bench):
    stream, (frame,) = bench.stream()
    bench('Stream.Start', stream)
    bench.advance(2500 * MS)
    bench('Stream.ClearCounters', stream)
    held = counters(bench('Stream.GetCounters', stream).items[1])
    assert (held[PACKETS], held[BYTES]) == (0, 0) and FIRST not in held and SIZE_MAX not in held
    _, interval, cumulative = history(bench('Stream.GetHistoryCounters', stream))
    assert len(interval) == len(cumulative) == 1  # the running sample only
    assert cumulative[0][PACKETS] == 0 and interval[0][PACKETS] == 0
    # The frame keeps its own counters and samples.
    assert counters(bench('Frame.GetCumulativeSnapshot', frame).items[1])[PACKETS] == 25
    assert len(history(bench('Frame.GetHistoryCounters', frame))[1]) == 3
    bench.advance(300 * MS)
    held = counters(bench('Stream.GetCounters', stream).items[1])
    assert held[PACKETS] == 3 and held[FIRST] == bench.wall(2600 * MS)


def test_runtime_status_follows_the_stream(bench):
    stream, _ = bench.stream(count=3)

    def status():
        stamp, held = bench('Stream.GetRuntimeStatus', stream).items
        assert stamp == I64(bench.wall(bench.now()))
        return pairs(held)

    assert status() == [(1, 1), (100, 0), (101, 0)]
    bench('Stream.Start', stream)
    assert status() == [(1, 2), (100, 0), (101, 0)]
    bench.advance(1 * S)  # the three frames went out: finished
    assert status()[0] == (1, 1)
    bench('Stream.Start', stream)
    bench('Stream.Stop', stream)
    assert status()[0] == (1, 1)


# -- the frame-size modifier ------------------------------------------------

def test_size_modifier_result_counts_per_size(bench):
    stream, (frame,) = bench.stream(gap=1 * MS)
    with pytest.raises(Exception, match='no frame-size modifier'):
        bench('Frame.GetFrameSizeModifierResult', frame)
    bench('Stream.Start', stream)
    bench.advance(10 * MS)  # ten frames of 60 bytes before the setting
    bench('Frame.SetGrowingSizeModifier', frame, I64(60), I64(80), I64(10), I64(2))
    bench.advance(11 * MS)  # 60 60 70 70 80 80 60 60 70 70 80
    stamp, held, sizes = bench('Frame.GetFrameSizeModifierResult', frame).items
    assert pairs(sizes) == [(60, 4), (70, 4), (80, 3)]
    held = counters(held)
    assert (held[PACKETS], held[BYTES], held[SIZE_MIN], held[SIZE_MAX]) == (11, 760, 60, 80)
    assert held[FIRST] == bench.wall(11 * MS)
    assert counters(bench('Frame.GetCumulativeSnapshot', frame).items[1])[PACKETS] == 21
    # A new setting starts a new result; random sizes cover their range.
    bench('Frame.SetRandomSizeModifier', frame, I64(100), I64(149))
    bench.advance(120 * MS)
    _, held, sizes = bench('Frame.GetFrameSizeModifierResult', frame).items
    table = pairs(sizes)
    assert [size for size, _ in table] == list(range(100, 150))
    assert sum(n for _, n in table) == counters(held)[PACKETS] == 120
    assert sum(size * n for size, n in table) == counters(held)[BYTES]


# -- sampling ---------------------------------------------------------------

def test_history_returns_closed_samples_and_the_running_one(bench):
    stream, _ = bench.stream()
    bench('Stream.Start', stream)
    bench.advance(3500 * MS)
    stamp, interval, cumulative = history(bench('Stream.GetHistoryCounters', stream))
    assert stamp == bench.wall(3500 * MS)
    ends = [bench.wall(k * S) for k in (1, 2, 3, 4)]
    assert [m[TIMESTAMP] for m in interval] == [m[TIMESTAMP] for m in cumulative] == ends
    # Slots at 100 ms, 200 ms, ...: one on a boundary closes with its interval.
    assert [m[PACKETS] for m in interval] == [10, 10, 10, 5]
    assert [m[PACKETS] for m in cumulative] == [10, 20, 30, 35]
    assert all(m[INTERVAL] == S for m in interval + cumulative)
    assert (interval[1][FIRST], interval[1][LAST]) == (bench.wall(1100 * MS), bench.wall(2000 * MS))
    # Read again: the running sample only, with the same time stamp.
    bench.advance(200 * MS)
    _, interval, cumulative = history(bench('Stream.GetHistoryCounters', stream))
    assert [(m[TIMESTAMP], m[PACKETS]) for m in interval] == [(ends[-1], 7)]
    assert cumulative[0][PACKETS] == 37
    # It closes with that time stamp and its final counts.
    bench.advance(400 * MS)
    _, interval, _ = history(bench('Stream.GetHistoryCounters', stream))
    assert [(m[TIMESTAMP], m[PACKETS]) for m in interval] == [(ends[-1], 10), (bench.wall(5 * S), 1)]


def test_quiet_intervals_are_sampled_without_frame_counters(bench):
    stream, (frame,) = bench.stream(count=2)
    bench('Stream.Start', stream)
    bench.advance(2100 * MS)
    _, interval, cumulative = history(bench('Frame.GetHistoryCounters', frame))
    assert [m[PACKETS] for m in interval] == [2, 0, 0]
    assert FIRST not in interval[1] and SIZE_MIN not in interval[1]
    assert cumulative[2][FIRST] == bench.wall(100 * MS) and cumulative[2][LAST] == bench.wall(200 * MS)


@pytest.mark.parametrize('settings', [
    dict(gap=7 * MS, frames=3),
    dict(gap=3 * MS, frames=2, burst=(50 * MS, 4)),
    dict(gap=1 * MS, frames=1, count=500, wait=250 * MS),
])
def test_samples_do_not_depend_on_how_the_clock_moves(served, settings):
    """One long advance against steps of every size: the same records."""
    coarse, fine = Bench(served), Bench(type(served)())  # a second, fresh emulation
    reads = []
    for bench, steps in ((coarse, [4321 * MS]), (fine, [13 * MS] * 332 + [5 * MS])):
        stream, frames = bench.stream(**settings)
        bench('Frame.SetRandomSizeModifier', frames[0], I64(60), I64(99))
        bench('Stream.SetIntervalBufferLength', stream, I64(100))
        bench('Frame.SetIntervalDuration', frames[-1], I64(300 * MS))
        bench('Stream.Start', stream)
        for step in steps:
            bench.advance(step)
        reads.append([bench.relative(bench(command, obj)) for command, obj in (
            ('Stream.GetHistoryCounters', stream), ('Frame.GetHistoryCounters', frames[0]),
            ('Frame.GetHistoryCounters', frames[-1]), ('Frame.GetFrameSizeModifierResult', frames[0]),
            ('Stream.GetCounters', stream))])
    assert reads[0] == reads[1]
    _, interval, cumulative = history(reads[0][0])
    assert sum(m[PACKETS] for m in interval) == cumulative[-1][PACKETS] == coarse.model(stream)[0]


def test_first_and_last_frame_times_against_a_step_by_step_run(bench):
    """Bursts over two frames, watched one millisecond at a time: every
    sample's first and last frame times are those of the steps that sent."""
    from lwemu.handlers import _traffic
    stream, frames = bench.stream(gap=3 * MS, wait=7 * MS, frames=2, burst=(50 * MS, 4))
    for obj, area in [(stream, 'Stream')] + [(f, 'Frame') for f in frames]:
        bench('%s.SetIntervalDuration' % area, obj, I64(100 * MS))
        bench('%s.SetIntervalBufferLength' % area, obj, I64(20))
    bench('Stream.Start', stream)
    sends = {codec.read_id(obj): [] for obj in [stream] + frames}
    for _ in range(1000):
        bench.advance(1 * MS)
        streams, frame_sends = _traffic.settle(bench.served.emu)
        for key, (count, _) in list(streams.items()) + list(frame_sends.items()):
            assert count == 1  # slots lie at least 3 ms apart
            sends[key].append(bench.now())
    for obj, command in [(stream, 'Stream.GetHistoryCounters')] + [
            (f, 'Frame.GetHistoryCounters') for f in frames]:
        _, interval, _ = history(bench(command, obj))
        times = sends[codec.read_id(obj)]
        assert sum(m[PACKETS] for m in interval) == len(times)
        for k, m in enumerate(interval[:10]):
            inside = [t for t in times if k * 100 * MS < t <= (k + 1) * 100 * MS]
            assert m[PACKETS] == len(inside)
            if inside:
                assert (m[FIRST], m[LAST]) == (bench.wall(inside[0]), bench.wall(inside[-1]))


def test_buffer_keeps_the_newest_samples(bench):
    stream, _ = bench.stream()
    bench('Stream.SetIntervalBufferLength', stream, I64(3))
    bench('Stream.Start', stream)
    bench.advance(10500 * MS)
    _, interval, cumulative = history(bench('Stream.GetHistoryCounters', stream))
    # Two closed samples and the running one.
    assert [m[TIMESTAMP] for m in interval] == [bench.wall(k * S) for k in (9, 10, 11)]
    assert [m[PACKETS] for m in cumulative] == [90, 100, 105]
    bench.advance(2 * S)
    bench('Stream.SetIntervalBufferLength', stream, I64(2))  # the oldest of two closed leaves
    _, interval, _ = history(bench('Stream.GetHistoryCounters', stream))
    assert [m[TIMESTAMP] for m in interval] == [bench.wall(12 * S), bench.wall(13 * S)]


@pytest.mark.parametrize('name,value,error', [
    ('IntervalDuration', 0, 'sampling interval 0 outside 1000000..3600000000000'),
    ('IntervalDuration', 999999, 'sampling interval 999999 outside'),
    ('IntervalDuration', 3600 * S + 1, 'sampling interval 3600000000001 outside'),
    ('IntervalDuration', -2, 'sampling interval -2 outside'),
    ('IntervalBufferLength', 0, 'sampling buffer length 0 outside 1..1000'),
    ('IntervalBufferLength', 1001, 'sampling buffer length 1001 outside'),
])
@pytest.mark.parametrize('area', ['Stream', 'Frame'])
def test_sampling_settings_refused(bench, area, name, value, error):
    stream, (frame,) = bench.stream()
    obj = stream if area == 'Stream' else frame
    before = bench('%s.Get%s' % (area, name), obj)
    with pytest.raises(Exception) as info:
        bench('%s.Set%s' % (area, name), obj, I64(value))
    assert info.value.names[-1] == 'InvalidConfig' and error in info.value.message
    assert bench('%s.Get%s' % (area, name), obj) == before


def test_new_interval_empties_the_buffer_and_restarts_the_grid(bench):
    stream, (frame,) = bench.stream()
    assert bench('Frame.GetIntervalDuration', frame) == I64(S)
    assert bench('Frame.GetIntervalBufferLength', frame) == I64(10)
    bench('Stream.Start', stream)
    bench.advance(2300 * MS)
    bench('Frame.SetIntervalDuration', frame, I64(500 * MS))
    assert bench('Frame.GetIntervalDuration', frame) == I64(500 * MS)
    bench.advance(1200 * MS)
    _, interval, cumulative = history(bench('Frame.GetHistoryCounters', frame))
    assert [m[TIMESTAMP] for m in interval] == [bench.wall(t * MS) for t in (2800, 3300, 3800)]
    assert [m[INTERVAL] for m in interval] == [500 * MS] * 3
    assert cumulative[0][PACKETS] == 28  # cumulative counts go on
    bench('Frame.SetIntervalDuration', frame, I64(-1))  # back to the default
    assert bench('Frame.GetIntervalDuration', frame) == I64(S)
    # The stream samples on its own.
    assert len(history(bench('Stream.GetHistoryCounters', stream))[1]) == 4


def test_sampling_profile(served):
    served.reset(sampling={'interval': 250 * MS, 'buffer': 2})
    bench = Bench(served)
    stream, _ = bench.stream()
    assert bench('Stream.GetIntervalDuration', stream) == I64(250 * MS)
    assert bench('Stream.GetIntervalBufferLength', stream) == I64(2)
    for bad in ({'interval': 10}, {'buffer_range': [0, 5]}, {'mystery': 1}):
        with pytest.raises(ValueError):
            served.reset(sampling=bad)


# -- batched forms over the wire ----------------------------------------------

def test_handshake_lists_the_batched_result_reads(emulator, wire):
    names = wire.client.handshake()
    for read in READS:
        assert read in names and read + '/Batch' in names
    for name in ('Stream', 'Frame'):
        for setting in ('IntervalDuration', 'IntervalBufferLength'):
            assert '%s.Get%s' % (name, setting) in names and '%s.Set%s' % (name, setting) in names
    # Interface reads are served batched only where a test adds them.
    assert 'Interface.GetSpeed/Batch' not in names
    interfaces = [codec.read_id(o['id'] and I64(o['id'])) for o in emulator.objects('Interface')]
    ids = I64(interfaces[0], interfaces[4], interfaces[0])
    assert wire.refused('Interface.GetSpeed/Batch', ids) == ('UnknownCommand', 'Interface.GetSpeed/Batch')
    emulator.add_commands('Interface.GetSpeed/Batch')
    assert wire.ok('Interface.GetSpeed/Batch', ids) == I64(1000000000, 10000000000, 1000000000)
    assert wire.ok('Interface.GetSpeed/Batch', I32()) == I64()


def test_batch_answers_the_single_reads_in_order(emulator, wire):
    s1, s2 = wire.stream(), wire.stream()
    f1 = wire.frame(s1)
    emulator.advance(0)
    for command, ids in (('Stream.GetCounters', (s2, s1, s2)), ('Frame.GetHistoryCounters', (f1,)),
                         ('Stream.GetRuntimeStatus', (s1, s2))):
        single = [wire.ok(command, i) for i in ids]
        batch = wire.ok(command + '/Batch', I64(*(codec.read_id(i) for i in ids)))
        assert batch == L(*single)
    assert wire.ok('Stream.GetCounters/Batch', I32()) == L()


@pytest.mark.parametrize('args,error', [
    (lambda s, f: [I64(s, s), I64(1)], 'argument arrays of unequal length [1, 2]'),
    (lambda s, f: [], 'expected LIST of argument arrays'),
    (lambda s, f: [I64(s, 999)], 'Remote object not found: 999'),
    (lambda s, f: [I64(s, f)], 'Remote object not found: %d'),
])
def test_batch_refusals(wire, args, error):
    stream = wire.stream()
    s, f = codec.read_id(stream), codec.read_id(wire.frame(stream))
    name, message = wire.refused('Stream.GetCounters/Batch', *args(s, f))
    assert name == 'TechnicalError'
    assert message.endswith(error % f if '%d' in error else error)


def test_string_identifiers_in_batches(emulator, wire):
    emulator.reset(ids='string')
    stream = wire.stream()
    reply = wire.ok('Stream.GetRuntimeStatus/Batch', STR(codec.read_id(stream), codec.read_id(stream)))
    assert len(reply.items) == 2


# -- read scripts -------------------------------------------------------------

def test_short_and_long_batch_replies(emulator, wire):
    streams = [wire.stream() for _ in range(3)]
    ids = I64(*(codec.read_id(s) for s in streams))
    emulator.read_script('Stream.GetCounters/Batch', drop=2)
    emulator.read_script('Stream.GetCounters/Batch', extra=2)
    short, long_ = (wire.ok('Stream.GetCounters/Batch', ids) for _ in range(2))
    assert len(short.items) == 1 and len(long_.items) == 5 and long_.items[4] == long_.items[2]
    assert len(wire.ok('Stream.GetCounters/Batch', ids).items) == 3  # used once each
    with pytest.raises(EmulatorError, match='drop and extra shape "/Batch" replies only'):
        emulator.read_script('Stream.GetCounters', drop=1)
    with pytest.raises(EmulatorError, match='not a read command'):
        emulator.read_script('Stream.Start', hold_until='Stream.Stop')


def test_held_reply_waits_for_the_next_batch(emulator, wire):
    stream = wire.stream()
    frame = wire.frame(stream)
    emulator.read_script('Stream.GetCounters/Batch', hold_until='Frame.GetCumulativeSnapshot/Batch')
    client = wire.client
    first = client.send('Stream.GetCounters/Batch', L(I64(codec.read_id(stream))))
    second = client.send('Frame.GetCumulativeSnapshot/Batch', L(I64(codec.read_id(frame))))
    replies = [client.recv(), client.recv()]
    assert [r.message_id for r in replies] == [second, first]  # the held one leaves last
    assert all(r.code == codec.RESULT_OK for r in replies)


def test_held_reply_counts_a_request_that_arrived_in_the_same_read(emulator, wire):
    """A client's batches may reach the server in one segment: the one read
    right after the held request still releases it."""
    stream = wire.stream()
    frame = wire.frame(stream)
    emulator.read_script('Stream.GetCounters/Batch', hold_until='Frame.GetCumulativeSnapshot/Batch',
                         hold_timeout=2)
    requests = [('Stream.GetCounters/Batch', stream, 101), ('Frame.GetCumulativeSnapshot/Batch', frame, 102)]
    wire.client.send_raw(b''.join(
        codec.build_frame(codec.encode(codec.request_tree(name, L(I64(codec.read_id(obj))))), message_id)
        for name, obj, message_id in requests))
    replies = [wire.client.recv(), wire.client.recv()]
    assert [r.message_id for r in replies] == [102, 101]
    assert all(r.code == codec.RESULT_OK for r in replies)


def test_held_reply_that_waits_in_vain_is_an_error(emulator, wire):
    stream = wire.stream()
    emulator.read_script('Stream.GetCounters/Batch', hold_until='Frame.GetCumulativeSnapshot/Batch',
                         hold_timeout=0.1)
    reply = wire.client.call('Stream.GetCounters/Batch', L(I64(codec.read_id(stream))))
    assert reply.error == (['TechnicalError'], 'held reply of Stream.GetCounters/Batch: 0 of 1 '
                           'Frame.GetCumulativeSnapshot/Batch requests arrived in 0.1 s')


# -- result scripts -------------------------------------------------------------

MAXIMUM = (1 << 63) - 1


@pytest.mark.parametrize('edits,expected', [
    ({'counters': {'omit': [130, 140, 170]}}, [(100, 0), (110, 0), (120, 'now')]),
    ({'counters': {'append': [[100, 7], [175, -1]]}},
     [(100, 0), (110, 0), (120, 'now'), (170, S), (100, 7), (175, -1)]),
    ({'counters': {'set': [[160, (1 << 32) + 1514], [100, MAXIMUM]], 'omit': [110]}},
     [(100, MAXIMUM), (120, 'now'), (170, S), (160, (1 << 32) + 1514)]),
    ({'counters': {'pairs': [[k, k] for k in range(17)]}}, [(k, k) for k in range(17)]),
    ({'timestamp': -1, 'counters': {'pairs': []}}, []),
])
def test_result_scripts_edit_one_objects_records(emulator, wire, edits, expected):
    stream, other = wire.stream(), wire.stream()
    emulator.advance(0)
    sid = codec.read_id(stream)
    emulator.result_script('Stream.GetCounters', sid, times=2, **edits)
    for reply in (wire.ok('Stream.GetCounters', stream),
                  wire.ok('Stream.GetCounters/Batch', I64(sid, codec.read_id(other))).items[0]):
        stamp = reply.items[0].items[0]
        assert stamp == edits.get('timestamp', stamp)
        now = counters(wire.ok('Stream.GetCounters', other).items[1])[TIMESTAMP]
        assert pairs(reply.items[1]) == [(k, now if v == 'now' else v) for k, v in expected]
    assert counters(wire.ok('Stream.GetCounters', stream).items[1])[PACKETS] == 0  # used up


def test_result_scripts_of_every_record_kind(emulator, wire):
    stream = wire.stream()
    frame = wire.frame(stream)
    wire.ok('Frame.SetRandomSizeModifier', frame, I64(60), I64(70))
    sid, fid = codec.read_id(stream), codec.read_id(frame)
    emulator.result_script('Stream.GetRuntimeStatus', sid, status={'set': [[1, 0], [101, 3]]})
    emulator.result_script('Frame.GetCumulativeSnapshot', fid, counters={'ids': [100, 110], 'values': [1]})
    emulator.result_script('Frame.GetFrameSizeModifierResult', fid,
                           sizes={'ids': [60, 61, 62], 'values': [5, 6]})
    emulator.result_script('Stream.GetHistoryCounters', sid,
                           interval={'maps': [[[120, 5]], [[120, 5], [100, 1]]]},
                           cumulative={'omit': [120]})
    emulator.result_script('Frame.GetHistoryCounters', fid, tree=L(I64(1), L()))
    assert pairs(wire.ok('Stream.GetRuntimeStatus', stream).items[1]) == [(1, 0), (100, 0), (101, 3)]
    ids, values = wire.ok('Frame.GetCumulativeSnapshot', frame).items[1].items
    assert (ids, values) == (I32(100, 110), I64(1))
    ids, values = wire.ok('Frame.GetFrameSizeModifierResult', frame).items[2].items
    assert (ids, values) == (I32(60, 61, 62), I64(5, 6))
    _, interval, cumulative = history(wire.ok('Stream.GetHistoryCounters', stream))
    assert interval == [{120: 5}, {120: 5, 100: 1}]
    assert len(cumulative) == 1 and TIMESTAMP not in cumulative[0] and PACKETS in cumulative[0]
    assert wire.ok('Frame.GetHistoryCounters', frame) == L(I64(1), L())
    emulator.clear_result_scripts(object_id=sid)
    assert pairs(wire.ok('Stream.GetRuntimeStatus', stream).items[1])[0] == (1, 1)
    assert wire.ok('Frame.GetHistoryCounters', frame) == L(I64(1), L())  # until cleared
    emulator.clear_result_scripts('Frame.GetHistoryCounters')
    assert len(wire.ok('Frame.GetHistoryCounters', frame).items) == 3


@pytest.mark.parametrize('command,edits,error', [
    ('Stream.GetCounters', {'counters': {'set': [[1 << 31, 1]]}}, 'out of range for INT32'),
    ('Stream.GetCounters', {'counters': {'append': [[1, 1 << 63]]}}, 'out of range for INT64'),
    ('Stream.GetRuntimeStatus', {'status': {'set': [[1, 1 << 31]]}}, 'out of range for INT32'),
    ('Stream.GetCounters', {'sizes': {'omit': [1]}}, "snapshot records have no member 'sizes'"),
    ('Stream.GetCounters', {'counters': {'ids': [1], 'omit': [2]}}, 'ids and values go alone'),
    ('Stream.GetCounters', {'counters': {'maps': []}}, 'maps replaces a list of maps only'),
    ('Stream.Start', {}, 'Stream.Start is not a result read'),
])
def test_result_scripts_that_cannot_be_sent_are_refused(emulator, command, edits, error):
    with pytest.raises(EmulatorError, match=error):
        emulator.result_script(command, 1, **edits)


def test_reset_forgets_result_and_read_scripts(emulator, wire):
    old = wire.stream()
    emulator.result_script('Stream.GetCounters', codec.read_id(old), tree=L())
    emulator.read_script('Stream.GetCounters/Batch', drop=1, times=None)
    emulator.reset()
    stream = wire.stream()
    assert stream == old  # the same identifier again, in the fresh store
    assert len(wire.ok('Stream.GetCounters', stream).items) == 2
    assert len(wire.ok('Stream.GetCounters/Batch', I64(codec.read_id(stream))).items) == 1

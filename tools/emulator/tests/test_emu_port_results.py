"""Port receive results: what a port counts of the frames the other ports
send, split into unicast and broadcast, as a snapshot and as sampled
history on a clock the test holds; the sampling settings and their
refusals; the reset; the batched reads; and the scripts that shape one
port's records."""

import pytest

from lwemu import codec
from lwemu.codec import I32, I64, L, STR

MS = 1000000
S = 1000 * MS
PACKETS, BYTES, TIMESTAMP, FIRST, LAST, SIZE_MIN, SIZE_MAX, INTERVAL = (
    100, 110, 120, 130, 140, 150, 160, 170)
LATENCY = 10000  # the 'rx' entry's default: frames arrive that long after they were sent


def pairs(node):
    ids, values = node.items
    return list(zip(ids.items, values.items))


def both(pair_node):
    """(unicast, broadcast) of a pair as dicts."""
    unicast, broadcast = pair_node.items
    return dict(pairs(unicast)), dict(pairs(broadcast))


class Bench:
    """The in-process emulation with its clock held: a sending port with a
    stream of a unicast and a broadcast frame, and a receiving port."""

    def __init__(self, served):
        self.served = served
        self.clock = served.emu.clock
        self.clock.advance(0)
        self.epoch = self.clock.wall() - self.clock.now()
        self.sender = served.port(0)
        self.receiver = served.port(1)
        self.stream = self('Stream.Create', self.sender)
        self('Stream.SetNumberOfFrames', self.stream, I64(-1))
        self('Stream.SetInterFrameGap', self.stream, I64(10 * MS))
        unicast, broadcast = self('Frame.Create', self.stream), self('Frame.Create', self.stream)
        self('Frame.SetBytes', unicast, STR(bytes.fromhex('02005e100002') + bytes(58)))
        self('Frame.SetBytes', broadcast, STR(b'\xff' * 6 + bytes(94)))

    def __call__(self, command, *args):
        return self.served.call(command, *args)

    def wall(self, reading):
        return self.epoch + reading


@pytest.fixture
def bench(served):
    return Bench(served)


def test_the_receiving_port_counts_unicast_and_broadcast_apart(bench):
    start = bench.clock.now()
    bench('Stream.Start', bench.stream)
    bench.clock.advance(55 * MS)  # slots at 10, 20, ... 50 ms: u b u b u
    stamp, pair_node = bench('Port.GetCounters', bench.receiver).items
    now = bench.wall(bench.clock.now())
    unicast, broadcast = both(pair_node)
    assert stamp == I64(now)
    assert unicast == {PACKETS: 3, BYTES: 192, TIMESTAMP: now, FIRST: bench.wall(start + 10 * MS + LATENCY),
                       LAST: bench.wall(start + 50 * MS + LATENCY), SIZE_MIN: 64, SIZE_MAX: 64, INTERVAL: S}
    assert (broadcast[PACKETS], broadcast[BYTES], broadcast[SIZE_MAX]) == (2, 200, 100)
    # The sender receives nothing of its own: no first, last or sizes.
    assert [list(m) for m in both(bench('Port.GetCounters', bench.sender).items[1])] == [
        [PACKETS, BYTES, TIMESTAMP, INTERVAL]] * 2
    bench('Port.ResetCounters', bench.receiver)
    unicast, broadcast = both(bench('Port.GetCounters', bench.receiver).items[1])
    assert (unicast[PACKETS], broadcast[PACKETS]) == (0, 0) and FIRST not in unicast


def test_history_returns_closed_samples_and_the_running_one_as_pairs(bench):
    bench('Stream.Start', bench.stream)
    bench.clock.advance(2500 * MS)
    stamp, interval, cumulative = bench('Port.GetHistoryCounters', bench.receiver).items
    assert len(interval.items) == len(cumulative.items) == 3
    stamps = [both(p)[0][TIMESTAMP] for p in interval.items]
    assert stamps[1] - stamps[0] == S and stamps[2] - stamps[1] == S
    cumulative_packets = [sum(m[PACKETS] for m in both(p)) for p in cumulative.items]
    assert cumulative_packets == sorted(cumulative_packets) and cumulative_packets[-1] == 250
    # The closed samples left the buffer: only the running one comes again.
    _, interval, _ = bench('Port.GetHistoryCounters', bench.receiver).items
    assert len(interval.items) == 1


@pytest.mark.parametrize('name,value,error', [
    ('IntervalDuration', 1, 'sampling interval 1 outside'),
    ('IntervalCount', 0, 'interval count 0 outside 1..1000'),
    ('IntervalCount', 1001, 'interval count 1001 outside'),
])
def test_sampling_settings_refused(bench, name, value, error):
    before = bench('Port.Get%s' % name, bench.receiver)
    with pytest.raises(Exception) as info:
        bench('Port.Set%s' % name, bench.receiver, I64(value))
    assert info.value.names[-1] == 'InvalidConfig' and error in info.value.message
    assert bench('Port.Get%s' % name, bench.receiver) == before


def test_sampling_settings_accepted(bench):
    bench('Port.SetIntervalDuration', bench.receiver, I64(2 * S))
    bench('Port.SetIntervalCount', bench.receiver, I64(4))
    assert [bench('Port.GetIntervalDuration', bench.receiver), bench('Port.GetIntervalCount', bench.receiver)] == [
        I64(2 * S), I64(4)]
    bench('Port.SetIntervalCount', bench.receiver, I64(-1))
    assert bench('Port.GetIntervalCount', bench.receiver) == I64(10)


def test_batched_reads_answer_in_order(emulator, wire):
    ports = [wire.port(0), wire.port(1)]
    emulator.advance(0)
    for read in ('Port.GetCounters', 'Port.GetHistoryCounters'):
        order = ports[::-1] + ports[1:]
        single = [wire.ok(read, p) for p in order]
        batch = wire.ok(read + '/Batch', I64(*(codec.read_id(p) for p in order)))
        assert batch == L(*single)


@pytest.mark.parametrize('script,check', [
    ({'timestamp': 5, 'unicast': {'omit': [INTERVAL]}, 'broadcast': {'omit': [INTERVAL]}},
     lambda rec: rec.items[0] == I64(5) and all(INTERVAL not in m for m in both(rec.items[1]))),
    ({'unicast': {'set': [[TIMESTAMP, 0]]}, 'broadcast': {'ids': [PACKETS], 'values': []}},
     # A stamp of 0, and a broadcast map whose arrays differ in length.
     lambda rec: dict(pairs(rec.items[1].items[0]))[TIMESTAMP] == 0 and rec.items[1].items[1].items[1] == I64()),
])
def test_scripts_edit_the_counters_of_one_port(emulator, wire, script, check):
    port = wire.port(0)
    emulator.request('port_result_script', command='Port.GetCounters', id=codec.read_id(port), times=1, **script)
    assert check(wire.ok('Port.GetCounters', port))
    assert INTERVAL in dict(pairs(wire.ok('Port.GetCounters', port).items[1].items[0]))  # used once


def test_history_scripts_replace_the_lists(emulator, wire):
    port = wire.port(0)
    emulator.request('port_result_script', command='Port.GetHistoryCounters', id=codec.read_id(port),
                     timestamp=9, interval=[{'unicast': [[TIMESTAMP, 30]]}, {'unicast': [[TIMESTAMP, 10]]}],
                     cumulative=[{'broadcast': [[TIMESTAMP, 20]]}])
    stamp, interval, cumulative = wire.ok('Port.GetHistoryCounters', port).items
    assert stamp == I64(9)
    assert [both(p) for p in interval.items] == [({TIMESTAMP: 30}, {}), ({TIMESTAMP: 10}, {})]
    assert [both(p) for p in cumulative.items] == [({}, {TIMESTAMP: 20})]


@pytest.mark.parametrize('command,fields', [
    ('Port.GetCounters', {'interval': []}),
    ('Port.GetCounters', {'unicast': {'drop': [1]}}),
    ('Port.GetHistoryCounters', {'interval': [{'multicast': []}]}),
    ('Stream.GetCounters', {}),
])
def test_scripts_that_do_not_fit_are_refused(emulator, wire, command, fields):
    port = wire.port(0)
    with pytest.raises(Exception):
        emulator.request('port_result_script', command=command, id=codec.read_id(port), **fields)

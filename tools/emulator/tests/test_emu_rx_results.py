"""Results of the out-of-sequence analysers and the latency trackers: the
snapshot and history records sampled from the receive model on a clock the
test holds, the batched forms, the sampling settings and their refusals,
clear and reset, and the record scripts of the tracker's bucket arrays."""

import pytest

from lwemu.codec import I64, L
from lwemu.errors import ServerError

S = 1000000000


class Bench:
    def __init__(self, served):
        self.served = served
        self.clock = served.emu.clock
        self.clock.advance(0)
        self.port = served.port()

    def __call__(self, command, *args):
        return self.served.call(command, *args)


@pytest.fixture
def bench(served):
    return Bench(served)


def pairs(node):
    ids, values = node.items
    return list(zip(ids.items, values.items))


AREAS = [('OutOfSequence', 'OutOfSequence.Create', 'OutOfSequence.ClearCounters'),
         ('Latency.Tracker', 'Latency.Tracker.Create', 'Latency.Tracker.Reset')]


@pytest.mark.parametrize('area,create,clear', AREAS)
def test_a_new_analysers_snapshot_and_sampled_history(bench, area, create, clear):
    analyser = bench(create, bench.port)
    snapshot = bench(area + '.GetCounters', analyser)
    ids = [i for i, _ in pairs(snapshot.items[1])]
    assert ids[:3] == [100, 110, 120] and 130 not in ids  # nothing received yet
    assert (190 if area == 'OutOfSequence' else 290) in ids
    if area == 'Latency.Tracker':
        assert len(snapshot.items[2].items) == 1000 and set(snapshot.items[2].items) == {0}
    bench.clock.advance(3 * S + 1)
    record = bench(area + '.GetHistoryCounters', analyser)
    stamps = [dict(pairs(m))[120] for m in record.items[2].items]
    assert len(stamps) == 4 and [b - a for a, b in zip(stamps, stamps[1:])] == [S] * 3
    if area == 'Latency.Tracker':
        assert len(record.items) == 5 and len(record.items[4].items) == 4
    # The closed samples left the buffer: only the running one is read again.
    assert len(bench(area + '.GetHistoryCounters', analyser).items[2].items) == 1
    bench.clock.advance(2 * S)
    bench(clear, analyser)
    assert len(bench(area + '.GetHistoryCounters', analyser).items[2].items) == 1


@pytest.mark.parametrize('area,create,clear', AREAS)
def test_the_sampling_settings_and_their_refusals(bench, area, create, clear):
    analyser = bench(create, bench.port)
    assert bench(area + '.GetIntervalDuration', analyser) == I64(S)
    assert bench(area + '.GetIntervalBufferLength', analyser) == I64(10)
    bench(area + '.SetIntervalDuration', analyser, I64(S // 2))
    bench(area + '.SetIntervalBufferLength', analyser, I64(3))
    assert bench(area + '.GetIntervalDuration', analyser) == I64(S // 2)
    bench.clock.advance(5 * S)
    assert len(bench(area + '.GetHistoryCounters', analyser).items[2].items) == 3
    for command, value in (('SetIntervalDuration', 10), ('SetIntervalBufferLength', 0),
                           ('SetIntervalBufferLength', 1001)):
        with pytest.raises(ServerError) as info:
            bench(area + '.' + command, analyser, I64(value))
        assert info.value.names[-1] == 'InvalidConfig'
    bench(area + '.SetIntervalDuration', analyser, I64(-1))
    assert bench(area + '.GetIntervalDuration', analyser) == I64(S)


def test_the_batched_reads_answer_one_record_per_analyser(bench):
    trackers = [bench('Latency.Tracker.Create', bench.port) for _ in range(3)]
    reply = bench('Latency.Tracker.GetCounters/Batch', I64(*[t.items[0] for t in trackers]))
    assert len(reply.items) == 3 and all(len(r.items) == 3 for r in reply.items)

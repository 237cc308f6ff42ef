"""The basic latency analyser's results against the emulated server: the
snapshot's counters and the valid packets derived from two of them, no
interval fallback on the snapshot while the samples ask their history, the
history's merge, the result clear (local first), the batched refresh, the
Python functions, and a run with the time-stamp tag whose counts and
latency match the receive model."""

import pytest
from lwemu.codec import I64, L
from rxrun import (LATENCY, MS, SIZE, counters, history, names, object_id, result_list, sender,  # noqa: F401
                   start, stream, time_tag)

SECOND = 1000000000
AREA = "Latency.Basic."
GET, HISTORY, INTERVAL_GET = AREA + "GetCounters", AREA + "GetHistoryCounters", AREA + "GetIntervalDuration"


@pytest.fixture
def analyser(port):
    return port.RxLatencyBasicAdd()


def analyser_id(emulator):
    return object_id(emulator, "LatencyBasic")


def model(emulator):
    [entry] = [a for a in emulator.receive()["analysers"] if a["class"] == "LatencyBasic"]
    return entry["counters"]


LATENCY_GETTERS = ["LatencyMinimumGet", "LatencyAverageGet", "LatencyMaximumGet", "JitterGet"]


def test_a_run_with_the_time_stamp_tag_matches_the_receive_model(emulator, analyser, stream):
    analyser.FrameTagSet(time_tag(stream))
    start(emulator, stream)
    emulator.advance(ns=120 * MS)
    snapshot = analyser.ResultGet()
    counts = model(emulator)
    assert snapshot.PacketCountGet() == counts["PacketCount"] == 120
    assert snapshot.ByteCountGet() == 120 * SIZE
    assert (snapshot.PacketCountInvalidGet(), snapshot.PacketCountValidGet()) == (0, 120)
    assert [getattr(snapshot, g)() for g in LATENCY_GETTERS] == [LATENCY, LATENCY, LATENCY, 0]
    assert [counts[k] for k in ("MinimumLatency", "AverageLatency", "MaximumLatency", "Jitter")] == \
        [LATENCY, LATENCY, LATENCY, 0]
    assert snapshot.TimestampLastGet() - snapshot.TimestampFirstGet() == 119 * MS
    assert snapshot.IntervalDurationGet() == SECOND
    # The samples of the history count the same frames.
    h = analyser.ResultHistoryGet()
    assert h.CumulativeLatestGet().PacketCountValidGet() == 120
    assert h.CumulativeLatestGet().LatencyAverageGet() == LATENCY


def test_frames_without_the_analysers_tag_count_as_invalid_without_latency(lw, emulator, analyser, stream):
    analyser.FrameTagGet().PositionSet(20)  # not where the frames carry it
    start(emulator, stream)
    emulator.advance(ns=40 * MS)
    snapshot = analyser.ResultGet()
    assert (snapshot.PacketCountGet(), snapshot.PacketCountInvalidGet(), snapshot.PacketCountValidGet()) == \
        (40, 40, 0)
    for getter in LATENCY_GETTERS:
        with pytest.raises(lw.DomainError):
            getattr(snapshot, getter)()


@pytest.mark.parametrize("edit,getter,expected", [
    ({"set": [[100, 5], [210, 7]]}, "PacketCountValidGet", -2),
    ({"set": [[100, -2 ** 63], [210, 1]]}, "PacketCountValidGet", 2 ** 63 - 1),  # wraps, no overflow
    ({"omit": [210]}, "PacketCountValidGet", "PacketCountInvalid"),
    ({"omit": [100, 210]}, "PacketCountValidGet", "PacketCount"),
    ({"omit": [220]}, "IntervalDurationGet", "IntervalDuration"),  # no fallback on the snapshot
    ({"set": [[160, 2 ** 32 + 5]]}, "FramesizeMaximumGet", 5),
    ({"set": [[150, 2 ** 32 - 1]]}, "FramesizeMinimumGet", -1),
    ({"set": [[190, 2 ** 40]]}, "LatencyMaximumGet", 2 ** 40),
    ({"omit": [170]}, "LatencyMinimumGet", "MinimumLatency"),
    ({"omit": [200]}, "JitterGet", "Jitter"),
])
def test_snapshot_counters_as_the_server_reported_them(lw, emulator, analyser, stream, edit, getter, expected):
    analyser.FrameTagSet(time_tag(stream))
    start(emulator, stream)
    emulator.advance(ns=10 * MS)
    emulator.result_script(GET, analyser_id(emulator), counters=edit)
    emulator.journal(clear=True)
    snapshot = analyser.ResultGet()
    if isinstance(expected, str):
        with pytest.raises(lw.DomainError) as info:
            getattr(snapshot, getter)()
        assert info.value.getInfo() == expected
    else:
        assert getattr(snapshot, getter)() == expected
    assert names(emulator, AREA) == [GET]


def test_the_description_shows_absent_counters_as_unavailable_and_valid_packets(emulator, analyser):
    emulator.result_script(GET, analyser_id(emulator), counters={"omit": [220], "set": [[210, 3]]})
    text = analyser.ResultGet().DescriptionGet()
    assert "Interval.Duration: (unavailable)" in text
    assert "Latency.Minimum: (unavailable)" in text
    assert "PacketCount.Valid: -3" in text and "PacketCount.Invalid: 3" in text
    assert "LatencyBasicResultSnapshot" in text


def test_samples_without_interval_ask_their_history_at_every_read(emulator, analyser):
    emulator.reply(HISTORY, history(1, [counters(c120=10)], [counters(c120=10, c220=9)]))
    emulator.reply(INTERVAL_GET, I64(250))
    h = analyser.ResultHistoryGet()
    emulator.journal(clear=True)
    [interval] = h.IntervalGet()
    assert interval.IntervalDurationGet() == 250 == interval.IntervalDurationGet()
    assert h.CumulativeGet()[0].IntervalDurationGet() == 9
    assert names(emulator, AREA) == [INTERVAL_GET]  # read once, then cached by the history
    assert "Snapshot.Type: Interval" in interval.DescriptionGet()


def test_the_merge_adds_time_stamp_zero_only_to_a_list_that_has_samples(lw, emulator, analyser):
    emulator.reply(HISTORY, history(1, [counters(c100=1)], [counters(c120=0, c100=1)]))
    h = analyser.ResultHistoryGet()
    emulator.reply(HISTORY, history(2, [counters(c120=5, c100=2)], [counters(c100=2)]))
    with pytest.raises(lw.DomainError) as info:
        h.Refresh()  # the interval list's first sample has no time stamp
    assert info.value.getInfo() == "Timestamp"
    cumulative = h.CumulativeGet()
    assert [(s.TimestampGet(), s.PacketCountGet()) for s in cumulative] == [(0, 2)]  # updated in place
    assert h.RefreshTimestampGet() == 2 and h.IntervalLengthGet() == 1


def test_the_history_follows_the_servers_sampling_on_its_clock(emulator, analyser, stream):
    analyser.FrameTagSet(time_tag(stream))
    h = analyser.ResultHistoryGet()
    emulator.advance(ns=0)
    h.SamplingIntervalDurationSet(50 * MS)
    h.SamplingBufferLengthSet(3)
    stream.Start()
    emulator.advance(ns=260 * MS)
    h.Refresh()
    # The buffer kept two closed samples and the running one.
    assert h.IntervalLengthGet() == 3
    assert [s.PacketCountGet() for s in h.IntervalGet()][:2] == [50, 50]
    assert all(s.IntervalDurationGet() == 50 * MS for s in h.CumulativeGet())
    assert h.CumulativeGet()[-1].PacketCountGet() == model(emulator)["PacketCount"]


def test_result_clear_clears_history_and_snapshot_before_the_command(lw, emulator, analyser):
    snapshot, h = analyser.ResultGet(), analyser.ResultHistoryGet()
    samples = h.CumulativeGet()
    emulator.reply_error(AREA + "ClearCounters", "TechnicalError", "refused")
    emulator.journal(clear=True)
    with pytest.raises(lw.TechnicalError):
        analyser.ResultClear()
    assert names(emulator, AREA) == [AREA + "ClearCounters"]
    assert snapshot.RefreshTimestampGet() == 0 and h.CumulativeLengthGet() == 0
    with pytest.raises(lw.DomainError):
        snapshot.PacketCountGet()
    with pytest.raises(ReferenceError):
        samples[0].PacketCountGet()


def test_an_accepted_filter_clears_the_results(emulator, analyser):
    snapshot = analyser.ResultGet()
    analyser.FilterSet("udp")
    assert snapshot.RefreshTimestampGet() == 0


@pytest.mark.parametrize("batched", [True, False])
def test_a_batched_refresh_of_snapshots_and_histories(lw, root, emulator, batched):
    if not batched:
        emulator.drop_commands(GET + "/Batch", HISTORY + "/Batch")
    port = root.ServerAdd("127.0.0.1", emulator.port).PortCreate("trunk-1-2")
    analysers = [port.RxLatencyBasicAdd() for _ in range(2)]
    results = [a.ResultGet() for a in analysers] + [a.ResultHistoryGet() for a in analysers]
    ids = [o["id"] for o in emulator.objects("LatencyBasic")]
    emulator.result_script(GET, ids[0], counters={"set": [[210, 4]]})
    emulator.journal(clear=True)
    root.ResultsRefresh(result_list(lw, results + results[:1]))
    if batched:
        assert {e.command: e.args for e in emulator.journal()} == {
            GET + "/Batch": L(I64(ids[0], ids[1], ids[0])), HISTORY + "/Batch": L(I64(*ids))}
    else:
        assert sorted(names(emulator, AREA)) == [GET] * 3 + [HISTORY] * 2
    assert [r.PacketCountInvalidGet() for r in results[:2]] == [4, 0]


@pytest.mark.parametrize("function,args,error,text", [
    ("LatencyBasicResultSnapshot_JitterGet", ("history",), TypeError,
     "in method 'LatencyBasicResultSnapshot_JitterGet', argument 1 of type 'API::LatencyBasicResultSnapshot const *'"),
    ("LatencyBasicResultData_JitterGet", ("snapshot",), TypeError,
     "in method 'LatencyBasicResultData_JitterGet', argument 1 of type 'API::LatencyBasicResultData const *'"),
    ("LatencyBasicResultHistory_CumulativeGetByIndex", ("history", -1), OverflowError,
     "in method 'LatencyBasicResultHistory_CumulativeGetByIndex', argument 2 of type 'std::size_t'"),
    ("LatencyBasicResultHistory_CumulativeGetByIndex", ("history", "0"), TypeError,
     "in method 'LatencyBasicResultHistory_CumulativeGetByIndex', argument 2 of type 'std::size_t'"),
    ("LatencyBasicResultHistory_SamplingIntervalDurationSet", ("history", 2 ** 63), OverflowError,
     "in method 'LatencyBasicResultHistory_SamplingIntervalDurationSet', argument 2 of type 'int64_t'"),
    ("LatencyBasicResultHistory_SamplingIntervalDurationSet", ("history",), TypeError,
     "LatencyBasicResultHistory_SamplingIntervalDurationSet expected 2 arguments, got 1"),
    ("LatencyBasicResultHistory_CumulativeGetByTime", ("history", "1"), TypeError,
     "in method 'LatencyBasicResultHistory_CumulativeGetByTime', argument 2 of type 'std::int64_t'"),
    ("LatencyBasicResultHistory_Clear", ("trigger history",), TypeError,
     "in method 'LatencyBasicResultHistory_Clear', argument 1 of type 'API::LatencyBasicResultHistory *'"),
    ("LatencyBasicResultHistory_RefreshTimestampGet", (None,), TypeError,
     "in method 'LatencyBasicResultHistory_RefreshTimestampGet', argument 1 of type "
     "'API::LatencyBasicResultHistory const *'"),
])
def test_argument_errors(raw, port, analyser, function, args, error, text):
    objects = {"snapshot": analyser.ResultGet(), "history": analyser.ResultHistoryGet(),
               "trigger history": port.RxTriggerBasicAdd().ResultHistoryGet()}
    with pytest.raises(error) as info:
        getattr(raw, function)(*[objects.get(a, a) if isinstance(a, str) else a for a in args])
    assert str(info.value) == text


def test_history_lists_are_new_tuples_of_the_same_samples(lw, raw, emulator, analyser):
    emulator.reply(HISTORY, history(1, [counters(c120=1), counters(c120=2), counters(c120=3)]))
    h = analyser.ResultHistoryGet()
    first, second = raw.LatencyBasicResultHistory_IntervalGet(h), raw.LatencyBasicResultHistory_IntervalGet(h)
    assert type(first) is tuple and first is not second and len(first) == 3
    assert [a.this == b.this for a, b in zip(first, second)] == [True] * 3
    assert all(isinstance(s, lw.LatencyBasicResultData) for s in first)
    assert raw.LatencyBasicResultHistory_CumulativeGet(h) == ()
    assert h.IntervalLatestGet().TimestampGet() == 2

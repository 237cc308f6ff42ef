"""The basic trigger's results against the emulated server: the snapshot
(whose counters live in a sample of its own, with the interval duration
taken from the trigger's history when the server leaves it out), the
history's merge of the server's sample buffer, the sampling settings, the
batched refresh, the result clear (local first), the Python functions, and
a run whose counts match the receive model."""

import pytest
from lwemu.codec import I64, L
from rxrun import (MS, SIZE, counters, history, ident, names, object_id, result_list, sender,  # noqa: F401
                   start, stream)

SECOND = 1000000000
GET, HISTORY, INTERVAL_GET = "Trigger.GetCounters", "Trigger.GetHistoryCounters", "Trigger.GetIntervalDuration"


@pytest.fixture
def trigger(port):
    return port.RxTriggerBasicAdd()


def trigger_id(emulator):
    return object_id(emulator, "Trigger")


def counts(emulator):
    [entry] = [a for a in emulator.receive()["analysers"] if a["class"] == "Trigger"]
    return entry["counters"]


# ---- A run ---------------------------------------------------------------------

def test_a_run_counts_what_the_receive_model_counted(emulator, trigger, stream):
    start(emulator, stream)
    emulator.advance(ns=250 * MS)
    snapshot = trigger.ResultGet()
    model = counts(emulator)
    assert snapshot.PacketCountGet() == model["PacketCount"] == 250
    assert snapshot.ByteCountGet() == model["ByteCount"] == 250 * SIZE
    assert [snapshot.FramesizeMinimumGet(), snapshot.FramesizeMaximumGet()] == [SIZE, SIZE]
    assert snapshot.TimestampLastGet() - snapshot.TimestampFirstGet() == 249 * MS
    assert snapshot.IntervalDurationGet() == SECOND
    assert snapshot.TimestampGet() == snapshot.RefreshTimestampGet()
    emulator.advance(ns=100 * MS)
    snapshot.Refresh()
    assert snapshot.PacketCountGet() == counts(emulator)["PacketCount"] == 350


def test_history_samples_close_on_the_sampling_interval_of_the_server_clock(emulator, trigger, stream):
    history_ = trigger.ResultHistoryGet()
    emulator.advance(ns=0)
    history_.SamplingIntervalDurationSet(100 * MS)
    stream.Start()
    emulator.advance(ns=350 * MS)
    history_.Refresh()
    interval = [s.PacketCountGet() for s in history_.IntervalGet()]
    cumulative = [s.PacketCountGet() for s in history_.CumulativeGet()]
    assert len(interval) == len(cumulative) == 4  # three closed, one running
    assert interval[1:3] == [100, 100]
    assert [sum(interval[:n + 1]) for n in range(4)] == cumulative
    assert cumulative[-1] == counts(emulator)["PacketCount"]
    stamps = [s.TimestampGet() for s in history_.IntervalGet()]
    assert [b - a for a, b in zip(stamps, stamps[1:])] == [100 * MS] * 3
    assert all(s.IntervalDurationGet() == 100 * MS for s in history_.IntervalGet())
    # The closed samples left the server's buffer: the next read brings the
    # running one again, which updates the newest sample in place.
    newest = history_.IntervalGet()[-1]
    emulator.advance(ns=10 * MS)
    history_.Refresh()
    assert history_.IntervalLengthGet() == 4
    assert history_.IntervalGet()[-1].this == newest.this and newest.PacketCountGet() == interval[-1] + 10


# ---- The snapshot's counters -----------------------------------------------------

@pytest.mark.parametrize("edit,getter,expected", [
    ({"set": [[160, 2 ** 32 + 5]]}, "FramesizeMaximumGet", 5),
    ({"set": [[150, 2 ** 32 - 1]]}, "FramesizeMinimumGet", -1),
    ({"set": [[100, 2 ** 40]]}, "PacketCountGet", 2 ** 40),
    ({"set": [[110, -3]]}, "ByteCountGet", -3),
    ({"set": [[170, 7]]}, "IntervalDurationGet", 7),
    ({"pairs": [[120, 5], [120, 6]]}, "TimestampGet", 5),  # the first entry of an id counts
    ({"omit": [130]}, "TimestampFirstGet", "TimestampFirst"),
    ({"omit": [140]}, "TimestampLastGet", "TimestampLast"),
    ({"omit": [100]}, "PacketCountGet", "PacketCount"),
    ({"omit": [120]}, "TimestampGet", "Timestamp"),
    ({"omit": [150, 160]}, "FramesizeMaximumGet", "FramesizeMaximum"),
])
def test_snapshot_counters_as_the_server_reported_them(lw, emulator, trigger, stream, edit, getter, expected):
    start(emulator, stream)
    emulator.advance(ns=20 * MS)
    emulator.result_script(GET, trigger_id(emulator), counters=edit)
    snapshot = trigger.ResultGet()
    if isinstance(expected, str):
        with pytest.raises(lw.DomainError) as info:
            getattr(snapshot, getter)()
        assert info.value.getInfo() == expected
        assert "%s: (unavailable)" % {"TimestampFirst": "Timestamp.First", "TimestampLast": "Timestamp.Last",
                                      "PacketCount": "PacketCount", "Timestamp": "Timestamp",
                                      "FramesizeMaximum": "Framesize.Maximum"}[expected] in snapshot.DescriptionGet()
    else:
        assert getattr(snapshot, getter)() == expected


def test_a_snapshot_without_interval_duration_makes_the_triggers_history_and_takes_its_interval(emulator, trigger):
    emulator.result_script(GET, trigger_id(emulator), counters={"omit": [170]})
    emulator.result_script(HISTORY, trigger_id(emulator), interval={"omit": [170]},
                           cumulative={"omit": [170]})
    emulator.journal(clear=True)
    snapshot = trigger.ResultGet()
    # One interval read serves the snapshot's sample and the history's.
    assert names(emulator, "Trigger.") == [GET, HISTORY, INTERVAL_GET]
    assert snapshot.IntervalDurationGet() == SECOND
    history_ = trigger.ResultHistoryGet()
    assert [s.IntervalDurationGet() for s in history_.CumulativeGet() + history_.IntervalGet()] == [SECOND] * 2
    assert history_.SamplingIntervalDurationGet() == SECOND
    assert names(emulator, "Trigger.") == [GET, HISTORY, INTERVAL_GET]
    assert "Interval.Duration: 1" in snapshot.DescriptionGet()


def test_a_reply_of_too_many_counters_leaves_the_snapshot_as_it_was(lw, emulator, trigger):
    snapshot = trigger.ResultGet()
    before = (snapshot.RefreshTimestampGet(), snapshot.PacketCountGet())
    emulator.result_script(GET, trigger_id(emulator), counters={"append": [[200 + n, n] for n in range(13)]})
    with pytest.raises(RuntimeError) as info:  # 4 + 13 = 17 counters
        snapshot.Refresh()
    assert "StaticVector::assign: given range exceeds capacity." in str(info.value)
    assert (snapshot.RefreshTimestampGet(), snapshot.PacketCountGet()) == before


def test_a_snapshot_sample_that_cannot_be_built_keeps_the_old_counters_with_the_new_time(lw, emulator, trigger):
    snapshot = trigger.ResultGet()
    emulator.result_script(GET, trigger_id(emulator), timestamp=77, counters={
        "pairs": [[100, 5]] + [[300 + n, n] for n in range(15)]})  # 16 counters, none of them 170
    with pytest.raises(RuntimeError) as info:
        snapshot.Refresh()
    assert "StaticVector Capacity exceeded." in str(info.value)
    assert snapshot.RefreshTimestampGet() == 77
    assert snapshot.PacketCountGet() == 0 and snapshot.IntervalDurationGet() == SECOND


# ---- Clear -------------------------------------------------------------------------

def test_result_clear_clears_locally_first_and_a_snapshot_clear_makes_the_history(lw, emulator, trigger, stream):
    start(emulator, stream)
    emulator.advance(ns=30 * MS)
    snapshot = trigger.ResultGet()
    emulator.journal(clear=True)
    trigger.ResultClear()
    # The empty sample asks the (new) history for the interval, then the
    # server clears.
    assert names(emulator, "Trigger.") == [HISTORY, INTERVAL_GET, "Trigger.ClearCounters"]
    assert snapshot.RefreshTimestampGet() == 0 and snapshot.IntervalDurationGet() == SECOND
    with pytest.raises(lw.DomainError):
        snapshot.PacketCountGet()
    history_ = trigger.ResultHistoryGet()
    assert history_.CumulativeGet()[-1].PacketCountGet() == 30  # what it held before the clear
    samples = history_.CumulativeGet()
    emulator.journal(clear=True)
    trigger.ResultClear()
    assert names(emulator, "Trigger.") == ["Trigger.ClearCounters"]
    assert history_.CumulativeLengthGet() == history_.IntervalLengthGet() == 0
    with pytest.raises(ReferenceError):
        samples[0].PacketCountGet()
    snapshot.Refresh()
    assert snapshot.PacketCountGet() == 0


def test_a_refused_clear_leaves_the_local_results_cleared(lw, emulator, trigger):
    snapshot = trigger.ResultGet()
    emulator.reply_error("Trigger.ClearCounters", "TechnicalError", "no")
    with pytest.raises(lw.TechnicalError):
        trigger.ResultClear()
    assert snapshot.RefreshTimestampGet() == 0


# ---- The history's merge -----------------------------------------------------------

def merged(emulator, trigger, *replies):
    """The history after its first read and a refresh per further reply."""
    emulator.reply(INTERVAL_GET, I64(250), times=None)
    emulator.reply(HISTORY, replies[0])
    h = trigger.ResultHistoryGet()
    for reply in replies[1:]:
        emulator.reply(HISTORY, reply)
        h.Refresh()
    return h


def stamps(samples):
    return [(s.TimestampGet(), s.PacketCountGet()) for s in samples]


def test_a_repeated_time_stamp_updates_the_newest_sample_in_place(emulator, trigger):
    h = merged(emulator, trigger,
               history(1, [counters(c120=10, c100=1), counters(c120=20, c100=2)], [counters(c120=20, c100=3)]),
               history(2, [counters(c120=20, c100=5), counters(c120=10, c100=6)], [counters(c120=20, c100=7)]))
    assert stamps(h.IntervalGet()) == [(10, 1), (20, 5), (10, 6)]  # an older time stamp is appended
    assert stamps(h.CumulativeGet()) == [(20, 7)]
    assert h.RefreshTimestampGet() == 2
    assert [s.TypeGet() for s in h.IntervalGet() + h.CumulativeGet()] == [1, 1, 1, 0]


def test_samples_without_interval_duration_take_the_cached_interval_read_once(emulator, trigger):
    h = merged(emulator, trigger, history(1, [counters(c120=10)], [counters(c120=10, c170=9)]),
               history(2, [counters(c120=20)], [counters(c120=20)]))
    assert [s.IntervalDurationGet() for s in h.IntervalGet()] == [250, 250]
    assert [s.IntervalDurationGet() for s in h.CumulativeGet()] == [9, 250]
    assert len(emulator.journal(INTERVAL_GET)) == 1
    # An update in place takes the map as it comes.
    emulator.reply(HISTORY, history(3, [counters(c120=20)]))
    h.Refresh()
    with pytest.raises(Exception):
        h.IntervalGet()[-1].IntervalDurationGet()


def test_a_map_without_time_stamp_counts_as_zero_in_a_list_that_has_samples(emulator, trigger):
    h = merged(emulator, trigger, history(1, [counters(c120=0, c100=1)], [counters(c120=5, c100=1)]),
               history(2, [counters(c100=2)], [counters(c100=3)]))
    assert stamps(h.IntervalGet()) == [(0, 2)]  # updated: its time stamp was 0
    assert stamps(h.CumulativeGet()) == [(5, 1), (0, 3)]


def test_a_map_without_time_stamp_entering_an_empty_list_stops_its_merges(lw, emulator, trigger):
    h = merged(emulator, trigger, history(1, [], [counters(c100=1)]))
    emulator.reply(HISTORY, history(2, [counters(c120=1, c100=1)], [counters(c120=1, c100=2)]))
    with pytest.raises(lw.DomainError) as info:
        h.Refresh()
    assert info.value.getInfo() == "Timestamp"
    # The merge is partial: the new time stamp stays, the interval list
    # (merged after the cumulative one) got nothing.
    assert h.RefreshTimestampGet() == 2 and h.IntervalLengthGet() == 0 and h.CumulativeLengthGet() == 1
    with pytest.raises(lw.DomainError):
        h.CumulativeGetByTime(1)


def test_a_full_map_without_time_stamp_cannot_join_a_list_that_has_samples(emulator, trigger):
    full = dict([("c170", 5)] + [("c%d" % (300 + n), n) for n in range(15)])
    h = merged(emulator, trigger, history(1, [], [counters(**full)]))
    assert h.CumulativeLengthGet() == 1
    emulator.reply(HISTORY, history(2, [], [counters(**full)]))
    with pytest.raises(RuntimeError) as info:
        h.Refresh()
    assert "StaticVector Capacity exceeded." in str(info.value)


def test_a_new_sampling_interval_empties_the_lists_and_is_answered_locally(emulator, trigger, stream):
    h = trigger.ResultHistoryGet()
    assert h.CumulativeLengthGet() == 1
    emulator.journal(clear=True)
    h.SamplingIntervalDurationSet(50 * MS)
    h.SamplingBufferLengthSet(3)
    assert h.CumulativeGet() == () and h.IntervalGet() == ()
    assert (h.SamplingIntervalDurationGet(), h.SamplingBufferLengthGet()) == (50 * MS, 3)
    assert [(e.command, e.args) for e in emulator.journal()] == [
        ("Trigger.SetIntervalDuration", L(ident(emulator, "Trigger"), I64(50 * MS))),
        ("Trigger.SetIntervalBufferLength", L(ident(emulator, "Trigger"), I64(3)))]


@pytest.mark.parametrize("setter,value", [("SamplingIntervalDurationSet", 10),
                                          ("SamplingBufferLengthSet", 0)])
def test_sampling_settings_the_server_refuses_change_nothing(lw, emulator, trigger, setter, value):
    h = trigger.ResultHistoryGet()
    with pytest.raises(lw.ConfigError):
        getattr(h, setter)(value)
    assert (h.SamplingIntervalDurationGet(), h.SamplingBufferLengthGet(), h.CumulativeLengthGet()) == (SECOND, 10, 1)


# ---- Batched refresh -----------------------------------------------------------------

@pytest.mark.parametrize("batched", [True, False])
def test_results_refresh_reads_the_snapshots_and_histories_of_a_class_together(lw, root, emulator, batched):
    if not batched:
        emulator.drop_commands(GET + "/Batch", HISTORY + "/Batch")
    port = root.ServerAdd("127.0.0.1", emulator.port).PortCreate("trunk-1-2")
    triggers = [port.RxTriggerBasicAdd() for _ in range(2)]
    snapshots = [t.ResultGet() for t in triggers]
    histories = [t.ResultHistoryGet() for t in triggers]
    ids = [o["id"] for o in emulator.objects("Trigger")]
    emulator.result_script(GET, ids[1], counters={"set": [[100, 42]]})
    emulator.journal(clear=True)
    root.ResultsRefresh(result_list(lw, [snapshots[1], histories[0], snapshots[0], snapshots[1], histories[1]]))
    if batched:
        sent = {e.command: e.args for e in emulator.journal()}
        assert sent == {GET + "/Batch": L(I64(ids[1], ids[0], ids[1])), HISTORY + "/Batch": L(I64(*ids))}
    else:
        assert sorted(names(emulator, "Trigger.")) == [GET, GET, GET, HISTORY, HISTORY]
    assert [s.PacketCountGet() for s in snapshots] == [0, 42]


@pytest.mark.parametrize("script,text,updated", [
    ({"drop": 1}, "std::out_of_range: Batch reply: 2 records for 3 results.", 2),
    ({"extra": 1}, "std::out_of_range: vector::_M_range_check: __n (which is 3) >= this->size() (which is 3)", 3),
])
def test_a_short_or_long_batch_reply_updates_the_snapshots_it_reaches_then_raises(lw, root, emulator, port,
                                                                                   script, text, updated):
    emulator.advance(ns=0)
    triggers = [port.RxTriggerBasicAdd() for _ in range(3)]
    snapshots = [t.ResultGet() for t in triggers]
    before = [s.RefreshTimestampGet() for s in snapshots]
    emulator.advance(ns=5 * MS)
    emulator.read_script(GET + "/Batch", **script)
    with pytest.raises(RuntimeError) as info:
        root.ResultsRefresh(result_list(lw, snapshots))
    assert str(info.value) == text
    after = [s.RefreshTimestampGet() for s in snapshots]
    assert [a - b for a, b in zip(after, before)][:updated] == [5 * MS] * updated
    assert after[updated:] == before[updated:]


def test_a_server_error_of_the_batch_reaches_the_caller(lw, root, emulator, port):
    snapshot = port.RxTriggerBasicAdd().ResultGet()
    emulator.reply_error(GET + "/Batch", "TechnicalError", "busy")
    with pytest.raises(lw.TechnicalError):
        root.ResultsRefresh(result_list(lw, [snapshot]))


# ---- Python ------------------------------------------------------------------------

def test_the_getters_hand_out_the_same_objects_and_samples_as_tuples(lw, emulator, trigger):
    emulator.journal(clear=True)
    snapshot, history_ = trigger.ResultGet(), trigger.ResultHistoryGet()
    assert trigger.ResultGet().this == snapshot.this and trigger.ResultHistoryGet().this == history_.this
    assert names(emulator, "Trigger.") == [GET, HISTORY]
    assert isinstance(snapshot, lw.TriggerBasicResultSnapshot)
    cumulative = history_.CumulativeGet()
    assert type(cumulative) is tuple and isinstance(cumulative[0], lw.TriggerBasicResultData)
    assert history_.CumulativeGet()[0].this == cumulative[0].this
    assert snapshot.ParentGet().this == trigger.this and cumulative[0].ParentGet().this == history_.this
    assert "TriggerBasicResult" in trigger.DescriptionGet()
    assert "Sampling.IntervalDuration" in history_.DescriptionGet()
    assert "Snapshot.Type: Cumulative" in cumulative[0].DescriptionGet()


HISTORY_ARGUMENTS = [
    ("TriggerBasicResultHistory_CumulativeGetByIndex", ("history", -1), OverflowError,
     "in method 'TriggerBasicResultHistory_CumulativeGetByIndex', argument 2 of type 'std::size_t'"),
    ("TriggerBasicResultHistory_IntervalGetByIndex", ("history", "0"), TypeError,
     "in method 'TriggerBasicResultHistory_IntervalGetByIndex', argument 2 of type 'std::size_t'"),
    ("TriggerBasicResultHistory_CumulativeGetByIndex", ("history", 2 ** 32), OverflowError,
     "in method 'TriggerBasicResultHistory_CumulativeGetByIndex', argument 2 of type 'std::size_t'"),
    ("TriggerBasicResultHistory_IntervalGetByTime", ("history", 2 ** 63), OverflowError,
     "in method 'TriggerBasicResultHistory_IntervalGetByTime', argument 2 of type 'std::int64_t'"),
    ("TriggerBasicResultHistory_SamplingBufferLengthSet", ("history", 1.0), TypeError,
     "in method 'TriggerBasicResultHistory_SamplingBufferLengthSet', argument 2 of type 'int64_t'"),
    ("TriggerBasicResultHistory_SamplingIntervalDurationSet", ("history",), TypeError,
     "TriggerBasicResultHistory_SamplingIntervalDurationSet expected 2 arguments, got 1"),
    ("TriggerBasicResultHistory_Clear", ("snapshot",), TypeError,
     "in method 'TriggerBasicResultHistory_Clear', argument 1 of type 'API::TriggerBasicResultHistory *'"),
    ("TriggerBasicResultHistory_CumulativeGet", ("snapshot",), TypeError,
     "in method 'TriggerBasicResultHistory_CumulativeGet', argument 1 of type 'API::TriggerBasicResultHistory const *'"),
    ("TriggerBasicResultSnapshot_PacketCountGet", ("history",), TypeError,
     "in method 'TriggerBasicResultSnapshot_PacketCountGet', argument 1 of type 'API::TriggerBasicResultSnapshot const *'"),
    ("TriggerBasicResultData_TypeGet", ("snapshot",), TypeError,
     "in method 'TriggerBasicResultData_TypeGet', argument 1 of type 'API::TriggerBasicResultData const *'"),
    ("TriggerBasicResultSnapshot_PacketCountGet", (None,), TypeError,
     "in method 'TriggerBasicResultSnapshot_PacketCountGet', argument 1 of type 'API::TriggerBasicResultSnapshot const *'"),
]


@pytest.mark.parametrize("function,args,error,text", HISTORY_ARGUMENTS)
def test_argument_errors(raw, trigger, function, args, error, text):
    objects = {"snapshot": trigger.ResultGet(), "history": trigger.ResultHistoryGet()}
    with pytest.raises(error) as info:
        getattr(raw, function)(*[objects.get(a, a) if isinstance(a, str) else a for a in args])
    assert str(info.value) == text


def test_index_range_and_lookups(lw, raw, emulator, trigger):
    h = merged(emulator, trigger, history(1, [counters(c120=10), counters(c120=20)], [counters(c120=20)]))
    assert raw.TriggerBasicResultHistory_IntervalGetByIndex(h, True).this == h.IntervalGetByIndex(1).this
    assert h.IntervalLatestGet().TimestampGet() == 10 and h.CumulativeLatestGet().TimestampGet() == 20
    for call in (lambda: h.IntervalGetByIndex(2), lambda: h.IntervalGetByTime(11),
                 lambda: h.CumulativeGetByIndex(1)):
        with pytest.raises(lw.ConfigError):
            call()
    assert raw.TriggerBasicResultHistory_Clear(h) is None and h.IntervalGet() == ()
    with pytest.raises(lw.ConfigError):
        h.CumulativeLatestGet()


def attribute_names(text):
    """The attribute names of the first block of a description."""
    lines = text.splitlines()
    return [line.strip().split(":")[0] for line in lines[1:] if line.startswith("  ") and not
            line.startswith("   ") and ": " in line]


def test_descriptions_list_their_own_attributes_in_name_order_and_no_samples(emulator, trigger):
    emulator.reply(HISTORY, history(1, [counters(c120=10, c170=5)], [counters(c120=10, c170=5)]))
    snapshot, h = trigger.ResultGet(), trigger.ResultHistoryGet()
    sample = h.IntervalGet()[0]
    assert attribute_names(sample.DescriptionGet()) == [
        "ByteCount", "Framesize.Maximum", "Framesize.Minimum", "Interval.Duration", "PacketCount",
        "Snapshot.Type", "Timestamp", "Timestamp.First", "Timestamp.Last"]
    assert "Snapshot.Type: Interval" in sample.DescriptionGet()
    assert attribute_names(snapshot.DescriptionGet()) == [
        "ByteCount", "Framesize.Maximum", "Framesize.Minimum", "Interval.Duration", "PacketCount",
        "Refresh.Timestamp", "Timestamp", "Timestamp.First", "Timestamp.Last"]
    text = h.DescriptionGet()
    assert attribute_names(text) == ["Refresh.Timestamp", "Sampling.BufferLength", "Sampling.IntervalDuration"]
    assert "Snapshot.Type" not in text and "TriggerBasicResult\n" not in text.split("\n", 1)[1]

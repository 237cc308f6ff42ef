"""Port receive results from Python: the port's snapshot with its unicast,
broadcast and combined counter sets, the port's history with its ordered
sample lists and the sampling settings asked of the server on every call,
the batched refresh, the local clear before the server's reset, stale
handles, the argument checks of the 38 module functions, and a run whose
frames the receiving port counts. Requests are read back from the emulated
server's journal; replies are scripted where a case needs exact maps."""

import pytest
from lwemu.codec import I32, I64, L, pack_id

PACKETS, BYTES, TS, FIRST, LAST, FMIN, FMAX, INTERVAL = 100, 110, 120, 130, 140, 150, 160, 170


def cmap(*pairs):
    """A counter map from (id, value) pairs, in the order given."""
    return L(I32(*[p[0] for p in pairs]), I64(*[p[1] for p in pairs]))


def pair(unicast, broadcast):
    return L(cmap(*unicast), cmap(*broadcast))


def result(stamp, unicast, broadcast):
    return L(I64(stamp), pair(unicast, broadcast))


def history(stamp, interval=(), cumulative=()):
    return L(I64(stamp), L(*interval), L(*cumulative))


def sample(stamp, interval=500, packets=1):
    """A pair of maps of one sample at `stamp` (interval None: no counter 170)."""
    extra = [] if interval is None else [(INTERVAL, interval)]
    return pair([(PACKETS, packets), (BYTES, 64 * packets), (TS, stamp)] + extra,
                [(PACKETS, 0), (BYTES, 0), (TS, stamp)] + extra)


UNICAST = [(PACKETS, 10), (BYTES, 640), (TS, 5000), (FIRST, 5), (LAST, 9), (FMIN, 64), (INTERVAL, 500000)]
BROADCAST = [(PACKETS, 2), (BYTES, 128), (TS, 5000), (FIRST, 3), (LAST, 11), (FMIN, 60), (FMAX, 128),
             (INTERVAL, 500000)]


def port_id(emulator, index=0):
    return pack_id(emulator.objects("Port")[index]["id"])


def sent(emulator):
    return [(r.command, r.args) for r in emulator.journal()]


def commands(emulator):
    return [r.command for r in emulator.journal()]


def same(a, b):
    return a.this == b.this


@pytest.fixture
def snapshot(emulator, port):
    emulator.reply("Port.GetCounters", result(77, UNICAST, BROADCAST))
    return port.ResultGet()


@pytest.fixture
def ordered(emulator, port):
    """A history whose first read held samples 10, 20 and 30 in both lists."""
    emulator.reply("Port.GetHistoryCounters", history(1, [sample(t) for t in (10, 20, 30)],
                                                      [sample(t) for t in (10, 20, 30)]))
    return port.ResultHistoryGet()


# ---- Snapshot ------------------------------------------------------------------

def test_the_first_result_get_reads_once_and_merges_the_all_set(emulator, port):
    emulator.reply("Port.GetCounters", result(77, UNICAST, BROADCAST))
    emulator.journal(clear=True)
    snapshot = port.ResultGet()
    assert sent(emulator) == [("Port.GetCounters", L(port_id(emulator)))]
    assert same(port.ResultGet(), snapshot) and len(emulator.journal()) == 1
    every = snapshot.RxAllGet()
    assert [every.PacketCountGet(), every.ByteCountGet(), every.ByteCountWithCRCGet(), every.TimestampGet(),
            every.TimestampFirstGet(), every.TimestampLastGet(), every.FramesizeMinimumGet(),
            every.FramesizeMaximumGet(), every.IntervalDurationGet()] == [
        12, 768, 816, 5000, 3, 11, 60, 128, 500000]
    unicast, broadcast = snapshot.RxUnicastGet(), snapshot.RxBroadcastGet()
    assert [unicast.PacketCountGet(), broadcast.PacketCountGet()] == [10, 2]
    assert [snapshot.TimestampGet(), snapshot.IntervalDurationGet(), snapshot.RefreshTimestampGet()] == [
        5000, 500000, 77]
    with pytest.raises(Exception) as raised:
        unicast.FramesizeMaximumGet()
    assert "FramesizeMaximum" in str(raised.value)
    assert len(emulator.journal()) == 1


def test_a_refresh_keeps_the_set_objects_and_shows_the_new_values(emulator, snapshot):
    before = [snapshot.RxUnicastGet(), snapshot.RxBroadcastGet(), snapshot.RxAllGet()]
    emulator.reply("Port.GetCounters", result(78, [(PACKETS, 20), (BYTES, 1), (TS, 6000), (INTERVAL, 1)],
                                              [(PACKETS, 5), (BYTES, 1), (TS, 6000), (INTERVAL, 1)]))
    snapshot.Refresh()
    after = [snapshot.RxUnicastGet(), snapshot.RxBroadcastGet(), snapshot.RxAllGet()]
    assert all(same(a, b) for a, b in zip(before, after))
    assert [s.PacketCountGet() for s in before] == [20, 5, 25]
    with pytest.raises(Exception):
        before[0].TimestampFirstGet()  # nothing is carried over from the old map


def test_refresh_impl_is_a_module_function_and_reads_once(raw, emulator, snapshot):
    emulator.reply("Port.GetCounters", result(99, UNICAST, BROADCAST))
    emulator.journal(clear=True)
    assert raw.LoadweaverPortResultSnapshot_RefreshImpl(snapshot) is None
    assert commands(emulator) == ["Port.GetCounters"]
    assert snapshot.RefreshTimestampGet() == 99


def test_each_merge_without_interval_asks_the_historys_interval_again(emulator, port):
    no_interval = result(1, [(PACKETS, 1), (BYTES, 64), (TS, 10)], [(PACKETS, 0), (BYTES, 0), (TS, 10)])
    emulator.reply("Port.GetCounters", no_interval, times=2)
    emulator.reply("Port.GetHistoryCounters", history(2))
    emulator.reply("Port.GetIntervalDuration", I64(250000000), times=2)
    emulator.journal(clear=True)
    snapshot = port.ResultGet()
    ident = L(port_id(emulator))
    assert sent(emulator) == [("Port.GetCounters", ident), ("Port.GetHistoryCounters", ident),
                              ("Port.GetIntervalDuration", ident)]
    assert snapshot.RxAllGet().IntervalDurationGet() == 250000000
    with pytest.raises(Exception) as raised:
        snapshot.IntervalDurationGet()  # read from the unicast set
    assert "IntervalDuration" in str(raised.value)
    emulator.journal(clear=True)
    snapshot.Refresh()
    assert commands(emulator) == ["Port.GetCounters", "Port.GetIntervalDuration"]
    # A failing interval read: the unicast and broadcast sets are new, the all set keeps its data.
    emulator.reply_error("Port.GetIntervalDuration", "TechnicalError", "no interval")
    emulator.reply("Port.GetCounters", result(3, [(PACKETS, 7), (BYTES, 64), (TS, 10)],
                                              [(PACKETS, 0), (BYTES, 0), (TS, 10)]))
    with pytest.raises(Exception):
        snapshot.Refresh()
    assert snapshot.RxUnicastGet().PacketCountGet() == 7
    assert snapshot.RxAllGet().PacketCountGet() == 1
    assert snapshot.RefreshTimestampGet() == 3


def test_a_server_error_leaves_the_snapshot_as_it_was(lw, emulator, snapshot):
    emulator.reply_error("Port.GetCounters", "TechnicalError", "busy")
    with pytest.raises(lw.TechnicalError):
        snapshot.Refresh()
    assert [snapshot.RefreshTimestampGet(), snapshot.RxAllGet().PacketCountGet()] == [77, 12]


def test_a_failed_first_read_keeps_no_snapshot_and_the_next_get_tries_again(lw, emulator, port):
    emulator.reply_error("Port.GetCounters", "TechnicalError", "busy")
    with pytest.raises(lw.TechnicalError):
        port.ResultGet()
    emulator.journal(clear=True)
    assert port.ResultGet().RxAllGet().PacketCountGet() == 0
    assert commands(emulator) == ["Port.GetCounters"]


def test_clear_replaces_the_sets_and_old_handles_raise_reference_error(lw, snapshot):
    old = snapshot.RxAllGet()
    snapshot.Clear()
    assert snapshot.RefreshTimestampGet() == 0
    new = snapshot.RxAllGet()
    assert not same(new, old)
    with pytest.raises(ReferenceError):
        old.PacketCountGet()
    for getter in (new.PacketCountGet, snapshot.TimestampGet):
        with pytest.raises(lw.DomainError):
            getter()
    text = new.DescriptionGet()
    assert "RxAll" in text and text.count("(unavailable)") == 9


def test_the_description_lists_the_sets_unicast_broadcast_all(snapshot):
    text = snapshot.DescriptionGet()
    assert text.index("Refresh.Timestamp") < text.index("Timestamp: ")
    kinds = [text.index(kind) for kind in ("RxUnicast", "RxBroadcast", "RxAll")]
    assert kinds == sorted(kinds)
    assert "ByteCount.WithCRC" in text


# ---- History -------------------------------------------------------------------

def test_the_history_keeps_time_order_updates_in_place_and_drops_older(emulator, ordered):
    assert ordered.IntervalLengthGet() == 3 and ordered.RefreshTimestampGet() == 1
    thirty = ordered.IntervalGetByTime(30)
    emulator.reply("Port.GetHistoryCounters",
                   history(2, [sample(30, packets=9), sample(20, packets=8), sample(40), sample(25), sample(5)],
                           [sample(40)]))
    ordered.Refresh()
    interval = ordered.IntervalGet()
    assert isinstance(interval, tuple)
    assert [s.TimestampGet() for s in interval] == [10, 20, 30, 40]
    assert same(interval[2], thirty) and thirty.RxUnicastGet().PacketCountGet() == 9
    assert interval[1].RxAllGet().PacketCountGet() == 8
    assert same(ordered.IntervalLatestGet(), interval[2])  # the newest is the running one
    assert ordered.CumulativeLatestGet().TimestampGet() == 40
    assert ordered.RefreshTimestampGet() == 2


def test_a_sample_without_timestamp_stops_the_merge_and_keeps_what_was_merged(lw, emulator, ordered):
    no_stamp = pair([(PACKETS, 1), (BYTES, 1), (INTERVAL, 5)], [(PACKETS, 0), (BYTES, 0), (INTERVAL, 5)])
    emulator.reply("Port.GetHistoryCounters", history(3, [sample(40), no_stamp, sample(50)], [sample(40)]))
    with pytest.raises(lw.DomainError):
        ordered.Refresh()
    assert [s.TimestampGet() for s in ordered.IntervalGet()] == [10, 20, 30, 40]
    assert ordered.CumulativeLengthGet() == 3  # the cumulative list comes after the interval list
    assert ordered.RefreshTimestampGet() == 3


def test_samples_without_interval_ask_it_at_every_build_and_update(emulator, port):
    emulator.reply("Port.GetIntervalDuration", I64(125), times=None)
    emulator.reply("Port.GetHistoryCounters", history(1, [sample(10, None)], [sample(10, None)]))
    emulator.journal(clear=True)
    h = port.ResultHistoryGet()
    assert commands(emulator) == ["Port.GetHistoryCounters"] + ["Port.GetIntervalDuration"] * 2
    [first] = h.IntervalGet()
    assert first.RxAllGet().IntervalDurationGet() == 125
    with pytest.raises(Exception):
        first.IntervalDurationGet()
    # Dropped (older than the stored one): its build has asked all the same.
    # Updated (equal stamp): asked once to build it and once to merge it in.
    for reply, expected in ((history(2, [sample(5, None)]), 1), (history(3, [sample(10, None)]), 2)):
        emulator.reply("Port.GetHistoryCounters", reply)
        emulator.journal(clear=True)
        h.Refresh()
        assert commands(emulator) == ["Port.GetHistoryCounters"] + ["Port.GetIntervalDuration"] * expected
    assert h.IntervalLengthGet() == 1


@pytest.mark.parametrize("handed_out_before", [True, False])
def test_an_update_whose_second_merge_fails_keeps_the_old_all_set(lw, emulator, ordered, handed_out_before):
    # The incoming sample's own merge reads the interval; the update merges
    # again, and that read fails: unicast and broadcast are the new ones, the
    # combined set is the one before, whenever the sample is first asked for.
    before = ordered.IntervalGetByTime(20) if handed_out_before else None
    emulator.reply("Port.GetIntervalDuration", I64(125))
    emulator.reply_error("Port.GetIntervalDuration", "TechnicalError", "no interval")
    emulator.reply("Port.GetHistoryCounters", history(2, [sample(20, None, packets=7)]))
    emulator.journal(clear=True)
    with pytest.raises(lw.TechnicalError):
        ordered.Refresh()
    assert commands(emulator) == ["Port.GetHistoryCounters"] + ["Port.GetIntervalDuration"] * 2
    twenty = ordered.IntervalGetByTime(20)
    assert before is None or same(twenty, before)
    assert twenty.RxUnicastGet().PacketCountGet() == 7 and twenty.RxBroadcastGet().ByteCountGet() == 0
    assert (twenty.RxAllGet().PacketCountGet(), twenty.RxAllGet().IntervalDurationGet()) == (1, 500)
    assert len(emulator.journal()) == 3


def test_sampling_getters_ask_on_every_call(emulator, port):
    h = port.ResultHistoryGet()
    ident = L(port_id(emulator))
    emulator.journal(clear=True)
    assert [h.SamplingIntervalDurationGet(), h.SamplingIntervalDurationGet()] == [1000000000] * 2
    assert [h.SamplingBufferLengthGet(), h.SamplingBufferLengthGet()] == [10] * 2
    assert sent(emulator) == [("Port.GetIntervalDuration", ident)] * 2 + [("Port.GetIntervalCount", ident)] * 2


@pytest.mark.parametrize("setter,command,value,empties", [
    ("SamplingIntervalDurationSet", "Port.SetIntervalDuration", 2000000000, True),
    ("SamplingBufferLengthSet", "Port.SetIntervalCount", 5, False),
])
def test_setters_send_once_and_only_a_new_interval_empties_the_lists(emulator, ordered, setter, command, value,
                                                                     empties):
    emulator.journal(clear=True)
    getattr(ordered, setter)(value)
    assert sent(emulator) == [(command, L(port_id(emulator), I64(value)))]
    assert (ordered.IntervalLengthGet(), ordered.CumulativeLengthGet()) == ((0, 0) if empties else (3, 3))
    assert ordered.RefreshTimestampGet() == 1
    getter = "Port.GetIntervalDuration" if empties else "Port.GetIntervalCount"
    emulator.journal(clear=True)
    assert getattr(ordered, setter.replace("Set", "Get"))() == value
    assert commands(emulator) == [getter]


@pytest.mark.parametrize("setter,value", [("SamplingIntervalDurationSet", 1), ("SamplingBufferLengthSet", 0)])
def test_a_refused_setter_changes_nothing(lw, emulator, ordered, setter, value):
    samples = ordered.IntervalGet()
    with pytest.raises(lw.LoadweaverAPIException):
        getattr(ordered, setter)(value)
    assert [same(a, b) for a, b in zip(ordered.IntervalGet(), samples)] == [True] * 3
    assert ordered.CumulativeLengthGet() == 3
    assert [ordered.SamplingIntervalDurationGet(), ordered.SamplingBufferLengthGet()] == [1000000000, 10]


def test_history_clear_destroys_the_samples_and_keeps_the_stamp(emulator, ordered):
    samples = ordered.IntervalGet() + ordered.CumulativeGet()
    rx = samples[0].RxAllGet()
    emulator.journal(clear=True)
    ordered.Clear()
    assert emulator.journal() == []
    assert ordered.IntervalGet() == () and ordered.CumulativeGet() == () and ordered.RefreshTimestampGet() == 1
    for stale in samples + (rx,):
        with pytest.raises(ReferenceError):
            stale.TimestampGet()
    # Refilled in order, without a comparison against what went.
    emulator.reply("Port.GetHistoryCounters", history(4, [sample(1), sample(2)], [sample(1)]))
    ordered.Refresh()
    assert [s.TimestampGet() for s in ordered.IntervalGet()] == [1, 2]


def test_empty_lists_give_empty_tuples_and_lookups_raise_config_error(lw, emulator, port):
    emulator.reply("Port.GetHistoryCounters", history(1))
    h = port.ResultHistoryGet()
    assert (h.CumulativeGet(), h.IntervalGet(), h.CumulativeLengthGet(), h.IntervalLengthGet()) == ((), (), 0, 0)
    for lookup in (lambda: h.CumulativeGetByIndex(0), lambda: h.IntervalGetByTime(5), h.CumulativeLatestGet,
                   h.IntervalLatestGet):
        with pytest.raises(lw.ConfigError):
            lookup()


def test_the_history_description_shows_its_settings_and_no_sample(emulator, ordered):
    emulator.journal(clear=True)
    text = ordered.DescriptionGet()
    names = [text.index(n) for n in ("Refresh.Timestamp", "Sampling.BufferLength", "Sampling.IntervalDuration")]
    assert names == sorted(names) and "LoadweaverPortResultData" not in text
    # The description refreshes first; each setting is asked once more.
    assert sorted(commands(emulator)) == ["Port.GetHistoryCounters", "Port.GetIntervalCount",
                                          "Port.GetIntervalDuration"]


# ---- Port result clear -----------------------------------------------------------

@pytest.mark.parametrize("refused", [False, True])
def test_result_clear_clears_locally_then_resets_the_server(lw, emulator, port, snapshot, refused):
    emulator.reply("Port.GetHistoryCounters", history(1, [sample(10)], [sample(10)]))
    h = port.ResultHistoryGet()
    [kept] = h.IntervalGet()
    if refused:
        emulator.reply_error("Port.ResetCounters", "TechnicalError", "busy")
    emulator.journal(clear=True)
    if refused:
        with pytest.raises(lw.TechnicalError):
            port.ResultClear()
    else:
        port.ResultClear()
    assert sent(emulator) == [("Port.ResetCounters", L(port_id(emulator)))]
    # The local clear came first, so it stands even when the server refused.
    assert snapshot.RefreshTimestampGet() == 0 and h.IntervalLengthGet() == 0
    with pytest.raises(ReferenceError):
        kept.TimestampGet()


def test_result_clear_without_results_only_resets(emulator, port):
    emulator.journal(clear=True)
    port.ResultClear()
    assert commands(emulator) == ["Port.ResetCounters"]


# ---- Batched refresh ---------------------------------------------------------------

def refresh_list(lw, results):
    out = lw.AbstractRefreshableResultList()
    for r in results:
        out.append(r)
    return out


@pytest.mark.parametrize("read,get", [("Port.GetCounters", "ResultGet"),
                                      ("Port.GetHistoryCounters", "ResultHistoryGet")])
@pytest.mark.parametrize("batched", [True, False])
def test_a_batched_refresh_sends_one_request_or_one_per_port(lw, root, emulator, read, get, batched):
    if not batched:
        emulator.drop_commands(read + "/Batch")
    server = root.ServerAdd("127.0.0.1", emulator.port)
    ports = [server.PortCreate(name) for name in ("trunk-1-1", "trunk-1-2", "trunk-1-3")]
    results = [getattr(p, get)() for p in ports]
    order = [2, 0, 1]
    emulator.journal(clear=True)
    root.ResultsRefresh(refresh_list(lw, [results[n] for n in order]))
    ids = [emulator.objects("Port")[n]["id"] for n in order]
    if batched:
        assert sent(emulator) == [(read + "/Batch", L(I64(*ids)))]
    else:
        assert sent(emulator) == [(read, L(pack_id(i))) for i in ids]


def test_a_short_batch_reply_updates_the_first_snapshots_and_leaves_the_rest(lw, root, emulator, server):
    ports = [server.PortCreate(name) for name in ("trunk-1-1", "trunk-1-2", "trunk-1-3")]
    snapshots = [p.ResultGet() for p in ports]
    before = [s.RefreshTimestampGet() for s in snapshots]
    emulator.advance(ns=1000)
    emulator.read_script("Port.GetCounters/Batch", drop=1)
    with pytest.raises(RuntimeError, match="2 records for 3 results"):
        root.ResultsRefresh(refresh_list(lw, snapshots))
    after = [s.RefreshTimestampGet() for s in snapshots]
    assert [a != b for a, b in zip(after, before)] == [True, True, False]


# ---- Module functions ----------------------------------------------------------------

RX = "API::LoadweaverPortResultRxData const *"
FUNCTIONS = {
    "LoadweaverPortResultRxData": (
        [(n, RX) for n in ("TimestampFirstGet", "TimestampLastGet", "TimestampGet", "PacketCountGet",
                           "ByteCountGet", "ByteCountWithCRCGet", "FramesizeMinimumGet", "FramesizeMaximumGet",
                           "IntervalDurationGet")]),
    "LoadweaverPortResultData": (
        [(n, "API::LoadweaverPortResultData *") for n in ("RxUnicastGet", "RxBroadcastGet", "RxAllGet")]
        + [(n, "API::LoadweaverPortResultData const *") for n in ("TimestampGet", "IntervalDurationGet")]),
    "LoadweaverPortResultSnapshot": (
        [(n, "API::LoadweaverPortResultSnapshot *") for n in ("Clear", "RxUnicastGet", "RxBroadcastGet",
                                                              "RxAllGet", "RefreshImpl")]
        + [(n, "API::LoadweaverPortResultSnapshot const *") for n in ("TimestampGet", "IntervalDurationGet",
                                                                      "RefreshTimestampGet")]),
    "LoadweaverPortResultHistory": (
        [(n, "API::LoadweaverPortResultHistory *") for n in ("Clear", "SamplingIntervalDurationSet",
                                                             "SamplingBufferLengthSet")]
        + [(n, "API::LoadweaverPortResultHistory const *") for n in (
            "SamplingIntervalDurationGet", "SamplingBufferLengthGet", "CumulativeGet", "IntervalGet",
            "CumulativeGetByIndex", "IntervalGetByIndex", "CumulativeGetByTime", "IntervalGetByTime",
            "CumulativeLatestGet", "IntervalLatestGet", "CumulativeLengthGet", "IntervalLengthGet",
            "RefreshTimestampGet")]),
}
ALL_FUNCTIONS = [(cls + "_" + name, text) for cls, rows in FUNCTIONS.items() for name, text in rows]
WITH_ARGUMENT = {"SamplingIntervalDurationSet", "SamplingBufferLengthSet", "CumulativeGetByIndex",
                 "IntervalGetByIndex", "CumulativeGetByTime", "IntervalGetByTime"}


def test_there_are_38_module_functions(raw):
    assert len(ALL_FUNCTIONS) == 38
    assert all(hasattr(raw, name) for name, _ in ALL_FUNCTIONS)


@pytest.mark.parametrize("name,text", ALL_FUNCTIONS)
def test_a_wrong_object_names_the_function_and_the_type_text(raw, port, name, text):
    args = (port, 0) if name.split("_", 1)[1] in WITH_ARGUMENT else (port,)
    with pytest.raises(TypeError) as raised:
        getattr(raw, name)(*args)
    assert str(raised.value) == "in method '%s', argument 1 of type '%s'" % (name, text)


@pytest.mark.parametrize("name,text", ALL_FUNCTIONS[::7])
def test_none_in_place_of_the_object_is_refused_alike(raw, name, text):
    args = (None, 0) if name.split("_", 1)[1] in WITH_ARGUMENT else (None,)
    with pytest.raises(TypeError) as raised:
        getattr(raw, name)(*args)
    assert str(raised.value) == "in method '%s', argument 1 of type '%s'" % (name, text)


@pytest.mark.parametrize("name,value,error,text", [
    ("IntervalGetByIndex", -1, OverflowError, "size_t"),
    ("IntervalGetByIndex", 1.5, TypeError, "size_t"),
    ("CumulativeGetByIndex", 2 ** 32, OverflowError, "size_t"),
    ("CumulativeGetByTime", "10", TypeError, "std::int64_t"),
    ("IntervalGetByTime", 2 ** 63, OverflowError, "std::int64_t"),
    ("SamplingIntervalDurationSet", 1.0, TypeError, "int64_t"),
    ("SamplingBufferLengthSet", -2 ** 63 - 1, OverflowError, "int64_t"),
])
def test_integer_arguments_are_checked_before_anything_is_sent(raw, emulator, ordered, name, value, error, text):
    function = "LoadweaverPortResultHistory_" + name
    emulator.journal(clear=True)
    with pytest.raises(error) as raised:
        getattr(raw, function)(ordered, value)
    assert str(raised.value) == "in method '%s', argument 2 of type '%s'" % (function, text)
    assert emulator.journal() == []


def test_index_and_argument_counts(lw, raw, ordered):
    assert ordered.IntervalGetByIndex(2).TimestampGet() == 30
    assert ordered.IntervalGetByIndex(True).TimestampGet() == 20  # an int subclass is its value
    with pytest.raises(lw.ConfigError):
        ordered.IntervalGetByIndex(3)
    with pytest.raises(TypeError) as raised:
        raw.LoadweaverPortResultHistory_IntervalGetByIndex(ordered, 1, 2)
    assert "LoadweaverPortResultHistory_IntervalGetByIndex expected 2 arguments, got 3" in str(raised.value)


def test_tuples_are_snapshots_of_the_lists(emulator, ordered):
    before = ordered.CumulativeGet()
    emulator.reply("Port.GetHistoryCounters", history(2, [], [sample(40)]))
    ordered.Refresh()
    assert len(before) == 3 and len(ordered.CumulativeGet()) == 4


def test_convert_counter_type_and_constants(lw):
    assert [lw.ConvertCounterType(v) for v in (0, 1, 2, 3, -1, 7)] == [
        "RxBroadcast", "RxUnicast", "RxAll", "UNKNOWN", "UNKNOWN", "UNKNOWN"]
    assert [lw.LoadweaverPortResultRxData_CounterType_RxBroadcast, lw.LoadweaverPortResultRxData_CounterType_RxUnicast,
            lw.LoadweaverPortResultRxData_CounterType_RxAll] == [0, 1, 2]
    with pytest.raises(TypeError) as raised:
        lw.ConvertCounterType("RxAll")
    assert str(raised.value) == (
        "in method 'ConvertCounterType', argument 1 of type 'API::LoadweaverPortResultRxData::CounterType'")


# ---- Extreme values ---------------------------------------------------------------------

def test_extreme_counters_wrap_instead_of_overflowing(emulator, port):
    top = 2 ** 63 - 1
    emulator.reply("Port.GetCounters", result(1, [(PACKETS, top), (BYTES, top), (TS, 1), (INTERVAL, 3000000000),
                                                  (FMAX, 2 ** 32 + 1514)],
                                              [(PACKETS, 1), (BYTES, 1), (TS, 1), (INTERVAL, 3000000000)]))
    snapshot = port.ResultGet()
    every, unicast = snapshot.RxAllGet(), snapshot.RxUnicastGet()
    assert [every.PacketCountGet(), every.ByteCountGet()] == [-2 ** 63, -2 ** 63]
    assert unicast.ByteCountWithCRCGet() == (top + 4 * top + 2 ** 63) % 2 ** 64 - 2 ** 63
    assert every.ByteCountWithCRCGet() == (-2 ** 63 - 4 * 2 ** 63 + 2 ** 63) % 2 ** 64 - 2 ** 63
    assert [unicast.IntervalDurationGet(), unicast.FramesizeMaximumGet()] == [3000000000, 1514]


# ---- A run ----------------------------------------------------------------------------

def test_the_receiving_port_counts_what_the_stream_sent(emulator, server):
    sender, receiver = server.PortCreate("trunk-1-1"), server.PortCreate("trunk-1-2")
    stream = sender.TxStreamAdd()
    stream.NumberOfFramesSet(30)
    stream.InterFrameGapSet(1000000)
    unicast = stream.FrameAdd()
    unicast.BytesSet("02005e100002" "02005e100001" + "00" * 52)
    broadcast = stream.FrameAdd()
    broadcast.BytesSet("ff" * 6 + "02005e100001" + "00" * 60)
    emulator.advance(ns=0)
    stream.Start()
    emulator.advance(ns=100 * 1000000)
    counts = [f.ResultGet() for f in (unicast, broadcast)]
    snapshot = receiver.ResultGet()
    rx = [snapshot.RxUnicastGet(), snapshot.RxBroadcastGet()]
    assert [s.PacketCountGet() for s in rx] == [c.PacketCountGet() for c in counts] == [15, 15]
    assert [s.ByteCountGet() for s in rx] == [c.ByteCountGet() for c in counts] == [15 * 64, 15 * 72]
    every = snapshot.RxAllGet()
    assert [every.PacketCountGet(), every.ByteCountGet(), every.ByteCountWithCRCGet()] == [
        30, 15 * 136, 15 * 136 + 4 * 30]
    assert [every.FramesizeMinimumGet(), every.FramesizeMaximumGet()] == [64, 72]
    # The sending port received nothing; the history's cumulative sample agrees with the snapshot.
    assert sender.ResultGet().RxAllGet().PacketCountGet() == 0
    assert receiver.ResultHistoryGet().CumulativeLatestGet().RxAllGet().PacketCountGet() == 30
    # After the reset the port counts from zero.
    receiver.ResultClear()
    snapshot.Refresh()
    assert snapshot.RxAllGet().PacketCountGet() == 0


def test_the_emulators_port_scripts_shape_the_history(emulator, port):
    emulator.request("port_result_script", command="Port.GetHistoryCounters",
                     id=emulator.objects("Port")[0]["id"], times=1,
                     interval=[{"unicast": [[TS, 30], [INTERVAL, 1]]}, {"unicast": [[TS, 10], [INTERVAL, 1]]}],
                     cumulative=[], broadcast={"set": [[INTERVAL, 1]]})
    h = port.ResultHistoryGet()
    assert [s.TimestampGet() for s in h.IntervalGet()] == [30] and h.CumulativeGet() == ()

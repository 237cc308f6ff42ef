"""Stream, frame and size-modifier results from Python: what the owners'
getters send, the values as the server reported them, the sample lists as
tuples, the argument checks of each family (snapshot, sample, history), the
two forms of the size modifier's PacketCountGet, stale samples after a
clear, and the runtime status as plain ints. The emulated server's reads are
scripted per test; requests are read back from its journal."""

import pytest
from lwemu.codec import I32, I64, L, pack_id

PACKETS, BYTES, TS, FIRST, LAST, FMIN, FMAX, INTERVAL = 100, 110, 120, 130, 140, 150, 160, 170
READS = ["Stream.GetCounters", "Frame.GetCumulativeSnapshot", "Frame.GetFrameSizeModifierResult",
         "Stream.GetHistoryCounters", "Frame.GetHistoryCounters", "Stream.GetRuntimeStatus",
         "Stream.GetIntervalDuration", "Frame.GetIntervalDuration", "Stream.SetIntervalDuration"]


def counters(**values):
    """A counter map from id=value pairs (c100=5, ...), in the order given."""
    ids = [int(k[1:]) for k in values]
    return L(I32(*ids), I64(*values.values()))


FULL = counters(c100=1000, c110=64000, c120=5000, c130=1000, c140=4000, c150=64, c160=4294968810, c170=250)


@pytest.fixture
def server(root, emulator):
    """The emulated server, listing the result reads in its handshake."""
    emulator.add_commands(*READS, "Stream.GetCounters/Batch")
    return root.ServerAdd("127.0.0.1", emulator.port)


@pytest.fixture
def stream(server):
    return server.PortCreate("trunk-1-2").TxStreamAdd()


@pytest.fixture
def frame(stream):
    return stream.FrameAdd()


def ident(emulator, cls):
    [state] = emulator.objects(cls)
    return pack_id(state["id"])


def requests(emulator):
    return [(r.command, r.args) for r in emulator.journal()]


def history(timestamp, interval=(), cumulative=()):
    return L(I64(timestamp), L(*interval), L(*cumulative))


# ---- Snapshots -------------------------------------------------------------

@pytest.mark.parametrize("owner,read,get", [
    ("Stream", "Stream.GetCounters", lambda s, f: s.ResultGet()),
    ("Frame", "Frame.GetCumulativeSnapshot", lambda s, f: f.ResultGet()),
])
def test_the_first_result_get_reads_once_and_later_gets_send_nothing(lw, emulator, stream, frame, owner, read, get):
    emulator.reply(read, L(I64(77), FULL))
    emulator.journal(clear=True)
    snapshot = get(stream, frame)
    assert requests(emulator) == [(read, L(ident(emulator, owner)))]
    assert isinstance(snapshot, getattr(lw, owner + "ResultSnapshot"))
    assert get(stream, frame).this == snapshot.this
    assert len(emulator.journal()) == 1
    assert [snapshot.PacketCountGet(), snapshot.ByteCountGet(), snapshot.TimestampGet(), snapshot.TimestampFirstGet(),
            snapshot.TimestampLastGet(), snapshot.FramesizeMinimumGet(), snapshot.FramesizeMaximumGet(),
            snapshot.IntervalDurationGet(), snapshot.RefreshTimestampGet()] == [
        1000, 64000, 5000, 1000, 4000, 64, 1514, 250, 77]


def test_a_snapshot_without_interval_reads_the_streams_history_and_its_interval(emulator, stream):
    emulator.reply("Stream.GetCounters", L(I64(1), counters(c100=3)))
    emulator.reply("Stream.GetHistoryCounters", history(1))
    emulator.reply("Stream.GetIntervalDuration", I64(125000000))
    emulator.journal(clear=True)
    snapshot = stream.ResultGet()
    assert [r.command for r in emulator.journal()] == [
        "Stream.GetCounters", "Stream.GetHistoryCounters", "Stream.GetIntervalDuration"]
    assert snapshot.IntervalDurationGet() == 125000000
    assert stream.ResultHistoryGet().SamplingIntervalDurationGet() == 125000000


def test_clear_makes_the_counters_unavailable_until_the_next_refresh(lw, emulator, stream):
    emulator.reply("Stream.GetCounters", L(I64(9), FULL), times=None)
    snapshot = stream.ResultGet()
    emulator.journal(clear=True)
    stream.ResultClear()
    assert [r.command for r in emulator.journal()] == ["Stream.ClearCounters"]
    assert snapshot.RefreshTimestampGet() == 0
    with pytest.raises(lw.DomainError) as info:
        snapshot.PacketCountGet()
    assert info.value.getInfo() == "PacketCount"
    assert str(info.value.getMessage()) == "The counter PacketCount is unavailable"
    snapshot.Refresh()
    assert snapshot.PacketCountGet() == 1000


def test_a_batched_refresh_reads_every_snapshot_in_one_request(lw, root, emulator, server):
    port = server.PortCreate("trunk-1-2")
    streams = [port.TxStreamAdd() for _ in range(3)]
    emulator.reply("Stream.GetCounters", L(I64(1), FULL), times=None)
    snapshots = [s.ResultGet() for s in streams]
    ids = [o["id"] for o in emulator.objects("Stream")]
    records = [L(I64(10 + n), counters(c100=n, c170=1)) for n in range(3)]
    emulator.reply("Stream.GetCounters/Batch", L(*records))
    emulator.journal(clear=True)
    results = lw.AbstractRefreshableResultList()
    for snapshot in snapshots:
        results.append(snapshot)
    root.ResultsRefresh(results)
    [request] = emulator.journal()
    assert request.command == "Stream.GetCounters/Batch"
    assert request.args == L(I64(*ids))
    assert [s.PacketCountGet() for s in snapshots] == [0, 1, 2]
    assert [s.RefreshTimestampGet() for s in snapshots] == [10, 11, 12]


# ---- The size modifier's result ----------------------------------------------

@pytest.fixture
def sizes(emulator, frame):
    modifier = frame.ModifierSizeRandomSet()
    emulator.reply("Frame.GetFrameSizeModifierResult",
                   L(I64(3), FULL, L(I32(64, 1514), I64(10, 30))), times=None)
    return modifier.ResultGet()


def test_the_size_modifier_result_is_read_on_the_frames_identifier(lw, emulator, frame, sizes):
    assert isinstance(sizes, lw.FrameSizeModifierResultSnapshot)
    [request] = emulator.journal("Frame.GetFrameSizeModifierResult")
    assert request.args == L(ident(emulator, "Frame"))
    assert [sizes.PacketCountGet(), sizes.PacketCountGet(64), sizes.PacketCountGet(1514), sizes.PacketCountGet(65),
            sizes.PacketCountBelowMinimumGet(), sizes.PacketCountAboveMaximumGet()] == [1000, 10, 30, 0, 0, 0]
    frame.ResultClear()
    assert sizes.PacketCountGet(64) == 0
    with pytest.raises(lw.DomainError):
        sizes.PacketCountGet()


OVERLOAD = ("Wrong number or type of arguments for overloaded function 'FrameSizeModifierResultSnapshot_PacketCountGet'.\n"
            "  Possible C/C++ prototypes are:\n"
            "    API::FrameSizeModifierResultSnapshot::PacketCountGet() const\n"
            "    API::FrameSizeModifierResultSnapshot::PacketCountGet(int32_t) const\n")


@pytest.mark.parametrize("extra", [(2 ** 31,), ("64",), (1.5,)])
def test_packet_count_get_refuses_other_arguments_with_the_overload_text(raw, sizes, extra):
    with pytest.raises(TypeError) as info:
        raw.FrameSizeModifierResultSnapshot_PacketCountGet(sizes, *extra)
    assert str(info.value) == OVERLOAD


def test_packet_count_get_with_three_items_names_at_most_two(raw, sizes):
    with pytest.raises(TypeError) as info:
        raw.FrameSizeModifierResultSnapshot_PacketCountGet(sizes, 1, 2)
    assert str(info.value).startswith(
        "FrameSizeModifierResultSnapshot_PacketCountGet expected at most 2 arguments, got 3")


# ---- Histories and their samples ------------------------------------------------

@pytest.fixture
def stream_history(emulator, stream):
    samples = [counters(c120=10, c100=1), counters(c120=20, c100=2), counters(c120=30, c100=3)]
    emulator.reply("Stream.GetHistoryCounters", history(555, samples, samples[:2]))
    return stream.ResultHistoryGet()


def test_sample_lists_are_tuples_that_do_not_follow_later_refreshes(lw, emulator, stream_history):
    cumulative = stream_history.CumulativeGet()
    assert type(cumulative) is tuple and len(cumulative) == 2
    assert all(isinstance(s, lw.StreamResultData) for s in cumulative)
    assert [s.PacketCountGet() for s in stream_history.IntervalGet()] == [1, 2, 3]
    assert stream_history.IntervalLatestGet().TimestampGet() == 20  # the newest is running
    assert stream_history.CumulativeGetByTime(20).this == cumulative[1].this
    assert stream_history.RefreshTimestampGet() == 555
    emulator.reply("Stream.GetHistoryCounters", history(556, (), [counters(c120=40, c100=4)]))
    stream_history.Refresh()
    assert len(cumulative) == 2 and stream_history.CumulativeLengthGet() == 3
    assert len(stream_history.CumulativeGet()) == 3


def test_empty_lists_give_empty_tuples_and_lookups_raise_config_error(lw, emulator, frame):
    emulator.reply("Frame.GetHistoryCounters", history(1))
    h = frame.ResultHistoryGet()
    assert h.CumulativeGet() == () and h.IntervalGet() == ()
    for call in (lambda: h.CumulativeGetByIndex(0), lambda: h.IntervalLatestGet(),
                 lambda: h.CumulativeGetByTime(5), lambda: h.CumulativeLatestGet()):
        with pytest.raises(lw.ConfigError):
            call()


def test_samples_go_with_clear_and_their_handles_raise_reference_error(emulator, stream_history):
    samples = stream_history.IntervalGet() + stream_history.CumulativeGet()
    stream_history.Clear()
    assert stream_history.IntervalLengthGet() == 0
    for sample in samples:
        with pytest.raises(ReferenceError):
            sample.PacketCountGet()


def test_sampling_settings_are_read_once_and_a_new_interval_empties_the_lists(emulator, stream_history):
    emulator.reply("Stream.GetIntervalDuration", I64(1000000000))
    emulator.journal(clear=True)
    assert stream_history.SamplingIntervalDurationGet() == 1000000000
    assert stream_history.SamplingIntervalDurationGet() == 1000000000
    assert len(emulator.journal("Stream.GetIntervalDuration")) == 1
    emulator.reply("Stream.SetIntervalDuration")
    stream_history.SamplingIntervalDurationSet(500000000)
    [request] = emulator.journal("Stream.SetIntervalDuration")
    assert request.args == L(ident(emulator, "Stream"), I64(500000000))
    assert stream_history.CumulativeGet() == () and stream_history.SamplingIntervalDurationGet() == 500000000


# ---- Argument checks, once per family ----------------------------------------------

@pytest.mark.parametrize("function,args,error,text", [
    # Snapshot: the object only.
    ("StreamResultSnapshot_PacketCountGet", (None,), TypeError,
     "in method 'StreamResultSnapshot_PacketCountGet', argument 1 of type 'API::StreamResultSnapshot const *'"),
    ("FrameResultSnapshot_PacketCountGet", ("snapshot",), TypeError,
     "in method 'FrameResultSnapshot_PacketCountGet', argument 1 of type 'API::FrameResultSnapshot const *'"),
    # Sample.
    ("StreamResultData_TimestampGet", ("history",), TypeError,
     "in method 'StreamResultData_TimestampGet', argument 1 of type 'API::StreamResultData const *'"),
    # History: index, time stamp and setting, and the changing functions.
    ("StreamResultHistory_CumulativeGetByIndex", ("history", -1), OverflowError,
     "in method 'StreamResultHistory_CumulativeGetByIndex', argument 2 of type 'size_t'"),
    ("StreamResultHistory_CumulativeGetByIndex", ("history", 4294967296), OverflowError,
     "in method 'StreamResultHistory_CumulativeGetByIndex', argument 2 of type 'size_t'"),
    ("StreamResultHistory_CumulativeGetByIndex", ("history", 1.5), TypeError,
     "in method 'StreamResultHistory_CumulativeGetByIndex', argument 2 of type 'size_t'"),
    ("StreamResultHistory_CumulativeGetByTime", ("history", 2 ** 63), OverflowError,
     "in method 'StreamResultHistory_CumulativeGetByTime', argument 2 of type 'std::int64_t'"),
    ("StreamResultHistory_SamplingIntervalDurationSet", ("history", "1"), TypeError,
     "in method 'StreamResultHistory_SamplingIntervalDurationSet', argument 2 of type 'int64_t'"),
    ("StreamResultHistory_Clear", ("snapshot",), TypeError,
     "in method 'StreamResultHistory_Clear', argument 1 of type 'API::StreamResultHistory *'"),
    ("StreamResultHistory_CumulativeGetByIndex", ("history",), TypeError,
     "StreamResultHistory_CumulativeGetByIndex expected 2 arguments, got 1"),
])
def test_argument_errors(raw, emulator, stream, function, args, error, text):
    emulator.reply("Stream.GetCounters", L(I64(1), FULL))
    emulator.reply("Stream.GetHistoryCounters", history(1, (), [counters(c120=1)]))
    objects = {"snapshot": stream.ResultGet(), "history": stream.ResultHistoryGet()}
    with pytest.raises(error) as info:
        getattr(raw, function)(*[objects.get(a, a) if isinstance(a, str) else a for a in args])
    assert str(info.value) == text


def test_index_true_reads_as_one(emulator, stream_history):
    assert stream_history.IntervalGetByIndex(True).this == stream_history.IntervalGetByIndex(1).this


# ---- The runtime status ------------------------------------------------------------

@pytest.mark.parametrize("ids,values,status,error_status,error_source", [
    ((1, 100, 101), (2, 1, 3), "ACTIVE", "OUT_OF_RESOURCES", "TXUSER"),
    ((1, 100, 101), (1, 0, 0), "INACTIVE", "NONE", "NONE"),
    ((1, 100, 101), (0, 2, 4), "UNKNOWN", "UNKNOWN", "UNKNOWN"),
    ((101,), (1,), "INACTIVE", "NONE", "INTERFACE_HARDWARE"),
])
def test_runtime_status_codes_are_plain_ints(lw, raw, emulator, stream, ids, values, status, error_status,
                                             error_source):
    emulator.reply("Stream.GetRuntimeStatus", L(I64(8), L(I32(*ids), I32(*values))))
    emulator.journal(clear=True)
    runtime = stream.StatusGet()
    assert [(r.command, r.args) for r in emulator.journal()] == [
        ("Stream.GetRuntimeStatus", L(ident(emulator, "Stream")))]
    got = [runtime.StatusGet(), runtime.ErrorStatusGet(), runtime.ErrorSourceGet()]
    assert all(type(v) is int for v in got)
    assert got == [getattr(lw, "StreamRuntimeStatus_transmit_status_" + status),
                   getattr(lw, "StreamRuntimeStatus_transmit_error_status_" + error_status),
                   getattr(lw, "StreamRuntimeStatus_transmit_error_source_" + error_source)]
    assert runtime.RefreshTimestampGet() == 8
    assert stream.StatusGet().this == runtime.this


@pytest.mark.parametrize("function,value,text", [
    ("ConvertRuntimeTransmitStatus", -1, "UnknownTransmitStatus"),
    ("ConvertRuntimeTransmitStatus", 1, "Active"),
    ("ConvertRuntimeTransmitErrorStatus", 1, "OutOfResources"),
    ("ConvertRuntimeTransmitErrorSource", 1, "Interface"),
    ("ConvertRuntimeTransmitErrorSource", 3, "TxUser"),
])
def test_runtime_status_converters(raw, function, value, text):
    assert getattr(raw, function)(value) == text


def test_a_converter_refuses_a_value_outside_its_enumeration(lw, raw):
    with pytest.raises(Exception) as info:
        raw.ConvertRuntimeTransmitErrorSource(4)
    assert "API::StreamRuntimeStatus::transmit_error_source: 4" in str(info.value)


def test_documentation(raw):
    assert raw.StreamResultHistory_SamplingIntervalDurationSet.__doc__.strip().startswith(
        "Sets the duration of one sampling interval.")
    assert "Added in version 2.5.0." in raw.StreamResultSnapshot_FramesizeMaximumGet.__doc__
    assert raw.FrameSizeModifierResultSnapshot_PacketCountGet.__doc__.count(
        "Returns the number of transmitted packets.") == 2
    assert "before Clear is destroyed" in raw.FrameResultHistory_Clear.__doc__

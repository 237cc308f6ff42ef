"""The TCP snapshot, history and samples against the emulated server: what
one refresh changes, batched refreshes, the description entries and their
readings, the merge of history replies, the sampling settings, the module
functions' conversions and the handles of samples that are gone."""

import pytest

from lwemu.codec import I32, I64, L
from tcpsupport import HISTORY, SNAPSHOT, TCP, object_id, sent

SNAPSHOT_ENTRIES = [
    "CongestionWindow.Current", "CongestionWindow.Maximum", "CongestionWindow.Minimum", "Cumulative/Interval",
    "FlightSize.Current", "FlightSize.Maximum", "FlightSize.Minimum", "ReceiverWindow.Current",
    "ReceiverWindow.Maximum", "ReceiverWindow.Minimum", "RetransmissionCount.Fast", "RetransmissionCount.Slow",
    "RetransmissionCount.Total", "RoundTripTime.Average", "RoundTripTime.Current", "RoundTripTime.Maximum",
    "RoundTripTime.Minimum", "Rx.ByteCount.Header", "Rx.ByteCount.Payload", "Rx.ByteCount.Rate",
    "Rx.ByteCount.Total", "Rx.SegmentCount", "Rx.SegmentCount.OutOfOrder", "Rx.Time.Last",
    "SlowStartThreshold.Current", "SlowStartThreshold.Maximum", "SlowStartThreshold.Minimum", "Time.Established",
    "Time.FinReceived", "Time.FinSent", "Time.SynReceived", "Time.SynSent", "Timestamp", "Tx.ByteCount.Header",
    "Tx.ByteCount.Payload", "Tx.ByteCount.Rate", "Tx.ByteCount.Total", "Tx.SegmentCount", "Tx.Time.Last",
]
SAMPLE_ENTRIES = [e for e in SNAPSHOT_ENTRIES if e not in ("Cumulative/Interval", "Rx.ByteCount.Rate",
                                                          "Tx.ByteCount.Rate")]


def entries(text):
    """(name, value) of every attribute line of a description's first block."""
    lines = text.splitlines()[1:]
    out = []
    for line in lines:
        if not line.startswith("  ") or line.startswith("   "):
            continue
        name, _, value = line.strip().partition(": ")
        out.append((name, value))
    return out


def entry(text, name):
    return dict(entries(text))[name]


@pytest.fixture
def snapshot(tcp):
    return tcp.ResultGet()


@pytest.fixture
def stopped(emulator):
    """The emulator's clock held where it is."""
    emulator.advance(ns=0)
    return emulator


# -- snapshot ---------------------------------------------------------------

def test_the_snapshot_lists_its_39_entries_in_order_and_refreshes_for_each_description(emulator, snapshot):
    emulator.journal(clear=True)
    text = snapshot.DescriptionGet()
    assert text.splitlines()[0].strip().startswith("TCPResultSnapshot")
    assert [name for name, _ in entries(text)] == SNAPSHOT_ENTRIES
    assert entry(text, "Cumulative/Interval") == "Cumulative"
    snapshot.DescriptionGet()
    requests = emulator.journal(clear=True)
    assert [r.command for r in requests] == [SNAPSHOT, SNAPSHOT]


def test_a_counter_the_next_reply_lacks_is_gone(lw, emulator, snapshot):
    assert snapshot.RoundTripTimeAverageGet() == 200000
    emulator.result_script(SNAPSHOT, object_id(emulator), times=1, counters={"omit": [312, 160]})
    snapshot.Refresh()
    with pytest.raises(lw.DomainError) as caught:
        snapshot.RoundTripTimeAverageGet()
    assert caught.value.getInfo() == "AverageRoundTripTime"
    with pytest.raises(lw.DomainError, match="RxHeaderBytes"):
        snapshot.RxByteCountTotalGet()
    text = snapshot.DescriptionGet()  # a new reply, whole again
    assert entry(text, "RoundTripTime.Average") == "200.00us"
    emulator.result_script(SNAPSHOT, object_id(emulator), times=1, counters={"omit": [312, 170, 340]})
    text = snapshot.DescriptionGet()
    assert entry(text, "RoundTripTime.Average") == "(unavailable)"
    assert entry(text, "Rx.ByteCount.Total") == "(unavailable)"
    assert entry(text, "Rx.Time.Last") == "(unavailable)"
    assert entry(text, "Rx.ByteCount.Rate") == "(unavailable)"
    assert entry(text, "RoundTripTime.Current") == "200.00us"


@pytest.mark.parametrize("edit,text", [
    ({"set": [[402, 0]], "omit": [400]}, "(not available)"),
    ({"omit": [402]}, "(unavailable)"),
    ({"set": [[402, 1], [110, 1000], [400, 2500001000]]}, "2.50s"),
    ({"set": [[402, 1], [110, 1000], [400, 0]]}, "-1000.00ns"),
])
def test_the_fin_sent_entry_reads_its_count_first(emulator, snapshot, edit, text):
    emulator.result_script(SNAPSHOT, object_id(emulator), times=1, counters=edit)
    assert entry(snapshot.DescriptionGet(), "Time.FinSent") == text


@pytest.mark.parametrize("values,getter,expected", [
    ({160: 2 ** 63 - 1, 170: 1}, "RxByteCountTotalGet", -2 ** 63),
    ({290: -2 ** 63, 300: -1}, "RetransmissionCountTotalGet", 2 ** 63 - 1),
    ({190: 5000000000}, "TxByteCountPayloadGet", 5000000000),
    ({410: 12}, "ConnectionStateGet", 12),
    ({410: 2 ** 32 + 5}, "ConnectionStateGet", 5),
    ({410: 0}, "ConnectionStateGet", 0),
])
def test_totals_wrap_and_the_state_is_taken_unchecked(emulator, snapshot, values, getter, expected):
    emulator.result_script(SNAPSHOT, object_id(emulator), times=1, counters={"set": [list(p) for p in values.items()]})
    snapshot.Refresh()
    assert getattr(snapshot, getter)() == expected


def test_extreme_times_print_without_overflow(emulator, snapshot):
    emulator.result_script(SNAPSHOT, object_id(emulator), times=1, counters={"set": [
        [110, -2 ** 63], [340, 2 ** 63 - 1], [350, 2 ** 63 - 1], [160, 2 ** 63 - 1], [170, 2 ** 63 - 1]]})
    text = snapshot.DescriptionGet()
    assert entry(text, "Rx.Time.Last") == "-1.00ns"
    assert entry(text, "Rx.ByteCount.Rate") != "(unavailable)"


def test_refresh_time_stamp_is_the_records_own(emulator, snapshot):
    emulator.result_script(SNAPSHOT, object_id(emulator), times=1, timestamp=77, counters={"set": [[100, 5]]})
    snapshot.Refresh()
    assert (snapshot.RefreshTimestampGet(), snapshot.TimestampGet()) == (77, 5)


def three_snapshots(lw, client_port):
    """The TCP snapshots of three clients' exchanges, in making order, and
    the list the root refreshes."""
    snapshots, listed = [], lw.AbstractRefreshableResultList()
    for _ in range(3):
        client = client_port.ProtocolHttpClientAdd()
        snapshots.append(client.HttpSessionInfoGet().TcpSessionInfoGet().ResultGet())
        listed.append(snapshots[-1])
    return snapshots, listed


@pytest.fixture
def three(lw, client_port):
    return three_snapshots(lw, client_port)


def script_segments(emulator, first):
    ids = [o["id"] for o in emulator.objects("TCPSessionInfo")]
    for n, tcp_id in enumerate(ids):
        emulator.result_script(SNAPSHOT, tcp_id, times=1, counters={"set": [[130, first + n]]})
    return ids


def test_three_snapshots_travel_in_one_batch_in_order(root, emulator, three):
    snapshots, listed = three
    ids = script_segments(emulator, 10)
    emulator.journal(clear=True)
    root.ResultsRefresh(listed)
    [request] = emulator.journal()
    assert request.command == SNAPSHOT + "/Batch"
    assert [str(i) for i in request.args.items[0].items] == [str(i) for i in ids]
    assert [s.RxSegmentCountTotalGet() for s in snapshots] == [10, 11, 12]


@pytest.mark.parametrize("script,error,third", [
    ({"drop": 1}, "2 records for 3 results", 0),
    ({"extra": 1}, r"vector::_M_range_check: __n \(which is 3\) >= this->size\(\) \(which is 3\)", 22),
])
def test_a_batch_of_the_wrong_length_applies_what_fits_then_raises(root, emulator, three, script, error, third):
    snapshots, listed = three
    script_segments(emulator, 20)
    emulator.read_script(SNAPSHOT + "/Batch", **script)
    with pytest.raises(RuntimeError, match=error):
        root.ResultsRefresh(listed)
    applied = [s.RxSegmentCountTotalGet() for s in snapshots]
    assert applied == [20, 21, third]


def test_without_the_batched_command_each_snapshot_refreshes_alone(lw, root, emulator):
    emulator.drop_commands(SNAPSHOT + "/Batch")
    server = root.ServerAdd("127.0.0.1", emulator.port)
    port = server.PortCreate("trunk-1-1")
    port.Layer2EthIISet()
    port.Layer3IPv4Set().IpSet("198.51.100.2/24")
    snapshots, listed = three_snapshots(lw, port)
    script_segments(emulator, 30)
    emulator.journal(clear=True)
    root.ResultsRefresh(listed)
    assert [r.command for r in emulator.journal()] == [SNAPSHOT] * 3
    assert [s.RxSegmentCountTotalGet() for s in snapshots] == [30, 31, 32]


# -- history ------------------------------------------------------------------

def maps(*stamps, extra=130):
    """Counter maps with time stamps `stamps` (None: without one)."""
    return [[[extra, n]] + ([[100, s]] if s is not None else []) for n, s in enumerate(stamps)]


@pytest.fixture
def history(stopped, tcp):
    history = tcp.ResultHistoryGet()
    history.Clear()
    return history


def script_history(emulator, cumulative, interval=None, timestamp=None):
    edits = {"cumulative": {"maps": cumulative}, "interval": {"maps": interval if interval is not None else []}}
    if timestamp is not None:
        edits["timestamp"] = timestamp
    emulator.result_script(HISTORY, object_id(emulator), times=1, **edits)


def stamps(samples):
    return [s.TimestampGet() for s in samples]


def test_a_repeated_newest_sample_is_updated_in_place(emulator, history):
    script_history(emulator, maps(10, 20), maps(10, 20))
    history.Refresh()
    held = history.CumulativeGetByIndex(1)
    script_history(emulator, [[[100, 20], [130, 5]], [[100, 30], [130, 6]]])
    history.Refresh()
    assert stamps(history.CumulativeGet()) == [10, 20, 30]
    assert held.RxSegmentCountTotalGet() == 5 and history.CumulativeGetByTime(20).RxSegmentCountTotalGet() == 5
    assert stamps(history.IntervalGet()) == [10, 20]
    assert history.IntervalLatestGet().TimestampGet() == 10
    script_history(emulator, maps(5))
    history.Refresh()
    assert stamps(history.CumulativeGet()) == [10, 20, 30, 5]
    script_history(emulator, maps(20))
    history.Refresh()
    assert stamps(history.CumulativeGet()) == [10, 20, 30, 5, 20]
    assert history.CumulativeGetByTime(20).RxSegmentCountTotalGet() == 5  # the older one


def test_a_later_sample_without_a_time_stamp_stops_the_merge(lw, emulator, history):
    script_history(emulator, maps(10), maps(10))
    history.Refresh()
    script_history(emulator, maps(11, None, 12), maps(11), timestamp=99)
    with pytest.raises(RuntimeError, match="map::at"):
        history.Refresh()
    assert stamps(history.CumulativeGet()) == [10, 11]
    assert history.IntervalLengthGet() == 1
    assert history.RefreshTimestampGet() == 99


def test_a_first_sample_without_a_time_stamp_fails_later_merges_until_clear(lw, emulator, history):
    script_history(emulator, maps(None))
    history.Refresh()
    assert history.CumulativeLengthGet() == 1
    script_history(emulator, maps(10))
    with pytest.raises(lw.DomainError, match="TimeSnapshotCreated"):
        history.Refresh()
    history.Clear()
    script_history(emulator, maps(10))
    history.Refresh()
    assert stamps(history.CumulativeGet()) == [10]


def test_empty_lists_change_only_the_refresh_time_stamp(emulator, history):
    script_history(emulator, [], [], timestamp=1234)
    history.Refresh()
    assert (history.CumulativeLengthGet(), history.IntervalLengthGet(), history.RefreshTimestampGet()) == (0, 0, 1234)
    for latest in (history.CumulativeLatestGet, history.IntervalLatestGet):
        with pytest.raises(Exception) as caught:
            latest()
        assert type(caught.value).__name__ == "ConfigError"
    assert history.CumulativeGet() == () and history.IntervalGet() == ()


def test_the_emulated_server_samples_on_its_clock(emulator, history):
    emulator.advance(seconds=2.5)
    history.Refresh()
    cumulative = history.CumulativeGet()
    assert len(cumulative) == 3 and len(history.IntervalGet()) == 3
    emulator.advance(seconds=1)
    history.Refresh()
    assert len(history.CumulativeGet()) == 4
    assert stamps(history.CumulativeGet())[:3] == stamps(cumulative)


def test_sampling_settings_are_asked_once_and_a_new_interval_empties_the_lists(lw, emulator, history):
    script_history(emulator, maps(10, 20), maps(10, 20), timestamp=50)
    history.Refresh()
    sample = history.CumulativeGetByIndex(0)
    emulator.journal(clear=True)
    assert history.SamplingIntervalDurationGet() == 1000000000
    assert history.SamplingIntervalDurationGet() == 1000000000
    assert history.SamplingBufferLengthGet() == 600
    history.SamplingBufferLengthSet(6)
    assert history.SamplingBufferLengthGet() == 6 and history.CumulativeLengthGet() == 2
    history.SamplingIntervalDurationSet(2000000000)
    assert history.SamplingIntervalDurationGet() == 2000000000
    assert sent(emulator) == [TCP + "GetIntervalDuration", TCP + "GetBufferLength", TCP + "SetIntervalBufferLength",
                              TCP + "SetIntervalDuration"]
    assert (history.CumulativeLengthGet(), history.IntervalLengthGet(), history.RefreshTimestampGet()) == (0, 0, 50)
    with pytest.raises(ReferenceError):
        sample.TimestampGet()
    with pytest.raises(lw.ConfigError):
        history.SamplingIntervalDurationSet(1)
    assert history.SamplingIntervalDurationGet() == 2000000000


def test_a_sample_is_gone_after_clear(emulator, history):
    script_history(emulator, maps(10), maps(10))
    history.Refresh()
    sample = history.IntervalLatestGet()
    text = sample.DescriptionGet()
    assert text.splitlines()[0].strip().startswith("TCPResultData")
    assert [name for name, _ in entries(text)] == SAMPLE_ENTRIES
    assert "TCPResultData" not in history.DescriptionGet()
    history.Clear()
    with pytest.raises(ReferenceError):
        sample.RxSegmentCountTotalGet()


def test_the_history_description_shows_its_three_attributes(history):
    names = [name for name, _ in entries(history.DescriptionGet())]
    assert names == ["Refresh timestamp", "Sampling buffer length", "Sampling interval duration"]


# -- module functions -------------------------------------------------------------

def test_index_and_time_conversions(raw, lw, emulator, history):
    script_history(emulator, maps(10), maps(10))
    history.Refresh()
    function = "TCPResultHistory_CumulativeGetByIndex"
    for index in (-1, 2 ** 32):
        with pytest.raises(OverflowError) as caught:
            getattr(raw, function)(history, index)
        assert str(caught.value) == "in method '%s', argument 2 of type 'std::size_t'" % function
    with pytest.raises(lw.ConfigError):
        raw.TCPResultHistory_CumulativeGetByIndex(history, 2 ** 32 - 1)
    for wrong in (1.0, "1"):
        with pytest.raises(TypeError, match="argument 2 of type 'std::size_t'"):
            raw.TCPResultHistory_IntervalGetByIndex(history, wrong)
    assert raw.TCPResultHistory_CumulativeGetByIndex(history, False).TimestampGet() == 10
    for function, declared in (("TCPResultHistory_IntervalGetByTime", "std::int64_t"),
                               ("TCPResultHistory_SamplingBufferLengthSet", "int64_t"),
                               ("TCPResultHistory_SamplingIntervalDurationSet", "int64_t")):
        with pytest.raises(OverflowError) as caught:
            getattr(raw, function)(history, 2 ** 63)
        assert str(caught.value) == "in method '%s', argument 2 of type '%s'" % (function, declared)
    with pytest.raises(lw.ConfigError):
        raw.TCPResultHistory_CumulativeGetByTime(history, -5)


def test_argument_counts_and_the_object_reported_first(raw, tcp, history):
    function = "TCPResultHistory_SamplingBufferLengthSet"
    with pytest.raises(TypeError) as caught:
        getattr(raw, function)(history)
    assert str(caught.value) == function + " expected 2 arguments, got 1"
    with pytest.raises(TypeError) as caught:
        getattr(raw, function)(history, 1, 2)
    assert str(caught.value) == function + " expected 2 arguments, got 3"
    with pytest.raises(TypeError) as caught:
        getattr(raw, function)(tcp, "x")
    assert str(caught.value) == "in method '%s', argument 1 of type 'API::TCPResultHistory *'" % function
    snapshot = tcp.ResultGet()
    for function, wrong, declared in (("TCPResultData_TimestampGet", snapshot, "API::TCPResultData const *"),
                                      ("TCPResultSnapshot_TimestampGet", history, "API::TCPResultSnapshot const *"),
                                      ("TCPResultHistory_CumulativeLengthGet", None,
                                       "API::TCPResultHistory const *")):
        with pytest.raises(TypeError) as caught:
            getattr(raw, function)(wrong)
        assert str(caught.value) == "in method '%s', argument 1 of type '%s'" % (function, declared)


def test_two_latest_calls_give_two_handles_of_one_sample(raw, emulator, history):
    script_history(emulator, maps(10), maps(10))
    history.Refresh()
    first, second = history.CumulativeLatestGet(), history.CumulativeLatestGet()
    assert first is not second and first.this == second.this


def test_states_are_plain_ints_and_four_functions_carry_no_text(raw, snapshot):
    assert type(raw.TCPResultSnapshot_ConnectionStateGet(snapshot)) is int
    for name in ("TCPResultSnapshot_ConnectionStateGet", "TCPResultData_ConnectionStateGet",
                 "TCPResultSnapshot_RoundTripTimeAverageGet", "TCPResultData_RoundTripTimeAverageGet"):
        assert getattr(raw, name).__doc__ is None


@pytest.mark.parametrize("script,error", [
    (lambda e, i: e.result_script(SNAPSHOT, i, times=1, counters={"ids": [130, 150, 160], "values": [1, 2]}),
     "number of keys != number of values"),
    (lambda e, i: e.result_script(SNAPSHOT, i, times=1, tree=L(I64(5))), "out_of_range"),
    (lambda e, i: e.reply_code(SNAPSHOT, 102), "BadResultCode"),
])
def test_a_malformed_or_refused_reply_changes_nothing(emulator, snapshot, script, error):
    emulator.result_script(SNAPSHOT, object_id(emulator), times=1, timestamp=40, counters={"set": [[130, 7]]})
    snapshot.Refresh()
    script(emulator, object_id(emulator))
    with pytest.raises(Exception, match=error):
        snapshot.Refresh()
    assert (snapshot.RefreshTimestampGet(), snapshot.RxSegmentCountTotalGet()) == (40, 7)


def test_repeated_ids_keep_the_last_and_a_third_member_is_ignored(emulator, snapshot):
    tree = L(I64(41), L(I32(130, 130, 150), I64(1, 2, 3)), I64(99))
    emulator.result_script(SNAPSHOT, object_id(emulator), times=1, tree=tree)
    snapshot.Refresh()
    assert (snapshot.RefreshTimestampGet(), snapshot.RxSegmentCountTotalGet(), snapshot.TxSegmentCountTotalGet()) == (
        41, 2, 3)

"""The results of multi-session flows and servers from Python, on the
emulator's clock: a flow between two ports as both sides count it, the
history's containers and stale samples, and the functions' argument
rules and documentation texts."""

import pytest

from httpsupport import SERVER_ADDRESS

MS = 10 ** 6


def running_flow(emulator, flow, multi_server, ms):
    """Two sessions of 10,000 bytes at a time from the server to the flow,
    run for `ms` milliseconds on a stopped clock."""
    emulator.advance(ns=0)
    multi_server.Start()
    flow.RemoteAddressSet(SERVER_ADDRESS)
    flow.RemotePortSet(80)
    flow.MaximumConcurrentRequestsSet(2)
    flow.SessionSizeSet(10000)
    flow.Start()
    emulator.advance(ns=ms * MS)


def test_a_flow_between_two_ports_as_both_sides_count_it(lw, emulator, flow, multi_server):
    running_flow(emulator, flow, multi_server, 105)
    mine, theirs = flow.ResultGet(), multi_server.ResultGet()
    payload = 105 * MS * 2 * 10000 // (10 * MS)
    assert mine.RxByteCountGet() == 20 * 84 + payload == theirs.TxByteCountGet()
    assert (mine.ConnectionsAttemptedGet(), mine.ConnectionsEstablishedGet(), mine.SessionsFinishedGet()) == (22, 22, 20)
    assert (theirs.ConnectionsAttemptedGet(), theirs.ConnectionsRefusedGet()) == (22, 0)
    assert mine.FinishedGet() is False and theirs.FinishedGet() is False
    assert mine.RxSpeedGet().ByteRateGet() == pytest.approx(mine.RxByteCountGet() / 0.105)
    assert mine.RxTimestampLastGet(-1) - mine.RxTimestampFirstGet(-1) == 105 * MS
    assert mine.RoundTripTimeAverageGet(-1) == 100000
    names = mine.DebugCountersNamesGet()
    assert isinstance(names, lw.StringList) and "State_Established" in names
    assert all(isinstance(mine.DebugCountersGetByName(n), int) for n in names)
    flow.Stop()
    mine.Refresh()
    assert mine.FinishedGet() is True and mine.SessionsAbortedGet() == 2


def test_a_flow_nobody_serves_is_refused(lw, emulator, flow, multi_server):
    emulator.advance(ns=0)
    flow.RemoteAddressSet(SERVER_ADDRESS)
    flow.RemotePortSet(8080)
    flow.Start()
    emulator.advance(ns=25 * MS)
    result = flow.ResultGet()
    assert (result.ConnectionsRefusedGet(), result.RxByteCountGet()) == (3, 0)
    assert (result.RxTimestampFirstGet(-1), result.TcpRxTimestampFirstGet(-2)) == (-1, -2)


def test_the_history_appends_what_the_server_buffered(lw, emulator, flow, multi_server):
    flow.SamplingIntervalDurationSet(100 * MS)
    running_flow(emulator, flow, multi_server, 250)
    history = flow.ResultHistoryGet()
    samples = history.CumulativeGet()
    assert isinstance(samples, lw.HTTPMultiDataList) and len(samples) == 2
    latest = history.IntervalLatestGet()
    assert latest.TimestampGet() == history.IntervalGetByIndex(1).TimestampGet()
    assert history.CumulativeGetByTime(samples[0].TimestampGet()).TimestampGet() == samples[0].TimestampGet()
    with pytest.raises(lw.ConfigError):
        history.IntervalGetByTime(samples[0].TimestampGet() + 1)
    emulator.advance(ns=200 * MS)
    history.Refresh()
    assert history.CumulativeLengthGet() == 4
    history.Clear()
    assert len(history.IntervalGet()) == 0 and history.RefreshTimestampGet() > 0
    for stale in (latest, samples[1]):
        with pytest.raises(ReferenceError):
            stale.RxByteCountGet()
    with pytest.raises(lw.ConfigError):
        history.CumulativeLatestGet()


@pytest.mark.parametrize("function,value,error,text", [
    ("HTTPMultiResultHistory_IntervalGetByIndex", -1, OverflowError, "argument 2 of type 'std::size_t'"),
    ("HTTPMultiResultHistory_IntervalGetByIndex", 4294967296, OverflowError, "argument 2 of type 'std::size_t'"),
    ("HTTPMultiResultHistory_IntervalGetByIndex", "1", TypeError, "argument 2 of type 'std::size_t'"),
    ("HTTPMultiResultHistory_IntervalGetByTime", 2 ** 63, OverflowError, "argument 2 of type 'int64_t'"),
    ("HTTPMultiResultHistory_CumulativeGetByIndex", 4294967295, "ConfigError", None),
    ("HTTPMultiResultSnapshot_DebugCountersGetByName", None, ValueError,
     "invalid null reference in method 'HTTPMultiResultSnapshot_DebugCountersGetByName', "
     "argument 2 of type 'std::string const &'"),
    ("HTTPMultiResultSnapshot_DebugCountersGetByName", b"RxBytes", TypeError,
     "argument 2 of type 'std::string const &'"),
    ("HTTPMultiResultSnapshot_DebugCountersGetByName", "rxbytes", "DomainError", None),
    ("HTTPMultiResultSnapshot_TcpTxTimestampFirstGet", 2 ** 63, OverflowError, "argument 2 of type 'int64_t'"),
])
def test_argument_rules(lw, flow, function, value, error, text):
    targets = {"HTTPMultiResultHistory": flow.ResultHistoryGet(), "HTTPMultiResultSnapshot": flow.ResultGet()}
    expected = getattr(lw, error) if isinstance(error, str) else error
    with pytest.raises(expected) as raised:
        getattr(lw._loadweaver, function)(targets[function.split("_")[0]], value)
    if text is not None:
        assert str(raised.value) in (text, "in method '%s', %s" % (function, text))


def test_objects_and_argument_counts_are_checked_first(lw, client, flow):
    module = lw._loadweaver
    with pytest.raises(TypeError) as raised:
        module.HTTPMultiResultSnapshot_TimestampGet(client.ResultGet())
    assert str(raised.value) == ("in method 'HTTPMultiResultSnapshot_TimestampGet', argument 1 of type "
                                 "'API::HTTPMultiResultSnapshot const *'")
    with pytest.raises(TypeError) as raised:
        module.HTTPMultiResultSnapshot_RoundTripTimeAverageGet(flow.ResultGet())
    assert str(raised.value) == "HTTPMultiResultSnapshot_RoundTripTimeAverageGet expected 2 arguments, got 1"


def test_documentation_texts(lw):
    module = lw._loadweaver
    silent = [c + "_" + g for c in ("HTTPMultiResultSnapshot", "HTTPMultiResultData")
              for g in ("RxSpeedGet", "TxSpeedGet", "TcpRxSpeedGet", "TcpTxSpeedGet")]
    functions = [n for n in dir(module)
                 if n.split("_")[0] in ("HTTPMultiResultSnapshot", "HTTPMultiResultData", "HTTPMultiResultHistory",
                                        "HTTPMultiClient", "HTTPMultiServer")
                 and not n.endswith(("swigregister", "swiginit"))]
    assert len([n for n in functions if n.startswith("HTTPMultiResult")]) == 35 + 34 + 12
    for name in functions:
        text = getattr(module, name).__doc__
        assert (text is None) == (name in silent), name
    assert module.HTTPMultiResultData_DebugCountersGetByName.__doc__.count('"State_Closing"') == 1
    assert "multiSnapshot.TcpTxTimestampFirstGet(1000)" in module.HTTPMultiResultSnapshot_TcpTxTimestampFirstGet.__doc__

"""The results of one HTTP exchange from Python, on the emulator's clock:
the bytes either side counted, the history's samples as they close, the
history's repair of a first sample without a time stamp, and the
functions' argument rules and documentation texts."""

import pytest

from httpsupport import exchange

S = 10 ** 9
MS = 10 ** 6
SNAPSHOT = "HTTP.SessionInfo.GetCumulativeSnapshot"
HISTORY = "HTTP.SessionInfo.GetCombinedSnapshotHistory"


def info_id(emulator):
    """The emulator's id of the one session information."""
    [found] = [o["id"] for o in emulator.objects("HTTPSessionInfo")]
    return found


@pytest.mark.parametrize("method,client_rx,client_tx", [
    ("GET", (84, 1000000), (64, 0)),
    ("PUT", (84, 0), (64, 1000000)),
])
def test_both_sides_count_the_exchange(lw, emulator, client, http_server, method, client_rx, client_tx):
    emulator.advance(ns=0)
    client.HttpMethodSet(method)
    exchange(lw, emulator, client, http_server)
    key = client.ServerClientIdGet()
    for snapshot, rx, tx in ((client.ResultGet(), client_rx, client_tx),
                             (http_server.ResultGet(key), client_tx, client_rx)):
        assert (snapshot.RxByteCountHeaderGet(), snapshot.RxByteCountPayloadGet()) == rx
        assert (snapshot.TxByteCountHeaderGet(), snapshot.TxByteCountPayloadGet()) == tx
        assert snapshot.RxByteCountTotalGet() == sum(rx)
        speed = snapshot.AverageDataSpeedGet().ByteRateGet()
        assert speed == max(snapshot.RxByteCountRateGet().ByteRateGet(), snapshot.TxByteCountRateGet().ByteRateGet())
        assert speed > 0
    assert http_server.ResultGet(key).this == http_server.HttpSessionInfoGet(key).ResultGet().this


def test_a_snapshot_is_read_with_the_session_and_refreshed_in_a_batch(lw, root, emulator, client, http_server):
    exchange(lw, emulator, client, http_server, size=5000000000 // 1000)
    snapshot = client.ResultGet()
    emulator.journal(clear=True)
    assert client.ResultGet().this == snapshot.this
    assert emulator.journal(clear=True) == []
    rate = snapshot.RxByteCountRateGet()
    before = rate.ByteRateGet()
    history = client.ResultHistoryGet()
    results = lw.AbstractRefreshableResultList()
    results.append(snapshot)
    results.append(history)
    emulator.journal(clear=True)
    root.ResultsRefresh(results)
    names = [r.command for r in emulator.journal() if r.command.startswith("HTTP.")]
    assert sorted(names) == [HISTORY + "/Batch", SNAPSHOT + "/Batch"]
    assert rate.ByteRateGet() == before          # a copy, not a view of the snapshot
    assert history.CumulativeLengthGet() >= 1


def test_the_history_follows_the_clock(lw, emulator, client, http_server):
    emulator.advance(ns=0)
    http_server.PortSet(80)
    http_server.Start()
    client.RemoteAddressSet("198.51.100.3")
    client.RemotePortSet(80)
    client.RequestSizeSet(10 ** 9)              # 8 s at the emulated link rate
    history = client.ResultHistoryGet()
    assert (history.CumulativeLengthGet(), history.IntervalLengthGet()) == (1, 1)
    client.RequestStart()
    emulator.advance(ns=2500 * MS)
    history.Refresh()
    assert history.CumulativeLengthGet() == 3   # the first, closed at 1 s and 2 s, and the running one
    samples = history.CumulativeGet()
    assert isinstance(samples, tuple) and len(samples) == 3
    running = history.CumulativeLatestGet()
    moved = running.RxByteCountPayloadGet()
    assert history.IntervalLatestGet().TimestampGet() == history.IntervalGetByIndex(1).TimestampGet()
    emulator.advance(ns=200 * MS)
    history.Refresh()
    assert history.CumulativeLengthGet() == 3   # the running one, updated in place
    assert running.RxByteCountPayloadGet() > moved
    assert history.CumulativeGetByTime(running.TimestampGet()).this == running.this
    history.Clear()
    with pytest.raises(ReferenceError):
        running.RxByteCountPayloadGet()
    assert history.CumulativeGet() == ()
    with pytest.raises(lw.ConfigError):
        history.CumulativeLatestGet()


def test_a_first_sample_without_a_time_stamp_takes_later_ones(lw, emulator, client):
    client.HttpSessionInfoGet()
    emulator.result_script(HISTORY, info_id(emulator), times=1,
                           cumulative={"omit": [120]}, interval={"omit": [120]})
    history = client.ResultHistoryGet()
    assert history.CumulativeGetByIndex(0).TimestampGet() == 0
    history.Refresh()                           # merged with a sample of time stamp 0 before
    assert history.CumulativeLengthGet() == 2


def test_latencies_take_their_default_only_when_absent(lw, emulator, client):
    client.HttpSessionInfoGet()
    emulator.result_script(SNAPSHOT, info_id(emulator),
                           counters={"omit": [220, 230], "set": [[240, 0], [190, 5000000000]]})
    snapshot = client.ResultGet()
    snapshot.Refresh()
    assert (snapshot.LatencyAverageGet(-1), snapshot.LatencyMinimumGet(-7), snapshot.LatencyMaximumGet(-1)) == (-1, -7, 0)
    assert snapshot.RxByteCountPayloadGet() == 5000000000


def test_another_method_has_no_average_speed(lw, client):
    client.HttpMethodSet("HEAD")
    snapshot = client.ResultGet()
    with pytest.raises(RuntimeError, match="InvalidEnumException.*API::HTTPRequestMethod: 3"):
        snapshot.AverageDataSpeedGet()


@pytest.mark.parametrize("function,value,error,text", [
    ("HTTPResultHistory_IntervalGetByIndex", -1, OverflowError, "argument 2 of type 'std::size_t'"),
    ("HTTPResultHistory_CumulativeGetByIndex", 4294967296, OverflowError, "argument 2 of type 'std::size_t'"),
    ("HTTPResultHistory_IntervalGetByIndex", 1.0, TypeError, "argument 2 of type 'std::size_t'"),
    ("HTTPResultHistory_IntervalGetByTime", 2 ** 63, OverflowError, "argument 2 of type 'std::int64_t'"),
    ("HTTPResultHistory_SamplingBufferLengthSet", "6", TypeError, "argument 2 of type 'int64_t'"),
    ("HTTPResultHistory_CumulativeGetByIndex", 4294967295, "ConfigError", None),
])
def test_history_arguments(lw, client, function, value, error, text):
    history = client.ResultHistoryGet()
    expected = getattr(lw, error) if isinstance(error, str) else error
    with pytest.raises(expected) as raised:
        getattr(lw._loadweaver, function)(history, value)
    if text is not None:
        assert str(raised.value) == "in method '%s', %s" % (function, text)


@pytest.mark.parametrize("function,args,error,text", [
    ("HTTPResultSnapshot_JitterGet", 1, TypeError, "HTTPResultSnapshot_JitterGet expected 2 arguments, got 1"),
    ("HTTPResultData_LatencyAverageGet", 1, TypeError,
     "HTTPResultData_LatencyAverageGet expected 2 arguments, got 1"),
    ("HTTPResultSnapshot_LatencyAverageGet", 2 ** 63, OverflowError,
     "in method 'HTTPResultSnapshot_LatencyAverageGet', argument 2 of type 'int64_t'"),
])
def test_default_getters_take_two_arguments(lw, client, function, args, error, text):
    objects = {"HTTPResultSnapshot": client.ResultGet(),
               "HTTPResultData": client.ResultHistoryGet().CumulativeLatestGet()}
    target = objects[function.split("_")[0]]
    call = getattr(lw._loadweaver, function)
    with pytest.raises(error) as raised:
        call(target) if args == 1 else call(target, args)
    assert str(raised.value) == text


def test_an_object_of_another_class_is_refused_first(lw, client):
    history = client.ResultHistoryGet()
    with pytest.raises(TypeError) as raised:
        lw._loadweaver.HTTPResultSnapshot_JitterGet(history.CumulativeLatestGet(), "x")
    assert str(raised.value) == ("in method 'HTTPResultSnapshot_JitterGet', argument 1 of type "
                                 "'API::HTTPResultSnapshot const *'")
    with pytest.raises(TypeError) as raised:
        lw._loadweaver.HTTPResultHistory_Clear(client.ResultGet())
    assert "argument 1 of type 'API::HTTPResultHistory *'" in str(raised.value)


def test_documentation_texts(lw):
    module = lw._loadweaver
    undocumented = [c + "_" + g for c in ("HTTPResultSnapshot", "HTTPResultData")
                    for g in ("JitterGet", "LatencyAverageGet", "LatencyMaximumGet", "LatencyMinimumGet")]
    for name in undocumented:
        assert getattr(module, name).__doc__ is None, name
    functions = [n for n in dir(module) if n.split("_")[0] in ("HTTPResultSnapshot", "HTTPResultData",
                                                               "HTTPResultHistory")
                 and not n.endswith(("swigregister", "swiginit")) and n not in undocumented]
    assert len(functions) == 20 + 19 + 16 - 8
    for name in functions:
        assert getattr(module, name).__doc__.startswith("\n\n"), name
    assert module.HTTPResultSnapshot_TimestampGet.__doc__.startswith("\n\nGets the snapshot timestamp [NS].\n")
    assert ".. versionadded:: 2.3.0" in module.HTTPResultHistory_SamplingIntervalDurationSet.__doc__
    assert "resultData.AverageDataSpeedGet().BitRateGet()" in module.HTTPResultData_AverageDataSpeedGet.__doc__

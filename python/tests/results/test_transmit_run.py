"""A transmit run against the emulated server, its clock held by the test:
the counters of a stream, of its frames and of a frame's size setting match
what the server's sending model sent (`emulator.traffic()`), the runtime
status follows start, stop and the end of a counted run, and the history's
samples close on the sampling interval of the server's clock."""

import pytest

MS = 1000000
GAP = MS


@pytest.fixture
def stream(emulator, port):
    """A stream sending without end, one frame every millisecond; the
    clock held from here."""
    stream = port.TxStreamAdd()
    stream.InterFrameGapSet(GAP)
    stream.NumberOfFramesSet(-1)
    emulator.advance(ns=0)
    return stream


def counters(result):
    return {"packets": result.PacketCountGet(), "bytes": result.ByteCountGet()}


def sent(report):
    return {"packets": report["frames"], "bytes": report["bytes"]}


@pytest.mark.parametrize("frame_count", [1, 3])
def test_stream_and_frame_counters_match_what_the_model_sent(emulator, stream, frame_count):
    frames = [stream.FrameAdd() for _ in range(frame_count)]
    modifiers = [f.ModifierSizeGrowingSet() for f in frames]  # 60, 61, ... per frame
    stream.Start()
    emulator.advance(ns=250 * MS)
    [report] = emulator.traffic()["streams"]
    snapshot = stream.ResultGet()
    assert counters(snapshot) == sent(report)
    assert report["frames"] == 250
    assert snapshot.TimestampGet() == snapshot.RefreshTimestampGet()
    assert snapshot.TimestampLastGet() - snapshot.TimestampFirstGet() == 249 * GAP
    for frame, modifier, frame_report in zip(frames, modifiers, report["frame_list"]):
        result, sizes = frame.ResultGet(), modifier.ResultGet()
        n = frame_report["frames"]
        assert counters(result) == counters(sizes) == sent(frame_report)
        assert result.TimestampLastGet() - result.TimestampFirstGet() == (n - 1) * frame_count * GAP
        assert [result.FramesizeMinimumGet(), result.FramesizeMaximumGet()] == [60, 60 + n - 1]
        assert [sizes.PacketCountGet(s) for s in (59, 60, 60 + n - 1, 60 + n)] == [0, 1, 1, 0]
        assert result.ByteCountGet() == sum(range(60, 60 + n))
    assert sum(f["frames"] for f in report["frame_list"]) == report["frames"]
    # Stopped, the counts stay; only the time stamps move on.
    stream.Stop()
    emulator.advance(ns=100 * MS)
    before = snapshot.TimestampGet()
    snapshot.Refresh()
    assert counters(snapshot) == sent(emulator.traffic()["streams"][0]) == sent(report)
    assert snapshot.TimestampGet() == before + 100 * MS


def test_a_counted_run_ends_at_its_count(lw, emulator, stream):
    stream.FrameAdd()
    stream.NumberOfFramesSet(5)
    stream.Start()
    emulator.advance(ns=100 * MS)
    assert stream.ResultGet().PacketCountGet() == 5 == emulator.traffic()["streams"][0]["frames"]
    assert stream.StatusGet().StatusGet() == lw.StreamRuntimeStatus_transmit_status_INACTIVE


def status(lw, runtime):
    runtime.Refresh()
    names = {getattr(lw, "StreamRuntimeStatus_transmit_status_" + n): n for n in ("UNKNOWN", "INACTIVE", "ACTIVE")}
    return names[runtime.StatusGet()], runtime.ErrorStatusGet(), runtime.ErrorSourceGet()


def test_runtime_status_of_a_running_and_a_stopped_stream(lw, emulator, stream):
    stream.FrameAdd()
    runtime = stream.StatusGet()
    none = (lw.StreamRuntimeStatus_transmit_error_status_NONE, lw.StreamRuntimeStatus_transmit_error_source_NONE)
    assert status(lw, runtime) == ("INACTIVE",) + none
    stream.Start()
    emulator.advance(ns=10 * MS)
    assert status(lw, runtime) == ("ACTIVE",) + none
    assert runtime.RefreshTimestampGet() == stream.ResultGet().TimestampGet()
    stream.Stop()
    assert status(lw, runtime) == ("INACTIVE",) + none
    emulator.result_script("Stream.GetRuntimeStatus", emulator.objects("Stream")[0]["id"], times=1,
                           status={"set": [[1, 2], [100, 1], [101, 3]]})
    assert status(lw, runtime) == ("ACTIVE", lw.StreamRuntimeStatus_transmit_error_status_OUT_OF_RESOURCES,
                                   lw.StreamRuntimeStatus_transmit_error_source_TXUSER)


def test_history_samples_close_on_the_servers_sampling_interval(emulator, stream):
    frame = stream.FrameAdd()
    history = stream.ResultHistoryGet()
    history.SamplingIntervalDurationSet(100 * MS)
    stream.Start()
    emulator.advance(ns=350 * MS)
    history.Refresh()
    now = stream.ResultGet().TimestampGet()
    interval, cumulative = history.IntervalGet(), history.CumulativeGet()
    # Three closed samples and the running one, stamped with their ends.
    assert [s.TimestampGet() - now for s in interval] == [-250 * MS, -150 * MS, -50 * MS, 50 * MS]
    assert [s.TimestampGet() for s in cumulative] == [s.TimestampGet() for s in interval]
    assert history.IntervalLatestGet().this == interval[2].this
    assert [s.IntervalDurationGet() for s in interval] == [100 * MS] * 4
    counts = [s.PacketCountGet() for s in interval]
    assert [s.PacketCountGet() for s in cumulative] == [sum(counts[:k + 1]) for k in range(4)]
    assert counts[1:3] == [100, 100]
    assert cumulative[-1].PacketCountGet() == emulator.traffic()["streams"][0]["frames"]
    # The next read updates the running sample and appends those closed since.
    emulator.advance(ns=200 * MS)
    history.Refresh()
    stamps = [s.TimestampGet() - now for s in history.IntervalGet()]
    assert stamps == [k * 100 * MS - 250 * MS for k in range(6)]
    assert history.IntervalGet()[3].this == interval[3].this
    assert history.IntervalGet()[3].PacketCountGet() == 100
    assert history.CumulativeLatestGet().PacketCountGet() == emulator.traffic()["streams"][0]["frames"]
    frame_history = frame.ResultHistoryGet()
    assert frame_history.CumulativeLatestGet().PacketCountGet() == history.CumulativeLatestGet().PacketCountGet()

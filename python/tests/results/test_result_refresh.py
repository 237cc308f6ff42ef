"""Stream and frame results refreshed against the emulated server's own
reads (no scripted replies unless a case needs a server error): what the
getters, a refresh and a clear send, the batched refresh of many results
(one "/Batch" request per class, or one request per result when the server
lacks it), batch replies with fewer or more records than results, a server
error, and every batch sent before the first reply is applied. Requests are
read back from the emulator's journal."""

import pytest
from lwemu.codec import I64, L, pack_id

BATCH_READS = {
    # Result kind: (read, how a stream and its frame make one).
    "stream snapshot": ("Stream.GetCounters", lambda s, f: s.ResultGet()),
    "frame snapshot": ("Frame.GetCumulativeSnapshot", lambda s, f: f.ResultGet()),
    "stream history": ("Stream.GetHistoryCounters", lambda s, f: s.ResultHistoryGet()),
    "frame history": ("Frame.GetHistoryCounters", lambda s, f: f.ResultHistoryGet()),
    "runtime status": ("Stream.GetRuntimeStatus", lambda s, f: s.StatusGet()),
    "size modifier": ("Frame.GetFrameSizeModifierResult", lambda s, f: f.ModifierSizeGet().ResultGet()),
}


def ids(emulator, cls):
    return [o["id"] for o in emulator.objects(cls)]


def commands(emulator):
    return [r.command for r in emulator.journal()]


def result_list(lw, results):
    out = lw.AbstractRefreshableResultList()
    for result in results:
        out.append(result)
    return out


@pytest.fixture
def streams(emulator, port):
    """Three streams with one frame each (with a size setting), the clock held."""
    made = []
    for _ in range(3):
        stream = port.TxStreamAdd()
        stream.FrameAdd().ModifierSizeGrowingSet()
        stream.InterFrameGapSet(1000000)  # 1 ms
        stream.NumberOfFramesSet(-1)
        made.append(stream)
    emulator.advance(ns=0)
    return made


def frames(streams):
    return [s.FrameGet()[0] for s in streams]


# ---- Getters and clear -------------------------------------------------------

@pytest.mark.parametrize("kind", BATCH_READS)
def test_the_first_getter_reads_once_on_the_owners_identifier_and_a_second_sends_nothing(emulator, streams, kind):
    read, make = BATCH_READS[kind]
    stream, frame = streams[0], frames(streams)[0]
    owner = ids(emulator, read.split(".")[0])[0]
    emulator.journal(clear=True)
    result = make(stream, frame)
    assert [(r.command, r.args) for r in emulator.journal()] == [(read, L(pack_id(owner)))]
    emulator.journal(clear=True)
    assert make(stream, frame).this == result.this
    assert emulator.journal() == []


@pytest.mark.parametrize("owner,get", [("Stream", lambda s, f: s), ("Frame", lambda s, f: f)])
def test_a_snapshot_without_interval_fills_it_from_one_history_and_one_interval_read(emulator, streams, owner, get):
    read = "Stream.GetCounters" if owner == "Stream" else "Frame.GetCumulativeSnapshot"
    owner_object = get(streams[0], frames(streams)[0])
    emulator.result_script(read, ids(emulator, owner)[0], counters={"omit": [170]})
    emulator.journal(clear=True)
    snapshot = owner_object.ResultGet()
    assert commands(emulator) == [read, owner + ".GetHistoryCounters", owner + ".GetIntervalDuration"]
    assert snapshot.IntervalDurationGet() == 1000000000
    # The history and its interval are kept: later refreshes fill from them.
    owner_object.ResultHistoryGet().SamplingIntervalDurationSet(5000000)
    emulator.journal(clear=True)
    snapshot.Refresh()
    assert commands(emulator) == [read]
    assert snapshot.IntervalDurationGet() == 5000000


def test_samples_without_interval_report_their_historys_read_once(emulator, streams):
    stream = streams[0]
    emulator.result_script("Stream.GetHistoryCounters", ids(emulator, "Stream")[0],
                           interval={"omit": [170]}, cumulative={"omit": [170]})
    history = stream.ResultHistoryGet()
    emulator.journal(clear=True)
    samples = history.IntervalGet() + history.CumulativeGet()
    assert [s.IntervalDurationGet() for s in samples] == [1000000000] * 2
    assert commands(emulator) == ["Stream.GetIntervalDuration"]


def test_stream_result_clear_sends_the_clear_then_empties_snapshot_and_history(lw, emulator, streams):
    stream = streams[0]
    stream.Start()
    emulator.advance(ns=2500 * 1000000)
    snapshot, history = stream.ResultGet(), stream.ResultHistoryGet()
    samples = history.IntervalGet() + history.CumulativeGet()
    assert snapshot.PacketCountGet() > 0 and len(samples) == 6
    emulator.journal(clear=True)
    stream.ResultClear()
    assert [(r.command, r.args) for r in emulator.journal()] == [
        ("Stream.ClearCounters", L(pack_id(ids(emulator, "Stream")[0])))]
    assert snapshot.RefreshTimestampGet() == 0
    with pytest.raises(lw.DomainError):
        snapshot.PacketCountGet()
    assert history.CumulativeGet() == () and history.IntervalGet() == ()
    for sample in samples:
        with pytest.raises(ReferenceError):
            sample.PacketCountGet()
    # The server counts from the clear on.
    stream.Stop()
    snapshot.Refresh()
    assert snapshot.PacketCountGet() == 0


def test_frame_result_clear_also_clears_the_size_modifier_result(lw, emulator, streams):
    stream, frame = streams[0], frames(streams)[0]
    stream.Start()
    emulator.advance(ns=50 * 1000000)
    snapshot, history, sizes = frame.ResultGet(), frame.ResultHistoryGet(), frame.ModifierSizeGet().ResultGet()
    [sample] = history.CumulativeGet()
    assert sizes.PacketCountGet(60) == 1
    emulator.journal(clear=True)
    frame.ResultClear()
    assert [(r.command, r.args) for r in emulator.journal()] == [
        ("Frame.ClearCounters", L(pack_id(ids(emulator, "Frame")[0])))]
    for result in (snapshot, sizes):
        assert result.RefreshTimestampGet() == 0
        with pytest.raises(lw.DomainError):
            result.PacketCountGet()
    assert sizes.PacketCountGet(60) == 0
    assert history.CumulativeGet() == ()
    with pytest.raises(ReferenceError):
        sample.PacketCountGet()


def test_a_refused_clear_keeps_every_result(lw, emulator, streams):
    stream = streams[0]
    stream.Start()
    emulator.advance(ns=20 * 1000000)
    snapshot, history = stream.ResultGet(), stream.ResultHistoryGet()
    [sample] = history.CumulativeGet()
    before = (snapshot.RefreshTimestampGet(), snapshot.PacketCountGet(), sample.PacketCountGet())
    emulator.reply_error("Stream.ClearCounters", "InvalidConfig", "not now")
    with pytest.raises(lw.ConfigError):
        stream.ResultClear()
    assert (snapshot.RefreshTimestampGet(), snapshot.PacketCountGet(), sample.PacketCountGet()) == before
    assert history.CumulativeGet()[0].this == sample.this


# ---- Batched refresh ------------------------------------------------------------

def make_all(streams):
    """Every result kind of every stream, kind by kind."""
    fs = frames(streams)
    return {kind: [make(s, f) for s, f in zip(streams, fs)] for kind, (read, make) in BATCH_READS.items()}


@pytest.mark.parametrize("how", ["root", "server"])
def test_one_batch_request_per_result_class(lw, root, server, emulator, streams, how):
    made = make_all(streams)
    emulator.journal(clear=True)
    if how == "root":
        root.ResultsRefresh(result_list(lw, [r for results in made.values() for r in results]))
    else:
        server.ResultsRefreshAll()
    sent = {r.command: r.args for r in emulator.journal()}
    assert len(emulator.journal()) == len(BATCH_READS)
    for kind, (read, make) in BATCH_READS.items():
        owners = ids(emulator, read.split(".")[0])
        assert sent[read + "/Batch"] == L(I64(*owners)), kind


def test_without_the_batched_command_each_result_is_read_alone_in_order(lw, root, emulator):
    emulator.drop_commands("Stream.GetCounters/Batch")
    port = root.ServerAdd("127.0.0.1", emulator.port).PortCreate("trunk-1-2")
    streams = [port.TxStreamAdd() for _ in range(4)]
    snapshots = [s.ResultGet() for s in streams]
    order = [3, 0, 2, 1]
    emulator.journal(clear=True)
    root.ResultsRefresh(result_list(lw, [snapshots[n] for n in order]))
    stream_ids = ids(emulator, "Stream")
    assert [(r.command, r.args) for r in emulator.journal()] == [
        ("Stream.GetCounters", L(pack_id(stream_ids[n]))) for n in order]


def refresh_stamps(results):
    return [r.RefreshTimestampGet() for r in results]


def test_fewer_records_apply_those_present_then_raise(lw, root, emulator, streams):
    snapshots = [s.ResultGet() for s in streams]
    old = refresh_stamps(snapshots)
    emulator.advance(ns=1000)
    emulator.read_script("Stream.GetCounters/Batch", drop=1)
    with pytest.raises(RuntimeError) as info:
        root.ResultsRefresh(result_list(lw, snapshots))
    assert str(info.value) == "std::out_of_range: Batch reply: 2 records for 3 results."
    new = refresh_stamps(snapshots)
    assert new[:2] == [old[0] + 1000] * 2 and new[2] == old[2]


def test_more_records_apply_to_every_result_then_raise(lw, root, emulator, streams):
    snapshots = [s.ResultGet() for s in streams]
    old = refresh_stamps(snapshots)
    emulator.advance(ns=1000)
    emulator.read_script("Stream.GetCounters/Batch", extra=2)
    with pytest.raises(RuntimeError) as info:
        root.ResultsRefresh(result_list(lw, snapshots))
    assert str(info.value) == (
        "std::out_of_range: vector::_M_range_check: __n (which is 3) >= this->size() (which is 3)")
    assert refresh_stamps(snapshots) == [old[0] + 1000] * 3


def test_a_server_error_on_the_batch_leaves_every_result_as_it_was(lw, root, emulator, streams):
    streams[0].Start()
    snapshots = [s.ResultGet() for s in streams]
    emulator.advance(ns=10 * 1000000)
    before = [(s.RefreshTimestampGet(), s.PacketCountGet(), s.ByteCountGet()) for s in snapshots]
    emulator.reply_error("Stream.GetCounters/Batch", "InvalidConfig", "no batch now")
    with pytest.raises(lw.ConfigError) as info:
        root.ResultsRefresh(result_list(lw, snapshots))
    assert info.value.getInfo() == "no batch now"
    assert [(s.RefreshTimestampGet(), s.PacketCountGet(), s.ByteCountGet()) for s in snapshots] == before
    root.ResultsRefresh(result_list(lw, snapshots))
    assert snapshots[0].PacketCountGet() > before[0][1]


def test_every_batch_is_sent_before_the_first_reply_is_applied(lw, root, emulator, streams):
    made = make_all(streams)
    results = made["stream snapshot"] + made["frame snapshot"]
    emulator.journal(clear=True)
    root.ResultsRefresh(result_list(lw, results))
    first, second = commands(emulator)
    old = refresh_stamps(results)
    emulator.advance(ns=1000)
    # The first batch is answered only once the second arrived after it.
    emulator.read_script(first, hold_until=second)
    root.ResultsRefresh(result_list(lw, results))
    assert refresh_stamps(results) == [old[0] + 1000] * 6
    # Refreshed one class at a time, the held reply times out.
    emulator.read_script(first, hold_until=second, hold_timeout=0.2)
    group = made["stream snapshot"] if first.startswith("Stream") else made["frame snapshot"]
    with pytest.raises(lw.TechnicalError) as info:
        root.ResultsRefresh(result_list(lw, group))
    assert "held reply of " + first in str(info.value.getInfo())

"""Out-of-sequence results from Python: the snapshot's requests and its
interval fill from the analyser's history (also when that fill fails), the
counters present, absent and narrowed, the derived valid count, the
analyser's ResultClear (server first), the history's merge, lists, lookups
and argument checks, the batched refresh with and without "/Batch", and a
run on the emulated server whose counts are the receive model's. Requests
are read back from the emulated server's journal."""

import pytest
from analyser_result_support import cmap, commands, counters, ident, requests, tagged_stream
from lwemu.codec import I64, L

GET = "OutOfSequence.GetCounters"
HISTORY = "OutOfSequence.GetHistoryCounters"
INTERVAL = "OutOfSequence.GetIntervalDuration"
CLEAR = "OutOfSequence.ClearCounters"

# Getter, counter id, the id's print name.
COUNTERS = [
    ("TimestampGet", 120, "Timestamp"),
    ("TimestampFirstGet", 130, "TimestampFirst"),
    ("TimestampLastGet", 140, "TimestampLast"),
    ("PacketCountGet", 100, "PacketCount"),
    ("ByteCountGet", 110, "ByteCount"),
    ("FramesizeMinimumGet", 150, "FramesizeMinimum"),
    ("FramesizeMaximumGet", 160, "FramesizeMaximum"),
    ("PacketCountOutOfSequenceGet", 170, "OutOfSequenceCount"),
    ("PacketCountInvalidGet", 180, "InvalidSequenceCount"),
    ("IntervalDurationGet", 190, "IntervalDuration"),
    ("PacketCountMissingGet", 200, "MissingPacketCount"),
    ("BiggestSequenceNumberGapGet", 210, "BiggestSequenceGap"),
]
FULL = [(100, 1000), (110, 64000), (120, 5000), (130, 1000), (140, 4000), (150, 64), (160, 1514), (170, 4),
        (180, 3), (190, 250), (200, 7), (210, 2)]


@pytest.fixture
def analyser(port):
    return port.RxOutOfSequenceBasicAdd()


def snapshot_with(emulator, analyser, pairs, timestamp=77, times=1):
    emulator.reply(GET, L(I64(timestamp), counters(pairs)), times=times)
    return analyser.ResultGet()


def history(timestamp, interval=(), cumulative=()):
    return L(I64(timestamp), L(*interval), L(*cumulative))


# ---- Snapshot ----------------------------------------------------------------

def test_a_reply_without_interval_makes_the_history_and_reads_its_interval_once(lw, emulator, analyser):
    emulator.reply(GET, L(I64(1), cmap(c100=3)), times=None)
    emulator.reply(HISTORY, history(1))
    emulator.reply(INTERVAL, I64(125000000))
    emulator.journal(clear=True)
    snapshot = analyser.ResultGet()
    who = L(ident(emulator, "OutOfSequence"))
    assert requests(emulator) == [(GET, who), (HISTORY, who), (INTERVAL, who)]
    assert snapshot.IntervalDurationGet() == 125000000
    assert analyser.ResultHistoryGet().SamplingIntervalDurationGet() == 125000000
    emulator.journal(clear=True)
    snapshot.Refresh()
    assert analyser.ResultGet().this == snapshot.this
    assert commands(emulator) == [GET]
    assert snapshot.IntervalDurationGet() == 125000000


def test_a_reply_with_interval_keeps_it_and_makes_no_history(emulator, analyser):
    emulator.journal(clear=True)
    snapshot = snapshot_with(emulator, analyser, FULL)
    assert commands(emulator) == [GET]
    assert snapshot.IntervalDurationGet() == 250


def test_a_failed_interval_read_leaves_the_interval_absent_until_a_fill_succeeds(lw, emulator, analyser):
    snapshot = snapshot_with(emulator, analyser, FULL)
    emulator.reply(GET, L(I64(2), cmap(c100=5)), times=2)
    emulator.reply(HISTORY, history(2))
    emulator.reply_error(INTERVAL, "TechnicalError", "sampling unavailable")
    with pytest.raises(lw.TechnicalError):
        snapshot.Refresh()
    # The new counters are in; the interval is not taken for 0.
    assert snapshot.PacketCountGet() == 5 and snapshot.RefreshTimestampGet() == 2
    with pytest.raises(lw.DomainError) as info:
        snapshot.IntervalDurationGet()
    assert info.value.getInfo() == "IntervalDuration"
    emulator.reply(INTERVAL, I64(40))
    snapshot.Refresh()
    assert snapshot.IntervalDurationGet() == 40


@pytest.mark.parametrize("getter,cid,name", COUNTERS)
def test_every_counter_reads_its_id_and_an_absent_one_raises_its_name(lw, emulator, analyser, getter, cid, name):
    present = snapshot_with(emulator, analyser, FULL)
    assert getattr(present, getter)() == dict(FULL)[cid]
    rest = [p for p in FULL if p[0] != cid] if cid != 190 else FULL
    if cid == 190:
        return  # filled in from the history; its absence is tested above
    emulator.reply(GET, L(I64(1), counters(rest)))
    present.Refresh()
    with pytest.raises(lw.DomainError) as info:
        getattr(present, getter)()
    assert info.value.getInfo() == name
    assert str(info.value.getMessage()) == "The counter %s is unavailable" % name


@pytest.mark.parametrize("packets,invalid,valid", [
    (10, 3, 7), (2, 5, -3), (0, 0, 0),
    (-2 ** 63, 1, 2 ** 63 - 1),  # wraps in 64 bits
    (2 ** 63 - 1, -1, -2 ** 63),
])
def test_the_valid_count_is_packets_minus_invalid_wrapping(emulator, analyser, packets, invalid, valid):
    snapshot = snapshot_with(emulator, analyser, [(100, packets), (180, invalid), (190, 1)], times=2)
    assert snapshot.PacketCountValidGet() == valid
    assert "PacketCount.Valid: %d" % valid in snapshot.DescriptionGet()


@pytest.mark.parametrize("pairs,name", [
    ([(180, 1), (190, 1)], "PacketCount"),
    ([(190, 1)], "PacketCount"),
    ([(100, 1), (190, 1)], "InvalidSequenceCount"),
])
def test_the_valid_count_names_the_first_absent_counter(lw, emulator, analyser, pairs, name):
    snapshot = snapshot_with(emulator, analyser, pairs)
    with pytest.raises(lw.DomainError) as info:
        snapshot.PacketCountValidGet()
    assert info.value.getInfo() == name


@pytest.mark.parametrize("value,narrowed", [(2 ** 32 + 5, 5), (2 ** 31, -2 ** 31), (-1, -1), (2 ** 40 - 1, -1)])
def test_frame_sizes_are_the_low_32_bits(emulator, analyser, value, narrowed):
    snapshot = snapshot_with(emulator, analyser, [(150, value), (160, value), (190, 1)])
    assert snapshot.FramesizeMinimumGet() == narrowed == snapshot.FramesizeMaximumGet()


def test_the_description_lists_the_fourteen_attributes_in_name_order(emulator, analyser):
    snapshot = snapshot_with(emulator, analyser, [(100, 9), (190, 5)])
    emulator.reply(GET, L(I64(3), cmap(c100=9, c190=5)))
    lines = [line.strip() for line in snapshot.DescriptionGet().splitlines()[1:-1]]
    names = [line.split(":")[0] for line in lines]
    assert names == ["BiggestSequenceNumberGap", "ByteCount", "Framesize.Maximum", "Framesize.Minimum",
                     "Interval.Duration", "PacketCount", "PacketCount.Invalid", "PacketCount.Missing",
                     "PacketCount.OutOfSequence", "PacketCount.Valid", "Refresh.Timestamp", "Timestamp",
                     "Timestamp.First", "Timestamp.Last"]
    assert "PacketCount: 9" in lines and "ByteCount: (unavailable)" in lines


def test_too_many_counters_fail_the_refresh_and_keep_the_old_ones(lw, emulator, analyser):
    snapshot = snapshot_with(emulator, analyser, FULL)
    emulator.reply(GET, L(I64(9), counters([(300 + n, n) for n in range(21)])))
    with pytest.raises(RuntimeError, match="exceeds capacity"):
        snapshot.Refresh()
    assert snapshot.PacketCountGet() == 1000 and snapshot.RefreshTimestampGet() == 77


# ---- ResultClear: server first -------------------------------------------------

def test_result_clear_sends_first_then_clears_snapshot_and_history(lw, emulator, analyser):
    snapshot = snapshot_with(emulator, analyser, FULL)
    emulator.reply(HISTORY, history(5, [cmap(c120=10)], [cmap(c120=10)]))
    results = analyser.ResultHistoryGet()
    sample = results.CumulativeGet()[0]
    emulator.journal(clear=True)
    analyser.ResultClear()
    assert requests(emulator) == [(CLEAR, L(ident(emulator, "OutOfSequence")))]
    assert snapshot.RefreshTimestampGet() == 0
    with pytest.raises(lw.DomainError):
        snapshot.IntervalDurationGet()
    assert (results.CumulativeLengthGet(), results.IntervalLengthGet()) == (0, 0)
    with pytest.raises(ReferenceError):
        sample.TimestampGet()


def test_a_refused_clear_leaves_snapshot_and_history(lw, emulator, analyser):
    snapshot = snapshot_with(emulator, analyser, FULL)
    emulator.reply(HISTORY, history(5, [cmap(c120=10)], [cmap(c120=10)]))
    results = analyser.ResultHistoryGet()
    emulator.reply_error(CLEAR, "TechnicalError", "busy")
    with pytest.raises(lw.TechnicalError):
        analyser.ResultClear()
    assert snapshot.PacketCountGet() == 1000
    assert (results.CumulativeLengthGet(), results.IntervalLengthGet()) == (1, 1)


# ---- History -----------------------------------------------------------------

@pytest.fixture
def results(emulator, analyser):
    emulator.reply(HISTORY, history(50, [cmap(c120=10, c100=1), cmap(c120=20, c100=2)],
                                    [cmap(c120=10, c100=1), cmap(c120=20, c100=3)]))
    return analyser.ResultHistoryGet()


def test_the_history_reads_once_and_keeps_its_samples_in_order(lw, raw, emulator, analyser, results):
    assert [r.command for r in emulator.journal() if r.command.startswith("OutOfSequence.Get")] == [HISTORY]
    assert analyser.ResultHistoryGet().this == results.this
    cumulative = raw.OutOfSequenceResultHistory_CumulativeGet(results)
    assert isinstance(cumulative, tuple) and [s.PacketCountGet() for s in cumulative] == [1, 3]
    assert all(isinstance(s, lw.OutOfSequenceResultData) for s in cumulative)
    assert raw.OutOfSequenceResultHistory_CumulativeGet(results) is not cumulative
    assert [s.PacketCountGet() for s in results.IntervalGet()] == [1, 2]
    assert results.RefreshTimestampGet() == 50
    assert results.CumulativeGetByTime(20).PacketCountGet() == 3
    assert results.IntervalLatestGet().PacketCountGet() == 1
    assert results.CumulativeLatestGet().PacketCountGet() == 3
    assert raw.OutOfSequenceResultHistory_CumulativeGetByIndex(results, True).PacketCountGet() == 3
    assert cumulative[0].ParentGet().this == results.this


def test_a_refresh_updates_the_newest_sample_in_place_and_appends(emulator, results):
    newest = results.CumulativeGet()[-1]
    emulator.reply(HISTORY, history(60, [], [cmap(c120=20, c100=4), cmap(c120=30, c100=5)]))
    results.Refresh()
    assert [s.PacketCountGet() for s in results.CumulativeGet()] == [1, 4, 5]
    assert results.CumulativeGet()[1].this == newest.this and newest.PacketCountGet() == 4
    assert results.RefreshTimestampGet() == 60


def test_a_map_without_timestamp_counts_as_zero_and_a_full_one_fails(lw, emulator, results):
    emulator.reply(HISTORY, history(61, [], [cmap(c100=8)]))
    results.Refresh()
    assert [s.TimestampGet() for s in results.CumulativeGet()] == [10, 20, 0]
    emulator.reply(HISTORY, history(62, [], [counters([(300 + n, n) for n in range(20)])]))
    with pytest.raises(RuntimeError, match="StaticVector Capacity exceeded."):
        results.Refresh()
    assert results.RefreshTimestampGet() == 62 and results.CumulativeLengthGet() == 3


def test_a_sample_without_interval_asks_the_history_once(emulator, results):
    emulator.reply(INTERVAL, I64(333))
    emulator.journal(clear=True)
    samples = results.CumulativeGet() + results.IntervalGet()
    assert [s.IntervalDurationGet() for s in samples] == [333] * 4
    assert commands(emulator) == [INTERVAL]


@pytest.mark.parametrize("call,error,text", [
    (lambda raw, h: raw.OutOfSequenceResultHistory_CumulativeGetByIndex(h, -1), OverflowError,
     "in method 'OutOfSequenceResultHistory_CumulativeGetByIndex', argument 2 of type 'std::size_t'"),
    (lambda raw, h: raw.OutOfSequenceResultHistory_IntervalGetByIndex(h, 2 ** 32), OverflowError,
     "in method 'OutOfSequenceResultHistory_IntervalGetByIndex', argument 2 of type 'std::size_t'"),
    (lambda raw, h: raw.OutOfSequenceResultHistory_CumulativeGetByIndex(h, "0"), TypeError,
     "in method 'OutOfSequenceResultHistory_CumulativeGetByIndex', argument 2 of type 'std::size_t'"),
    (lambda raw, h: raw.OutOfSequenceResultHistory_IntervalGetByTime(h, 2 ** 63), OverflowError,
     "in method 'OutOfSequenceResultHistory_IntervalGetByTime', argument 2 of type 'std::int64_t'"),
    (lambda raw, h: raw.OutOfSequenceResultHistory_SamplingIntervalDurationSet(h, 2 ** 63), OverflowError,
     "in method 'OutOfSequenceResultHistory_SamplingIntervalDurationSet', argument 2 of type 'int64_t'"),
    (lambda raw, h: raw.OutOfSequenceResultHistory_Clear(h.CumulativeGet()[0]), TypeError,
     "in method 'OutOfSequenceResultHistory_Clear', argument 1 of type 'API::OutOfSequenceResultHistory *'"),
    (lambda raw, h: raw.OutOfSequenceResultHistory_CumulativeGet(h.CumulativeGet()[0]), TypeError,
     "in method 'OutOfSequenceResultHistory_CumulativeGet', argument 1 of type "
     "'API::OutOfSequenceResultHistory const *'"),
])
def test_the_history_functions_check_their_arguments(raw, results, call, error, text):
    with pytest.raises(error) as info:
        call(raw, results)
    assert str(info.value) == text


@pytest.mark.parametrize("call", [
    lambda h: h.CumulativeGetByIndex(2), lambda h: h.IntervalGetByTime(15),
    lambda h: (h.Clear(), h.CumulativeLatestGet()),
])
def test_lookups_past_the_lists_raise_config_error(lw, results, call):
    with pytest.raises(lw.ConfigError):
        call(results)


def test_clear_and_a_new_interval_empty_the_lists_and_old_samples_go_stale(lw, raw, emulator, results):
    samples = results.IntervalGet()
    emulator.journal(clear=True)
    assert raw.OutOfSequenceResultHistory_SamplingIntervalDurationSet(results, 5000000) is None
    assert requests(emulator) == [("OutOfSequence.SetIntervalDuration",
                                   L(ident(emulator, "OutOfSequence"), I64(5000000)))]
    assert raw.OutOfSequenceResultHistory_CumulativeGet(results) == ()
    with pytest.raises(ReferenceError):
        samples[0].PacketCountGet()
    assert results.SamplingIntervalDurationGet() == 5000000
    assert len(emulator.journal()) == 1
    results.SamplingBufferLengthSet(4)
    assert results.SamplingBufferLengthGet() == 4
    with pytest.raises(lw.ConfigError):
        results.SamplingBufferLengthSet(0)  # the server refuses it
    assert results.SamplingBufferLengthGet() == 4


def test_the_history_describes_itself_with_its_own_names(emulator, results):
    emulator.reply(INTERVAL, I64(1000))
    text = results.DescriptionGet()
    assert text.startswith("OutOfSequenceBasicResultHistory")
    assert "Sampling.Duration: 1.00us" in text and "Sampling.IntervalDuration" not in text
    assert "Sampling.BufferLength: 10" in text


def test_none_is_refused_by_every_family(raw):
    for name in ["OutOfSequenceResultSnapshot_PacketCountGet", "OutOfSequenceResultData_PacketCountGet",
                 "OutOfSequenceResultHistory_CumulativeGet"]:
        with pytest.raises(TypeError) as info:
            getattr(raw, name)(None)
        assert str(info.value).startswith("in method '%s', argument 1 of type 'API::" % name)


# ---- Batched refresh ------------------------------------------------------------

@pytest.fixture
def snapshots(emulator, port):
    analysers = [port.RxOutOfSequenceBasicAdd() for _ in range(3)]
    emulator.reply(GET, L(I64(1), counters(FULL)), times=3)
    return [a.ResultGet() for a in analysers]


def refresh_all(lw, root, objects):
    results = lw.AbstractRefreshableResultList()
    for o in objects:
        results.append(o)
    root.ResultsRefresh(results)


def test_a_batched_refresh_sends_one_request(lw, root, emulator, snapshots):
    ids = [o["id"] for o in emulator.objects("OutOfSequence")]
    emulator.reply(GET + "/Batch", L(*[L(I64(10 + n), cmap(c100=n, c190=1)) for n in range(3)]))
    emulator.journal(clear=True)
    refresh_all(lw, root, snapshots)
    assert requests(emulator) == [(GET + "/Batch", L(I64(*ids)))]
    assert [s.PacketCountGet() for s in snapshots] == [0, 1, 2]


def test_without_batch_each_snapshot_reads_alone_in_order(lw, root, emulator):
    emulator.drop_commands(GET + "/Batch")
    port = root.ServerAdd("127.0.0.1", emulator.port).PortCreate("trunk-1-2")
    analysers = [port.RxOutOfSequenceBasicAdd() for _ in range(3)]
    emulator.reply(GET, L(I64(1), counters(FULL)), times=3)
    snapshots = [a.ResultGet() for a in analysers]
    emulator.journal(clear=True)
    refresh_all(lw, root, list(reversed(snapshots)))
    ids = [L(ident(emulator, "OutOfSequence", n)) for n in (2, 1, 0)]
    assert requests(emulator) == [(GET, i) for i in ids]


def test_a_batched_server_error_updates_no_snapshot(lw, root, emulator, snapshots):
    emulator.reply_error(GET + "/Batch", "TechnicalError", "down")
    with pytest.raises(lw.TechnicalError):
        refresh_all(lw, root, snapshots)
    assert [s.RefreshTimestampGet() for s in snapshots] == [1, 1, 1]


def test_a_batch_of_histories_reads_each_server_buffer(lw, root, emulator, port):
    histories = [port.RxOutOfSequenceBasicAdd().ResultHistoryGet() for _ in range(2)]
    emulator.journal(clear=True)
    refresh_all(lw, root, histories)
    assert commands(emulator) == [HISTORY + "/Batch"]
    assert all(h.CumulativeLengthGet() == 1 for h in histories)


# ---- A run on the receive model ---------------------------------------------

FRAMES = 60


@pytest.mark.parametrize("loss,reorder", [(0, 0), (7, 0), (0, 5), (4, 6)])
def test_a_run_with_loss_and_reordering_reports_the_models_counts(emulator, server, port, loss, reorder):
    sender = server.PortCreate("trunk-1-1")
    stream = tagged_stream(sender, FRAMES)
    analyser = port.RxOutOfSequenceBasicAdd()
    analyser.FrameTagSet(stream.FrameGet()[0].FrameTagSequenceGet())
    emulator.rx_config(loss_every=loss, reorder_every=reorder)
    emulator.advance(ns=0)
    snapshot = analyser.ResultGet()
    results = analyser.ResultHistoryGet()
    stream.Start()
    emulator.advance(seconds=2)
    snapshot.Refresh()
    results.Refresh()
    [model] = [a["counters"] for a in emulator.receive()["analysers"]]
    got = {"PacketCount": snapshot.PacketCountGet(), "OutOfSequenceCount": snapshot.PacketCountOutOfSequenceGet(),
           "InvalidSequenceCount": snapshot.PacketCountInvalidGet(),
           "MissingPacketCount": snapshot.PacketCountMissingGet(),
           "BiggestSequenceGap": snapshot.BiggestSequenceNumberGapGet()}
    assert got == {k: model[k] for k in got}
    assert got["PacketCount"] == FRAMES
    assert got["MissingPacketCount"] == (FRAMES // loss if loss else 0)
    assert got["OutOfSequenceCount"] == (FRAMES // reorder if reorder else 0)
    newest = results.CumulativeGet()[-1]
    assert newest.PacketCountGet() == FRAMES
    assert newest.PacketCountMissingGet() == got["MissingPacketCount"]
    assert sum(s.PacketCountGet() for s in results.IntervalGet()) == FRAMES
    assert sum(s.PacketCountOutOfSequenceGet() for s in results.IntervalGet()) == got["OutOfSequenceCount"]
    assert snapshot.IntervalDurationGet() == 1000000000


# ---- Scripted records of the emulated server's own handler ---------------------

@pytest.mark.parametrize("edit,check", [
    ({"counters": {"omit": [190]}},
     lambda lw, s, h: s.IntervalDurationGet() == h.SamplingIntervalDurationGet() == 1000000000),
    ({"counters": {"set": [[150, 2 ** 32 + 64], [210, 2 ** 40]]}},
     lambda lw, s, h: (s.FramesizeMinimumGet(), s.BiggestSequenceNumberGapGet()) == (64, 2 ** 40)),
    ({"counters": {"omit": [100]}}, lambda lw, s, h: "PacketCount: (unavailable)" in s.DescriptionGet()),
])
def test_scripted_records_of_the_handler(lw, emulator, analyser, edit, check):
    emulator.result_script(GET, emulator.objects("OutOfSequence")[0]["id"], times=2, **edit)
    snapshot = analyser.ResultGet()
    assert check(lw, snapshot, analyser.ResultHistoryGet())


@pytest.mark.parametrize("edit,error", [
    ({"counters": {"append": [[300 + n, n] for n in range(20)]}}, "exceeds capacity"),
    ({"counters": {"ids": [100, 110], "values": [1]}}, "number of keys != number of values"),
])
def test_scripted_malformed_records_fail_the_get_and_leave_no_snapshot(emulator, analyser, edit, error):
    emulator.result_script(GET, emulator.objects("OutOfSequence")[0]["id"], times=1, **edit)
    with pytest.raises(RuntimeError, match=error):
        analyser.ResultGet()
    assert analyser.ResultGet().PacketCountGet() == 0  # the next get makes one


def test_the_handlers_history_merges_and_sampling_settings(lw, emulator, analyser):
    emulator.advance(ns=0)
    results = analyser.ResultHistoryGet()
    emulator.advance(seconds=3)
    results.Refresh()
    assert results.CumulativeLengthGet() == 4 and results.IntervalLengthGet() == 4
    stamps = [s.TimestampGet() for s in results.CumulativeGet()]
    assert [b - a for a, b in zip(stamps, stamps[1:])] == [1000000000] * 3
    results.SamplingBufferLengthSet(2)
    emulator.advance(seconds=5)
    results.Refresh()
    assert results.CumulativeLengthGet() == 6  # one closed sample kept, and the running one updated in place
    with pytest.raises(lw.ConfigError):
        results.SamplingIntervalDurationSet(10)
    with pytest.raises(lw.ConfigError):
        results.SamplingBufferLengthSet(1001)


@pytest.mark.parametrize("name,text", [
    ("OutOfSequence_ResultGet", "accumulated counters"),
    ("OutOfSequence_ResultHistoryGet", "cumulative and interval counters over time"),
    ("OutOfSequenceResultSnapshot_PacketCountOutOfSequenceGet", "out of sequence"),
    ("OutOfSequenceResultData_IntervalDurationGet", "2.3.0"),
    ("OutOfSequenceResultHistory_SamplingIntervalDurationSet", "becomes invalid"),
    ("OutOfSequenceResultHistory_CumulativeLatestGet", "latest closed item"),
    ("OutOfSequenceResultSnapshot_PacketCountMissingGet", None),
])
def test_the_documentation_texts(raw, name, text):
    doc = getattr(raw, name).__doc__ or ""
    if text is None:
        assert not doc.strip()
    else:
        assert text in doc

"""Latency distribution results from Python: a new snapshot on every
ResultGet (the old one gone, also from a results list), the counters
present, absent, zero-defaulted and narrowed, the bucket counts as Int64List
copies, the analyser's ResultClear (the reset alone), the history's merge
with its bucket lists (pairing, shortfall, a map without time stamp), the
completed samples, the argument checks, the batched refresh with and
without "/Batch", and a run on the emulated server whose counts and buckets
are the receive model's. Requests are read back from the emulated server's
journal."""

import pytest
from analyser_result_support import cmap, commands, counters, ident, requests, tagged_stream
from lwemu.codec import I64, L

GET = "Latency.Tracker.GetCounters"
HISTORY = "Latency.Tracker.GetHistoryCounters"

# Getter, counter id, print name, the snapshot's reading when absent (None:
# raises), the sample's likewise.
COUNTERS = [
    ("TimestampGet", 120, "Timestamp"),
    ("TimestampFirstGet", 130, "TimestampFirst"),
    ("TimestampLastGet", 140, "TimestampLast"),
    ("PacketCountGet", 100, "PacketCount"),
    ("ByteCountGet", 110, "ByteCount"),
    ("FramesizeMinimumGet", 150, "FramesizeMinimum"),
    ("FramesizeMaximumGet", 160, "FramesizeMaximum"),
    ("LatencyMinimumGet", 170, "MinimumLatency"),
    ("LatencyAverageGet", 180, "AverageLatency"),
    ("LatencyMaximumGet", 190, "MaximumLatency"),
    ("JitterGet", 200, "Jitter"),
    ("RangeMinimumGet", 220, "RangeMinimum"),
    ("RangeMaximumGet", 230, "RangeMaximum"),
    ("BucketWidthGet", 240, "BucketWidth"),
    ("BucketCountGet", 250, "BucketCount"),
    ("PacketCountInvalidGet", 260, "PacketCountInvalid"),
    ("PacketCountBelowMinimumGet", 270, "PacketCountBelowMinimum"),
    ("PacketCountAboveMaximumGet", 280, "PacketCountAboveMaximum"),
]
ZERO_IN_SNAPSHOT = {260, 270, 280}
FULL = [(100, 1000), (110, 64000), (120, 5000), (130, 1000), (140, 4000), (150, 64), (160, 1514), (170, 10),
        (180, 20), (190, 30), (200, 3), (210, 1), (220, 0), (230, 1000000), (240, 1000), (250, 1000), (260, 4),
        (270, 5), (280, 6), (290, 250)]


@pytest.fixture
def analyser(port):
    return port.RxLatencyDistributionAdd()


def record(pairs, buckets=(), timestamp=77):
    return L(I64(timestamp), counters(pairs), I64(*buckets))


def snapshot_with(emulator, analyser, pairs, buckets=(1, 2, 3), times=1):
    emulator.reply(GET, record(pairs, buckets), times=times)
    return analyser.ResultGet()


def history(timestamp, interval=(), cumulative=(), interval_buckets=None, cumulative_buckets=None):
    if interval_buckets is None:
        interval_buckets = [I64()] * len(interval)
    if cumulative_buckets is None:
        cumulative_buckets = [I64()] * len(cumulative)
    return L(I64(timestamp), L(*interval), L(*cumulative), L(*interval_buckets), L(*cumulative_buckets))


# ---- Snapshot ----------------------------------------------------------------

def test_every_result_get_reads_a_new_snapshot_and_the_old_one_is_gone(lw, emulator, analyser):
    emulator.journal(clear=True)
    first = snapshot_with(emulator, analyser, FULL)
    assert requests(emulator) == [(GET, L(ident(emulator, "LatencyTracker")))]
    assert isinstance(first, lw.LatencyDistributionResultSnapshot)
    emulator.reply(GET, record([(100, 7)]))
    second = analyser.ResultGet()
    assert commands(emulator) == [GET, GET]
    assert second.PacketCountGet() == 7
    with pytest.raises(ReferenceError):
        first.PacketCountGet()
    # A failed read keeps the snapshot held before.
    emulator.reply_error(GET, "TechnicalError", "down")
    with pytest.raises(lw.TechnicalError):
        analyser.ResultGet()
    assert second.PacketCountGet() == 7


def test_a_replaced_snapshot_in_a_results_list_is_refused(lw, root, emulator, analyser):
    first = snapshot_with(emulator, analyser, FULL)
    results = lw.AbstractRefreshableResultList()
    results.append(first)
    emulator.reply(GET, record(FULL))
    analyser.ResultGet()
    emulator.journal(clear=True)
    with pytest.raises(ReferenceError):
        root.ResultsRefresh(results)
    assert commands(emulator) == []
    with pytest.raises(ReferenceError):
        results.append(first)


@pytest.mark.parametrize("getter,cid,name", COUNTERS)
def test_every_counter_reads_its_id_and_an_absent_one_raises_or_reads_zero(lw, emulator, analyser, getter, cid,
                                                                           name):
    assert getattr(snapshot_with(emulator, analyser, FULL), getter)() == dict(FULL)[cid]
    absent = snapshot_with(emulator, analyser, [p for p in FULL if p[0] != cid])
    if cid in ZERO_IN_SNAPSHOT:
        assert getattr(absent, getter)() == 0
        return
    with pytest.raises(lw.DomainError) as info:
        getattr(absent, getter)()
    assert info.value.getInfo() == name


def test_without_the_three_zero_counters_the_description_shows_zero(emulator, analyser):
    snapshot = snapshot_with(emulator, analyser, [(100, 12)], times=2)
    lines = [line.strip() for line in snapshot.DescriptionGet().splitlines()[1:-1]]
    assert [line.split(":")[0] for line in lines] == [
        "ByteCount", "Framesize.Maximum", "Framesize.Minimum", "Jitter", "Latency.Average", "Latency.Maximum",
        "Latency.Minimum", "PacketCount", "PacketCount.AboveMaximum", "PacketCount.BelowMinimum",
        "PacketCount.Invalid", "PacketCount.Valid", "Range.Maximum", "Range.Minimum", "Refresh.Timestamp",
        "Timestamp", "Timestamp.First", "Timestamp.Last"]
    for line in ["PacketCount.AboveMaximum: 0", "PacketCount.BelowMinimum: 0", "PacketCount.Invalid: 0",
                 "PacketCount.Valid: 12", "Jitter: (unavailable)"]:
        assert line in lines
    assert snapshot.PacketCountValidGet() == 12


@pytest.mark.parametrize("packets,invalid,valid", [(10, 3, 7), (2, 5, -3), (-2 ** 63, 1, 2 ** 63 - 1)])
def test_the_valid_count_is_packets_minus_invalid_wrapping(emulator, analyser, packets, invalid, valid):
    assert snapshot_with(emulator, analyser, [(100, packets), (260, invalid)]).PacketCountValidGet() == valid


@pytest.mark.parametrize("cid,getter", [(150, "FramesizeMinimumGet"), (160, "FramesizeMaximumGet"),
                                        (250, "BucketCountGet")])
@pytest.mark.parametrize("value,narrowed", [(2 ** 32 + 5, 5), (2 ** 31, -2 ** 31), (2 ** 40 - 1, -1)])
def test_32_bit_counters_are_the_low_bits(emulator, analyser, cid, getter, value, narrowed):
    assert getattr(snapshot_with(emulator, analyser, [(cid, value)]), getter)() == narrowed


def test_resolution_and_interval_change_nothing(lw, emulator, analyser):
    with_them = snapshot_with(emulator, analyser, FULL, times=2).DescriptionGet()
    without = [p for p in FULL if p[0] not in (210, 290)]
    assert snapshot_with(emulator, analyser, without, times=2).DescriptionGet() == with_them
    assert not hasattr(lw.LatencyDistributionResultSnapshot, "IntervalDurationGet")


@pytest.mark.parametrize("buckets", [(), (0,), (5, 0, 2 ** 40, -1)])
def test_the_buckets_are_an_int64list_copy_as_they_came(lw, raw, emulator, analyser, buckets):
    snapshot = snapshot_with(emulator, analyser, FULL, buckets)
    got = raw.LatencyDistributionResultSnapshot_PacketCountBucketsGet(snapshot)
    assert isinstance(got, lw.Int64List) and list(got) == list(buckets)
    got.append(9)
    assert list(snapshot.PacketCountBucketsGet()) == list(buckets)
    assert snapshot.BucketCountGet() == 1000


@pytest.mark.parametrize("bad,error", [
    (L(I64(1), counters([(300 + n, n) for n in range(29)]), I64()), "exceeds capacity"),
    (L(I64(1), counters([(100, 1)])), "_M_range_check"),  # no bucket array
])
def test_a_malformed_reply_fails_the_refresh_and_keeps_the_old_values(emulator, analyser, bad, error):
    snapshot = snapshot_with(emulator, analyser, FULL)
    emulator.reply(GET, bad)
    with pytest.raises(RuntimeError, match=error):
        snapshot.Refresh()
    assert snapshot.PacketCountGet() == 1000 and list(snapshot.PacketCountBucketsGet()) == [1, 2, 3]


def test_unequal_arrays_are_refused_and_the_old_values_stay(emulator, analyser):
    snapshot = snapshot_with(emulator, analyser, FULL)
    emulator.result_script(GET, emulator.objects("LatencyTracker")[0]["id"], times=1,
                           counters={"ids": [100, 110, 120], "values": [4, 5]})
    with pytest.raises(RuntimeError, match="number of keys != number of values"):
        snapshot.Refresh()
    assert snapshot.PacketCountGet() == 1000


def test_result_clear_sends_the_reset_alone_and_keeps_the_results(emulator, analyser):
    snapshot = snapshot_with(emulator, analyser, FULL)
    emulator.reply(HISTORY, history(5, [cmap(c120=1)], [cmap(c120=1)], [I64(1)], [I64(1)]))
    results = analyser.ResultHistoryGet()
    emulator.journal(clear=True)
    analyser.ResultClear()
    assert requests(emulator) == [("Latency.Tracker.Reset", L(ident(emulator, "LatencyTracker")))]
    assert snapshot.PacketCountGet() == 1000 and snapshot.RefreshTimestampGet() == 77
    assert (results.CumulativeLengthGet(), results.IntervalLengthGet()) == (1, 1)


# ---- History -----------------------------------------------------------------

@pytest.fixture
def results(emulator, analyser):
    emulator.reply(HISTORY, history(50, [cmap(c120=10, c100=1)], [cmap(c120=10, c100=1), cmap(c120=20, c100=3)],
                                    [I64(1, 0)], [I64(1, 0), I64(2, 1)]))
    return analyser.ResultHistoryGet()


def test_the_history_pairs_each_map_with_its_bucket_list(lw, raw, emulator, results):
    cumulative = raw.LatencyDistributionResultHistory_CumulativeGet(results)
    assert isinstance(cumulative, tuple) and all(isinstance(s, lw.LatencyDistributionResultData) for s in cumulative)
    assert [list(s.PacketCountBucketsGet()) for s in cumulative] == [[1, 0], [2, 1]]
    assert [s.PacketCountGet() for s in cumulative] == [1, 3]
    assert "Snapshot.Type: Cumulative" in cumulative[0].DescriptionGet()
    assert "Snapshot.Type: Interval" in results.IntervalGet()[0].DescriptionGet()
    assert results.RefreshTimestampGet() == 50
    assert results.DescriptionGet().startswith("LatencyDistributionResultHistory")


def test_the_completed_samples_leave_out_the_newest(raw, emulator, results):
    assert [s.PacketCountGet() for s in raw.LatencyDistributionResultHistory_CumulativeCompletedGet(results)] == [1]
    assert raw.LatencyDistributionResultHistory_IntervalCompletedGet(results) == ()
    results.Clear()
    assert raw.LatencyDistributionResultHistory_CumulativeCompletedGet(results) == ()


def test_a_refresh_updates_the_newest_in_place_with_its_new_buckets(emulator, results):
    newest = results.CumulativeGet()[-1]
    emulator.reply(HISTORY, history(60, [], [cmap(c120=20, c100=4), cmap(c120=30, c100=5)], [],
                                    [I64(7), I64(8), I64(99)]))  # one list beyond the maps: ignored
    results.Refresh()
    assert [s.PacketCountGet() for s in results.CumulativeGet()] == [1, 4, 5]
    assert results.CumulativeGet()[1].this == newest.this
    assert list(newest.PacketCountBucketsGet()) == [7]


def test_a_missing_bucket_list_fails_at_its_map_after_the_ones_before(emulator, results):
    emulator.reply(HISTORY, history(61, [cmap(c120=40)], [cmap(c120=30), cmap(c120=40)], [I64(1)], [I64(3)]))
    with pytest.raises(RuntimeError, match=r"_M_range_check: __n \(which is 1\) >= this->size\(\) \(which is 1\)"):
        results.Refresh()
    assert results.RefreshTimestampGet() == 61
    assert [s.TimestampGet() for s in results.CumulativeGet()] == [10, 20, 30]
    assert results.IntervalLengthGet() == 1  # the interval pass never ran


def test_a_map_without_timestamp_raises_unless_its_list_is_empty(lw, emulator, analyser):
    emulator.reply(HISTORY, history(5, [], [cmap(c100=1)], [], [I64()]))
    results = analyser.ResultHistoryGet()
    [sample] = results.CumulativeGet()
    with pytest.raises(lw.DomainError):
        sample.TimestampGet()
    emulator.reply(HISTORY, history(6, [], [cmap(c120=5)], [], [I64()]))
    with pytest.raises(lw.DomainError) as info:
        results.Refresh()
    assert info.value.getInfo() == "Timestamp"
    results.Clear()
    emulator.reply(HISTORY, history(7, [], [cmap(c120=5), cmap(c100=2)], [], [I64(), I64()]))
    with pytest.raises(lw.DomainError) as info:
        results.Refresh()
    assert info.value.getInfo() == "Timestamp"
    assert results.CumulativeLengthGet() == 1 and results.RefreshTimestampGet() == 7


@pytest.mark.parametrize("getter,cid,name", COUNTERS + [("IntervalDurationGet", 290, "IntervalDuration")])
def test_a_sample_raises_for_every_absent_counter(lw, emulator, analyser, getter, cid, name):
    rest = [p for p in FULL if p[0] != cid] if cid != 120 else FULL
    emulator.reply(HISTORY, history(5, [], [counters(rest)], [], [I64(1)]))
    [sample] = analyser.ResultHistoryGet().CumulativeGet()
    if cid == 120:
        assert sample.TimestampGet() == 5000
        return
    with pytest.raises(lw.DomainError) as info:
        getattr(sample, getter)()
    assert info.value.getInfo() == name


def test_an_interval_set_empties_the_lists_and_old_samples_go_stale(lw, raw, emulator, results):
    samples = results.CumulativeGet()
    emulator.journal(clear=True)
    raw.LatencyDistributionResultHistory_SamplingIntervalDurationSet(results, 2000000)
    assert requests(emulator) == [("Latency.Tracker.SetIntervalDuration",
                                   L(ident(emulator, "LatencyTracker"), I64(2000000)))]
    assert results.CumulativeGet() == () and results.IntervalLengthGet() == 0
    with pytest.raises(ReferenceError):
        samples[0].PacketCountBucketsGet()
    assert results.SamplingIntervalDurationGet() == 2000000 and len(emulator.journal()) == 1
    with pytest.raises(lw.ConfigError):
        results.SamplingIntervalDurationSet(1)  # below the server's range


@pytest.mark.parametrize("call,error,text", [
    (lambda raw, h: raw.LatencyDistributionResultHistory_CumulativeGetByIndex(h, -1), OverflowError,
     "in method 'LatencyDistributionResultHistory_CumulativeGetByIndex', argument 2 of type 'std::size_t'"),
    (lambda raw, h: raw.LatencyDistributionResultHistory_IntervalGetByIndex(h, 1.0), TypeError,
     "in method 'LatencyDistributionResultHistory_IntervalGetByIndex', argument 2 of type 'std::size_t'"),
    (lambda raw, h: raw.LatencyDistributionResultHistory_CumulativeGetByTime(h, "1"), TypeError,
     "in method 'LatencyDistributionResultHistory_CumulativeGetByTime', argument 2 of type 'std::int64_t'"),
    (lambda raw, h: raw.LatencyDistributionResultHistory_SamplingBufferLengthSet(h, -2 ** 63 - 1), OverflowError,
     "in method 'LatencyDistributionResultHistory_SamplingBufferLengthSet', argument 2 of type 'int64_t'"),
    (lambda raw, h: raw.LatencyDistributionResultHistory_CumulativeCompletedGet(h.CumulativeGet()[0]), TypeError,
     "in method 'LatencyDistributionResultHistory_CumulativeCompletedGet', argument 1 of type "
     "'API::LatencyDistributionResultHistory const *'"),
])
def test_the_history_functions_check_their_arguments(raw, results, call, error, text):
    with pytest.raises(error) as info:
        call(raw, results)
    assert str(info.value) == text


def test_the_history_functions_are_the_eighteen(raw):
    ops = ["SamplingIntervalDurationGet", "SamplingIntervalDurationSet", "SamplingBufferLengthGet",
           "SamplingBufferLengthSet", "CumulativeGet", "CumulativeGetByIndex", "CumulativeGetByTime",
           "CumulativeLatestGet", "CumulativeLengthGet", "IntervalGet", "IntervalGetByIndex", "IntervalGetByTime",
           "IntervalLatestGet", "IntervalLengthGet", "RefreshTimestampGet", "Clear", "CumulativeCompletedGet",
           "IntervalCompletedGet"]
    own = sorted(n.split("_", 1)[1] for n in dir(raw) if n.startswith("LatencyDistributionResultHistory_")
                 and "swig" not in n)
    assert own == sorted(ops)
    assert all(not (getattr(raw, "LatencyDistributionResultHistory_" + op).__doc__ or "").strip() for op in ops)
    for none in ["LatencyDistributionResultHistory_CumulativeGet", "LatencyDistributionResultData_JitterGet",
                 "LatencyDistributionResultSnapshot_JitterGet"]:
        with pytest.raises(TypeError) as info:
            getattr(raw, none)(None)
        assert str(info.value).startswith("in method '%s', argument 1 of type 'API::" % none)


def test_lookups_past_the_lists_raise_config_error(lw, results):
    for call in [lambda: results.CumulativeGetByIndex(2), lambda: results.IntervalGetByTime(11)]:
        with pytest.raises(lw.ConfigError):
            call()
    assert results.IntervalLatestGet().PacketCountGet() == 1


# ---- Batched refresh ------------------------------------------------------------

def analysers_on(root, emulator, n=3):
    port = root.ServerAdd("127.0.0.1", emulator.port).PortCreate("trunk-1-2")
    return [port.RxLatencyDistributionAdd() for _ in range(n)]


def refresh_all(lw, root, objects):
    results = lw.AbstractRefreshableResultList()
    for o in objects:
        results.append(o)
    root.ResultsRefresh(results)


@pytest.mark.parametrize("batch", [True, False])
def test_a_batched_refresh_with_and_without_batch(lw, root, emulator, batch):
    if not batch:
        emulator.drop_commands(GET + "/Batch")
    analysers = analysers_on(root, emulator)
    emulator.reply(GET, record(FULL), times=3)
    snapshots = [a.ResultGet() for a in analysers]
    ids = [o["id"] for o in emulator.objects("LatencyTracker")]
    emulator.reply(GET + "/Batch", L(*[record([(100, n)], [n] * n, 10 + n) for n in range(3)]))
    emulator.journal(clear=True)
    refresh_all(lw, root, snapshots)
    if batch:
        assert requests(emulator) == [(GET + "/Batch", L(I64(*ids)))]
        assert [list(s.PacketCountBucketsGet()) for s in snapshots] == [[], [1], [2, 2]]
    else:
        assert commands(emulator) == [GET] * 3


def test_a_batched_server_error_updates_nothing(lw, root, emulator):
    analysers = analysers_on(root, emulator, 2)
    snapshots = [a.ResultGet() for a in analysers]
    emulator.reply_error(GET + "/Batch", "TechnicalError", "down")
    stamps = [s.RefreshTimestampGet() for s in snapshots]
    with pytest.raises(lw.TechnicalError):
        refresh_all(lw, root, snapshots)
    assert [s.RefreshTimestampGet() for s in snapshots] == stamps


def test_a_batch_of_histories_reads_every_buffer(lw, root, emulator):
    histories = [a.ResultHistoryGet() for a in analysers_on(root, emulator, 2)]
    emulator.journal(clear=True)
    refresh_all(lw, root, histories)
    assert commands(emulator) == [HISTORY + "/Batch"]
    assert all(h.CumulativeLengthGet() == 1 for h in histories)


# ---- A run on the receive model ---------------------------------------------

FRAMES = 40


@pytest.mark.parametrize("latency,low,high", [(10000, 0, 1000000000), (500, 1000, 2000000), (3000000, 0, 2000000),
                                              (15000, 10000, 20000)])
def test_a_run_reports_the_models_counts_and_buckets(emulator, server, port, latency, low, high):
    sender = server.PortCreate("trunk-1-1")
    stream = tagged_stream(sender, FRAMES)
    analyser = port.RxLatencyDistributionAdd()
    analyser.FrameTagSet(stream.FrameGet()[0].FrameTagTimeGet())
    analyser.RangeSet(low, high)
    emulator.rx_config(latency=latency, bucket_count=100)
    emulator.advance(ns=0)
    results = analyser.ResultHistoryGet()
    stream.Start()
    emulator.advance(seconds=2)
    snapshot = analyser.ResultGet()
    results.Refresh()
    [model] = emulator.receive()["analysers"]
    counts = model["counters"]
    got = {"PacketCount": snapshot.PacketCountGet(), "PacketCountInvalid": snapshot.PacketCountInvalidGet(),
           "PacketCountBelowMinimum": snapshot.PacketCountBelowMinimumGet(),
           "PacketCountAboveMaximum": snapshot.PacketCountAboveMaximumGet(),
           "RangeMinimum": snapshot.RangeMinimumGet(), "RangeMaximum": snapshot.RangeMaximumGet(),
           "BucketWidth": snapshot.BucketWidthGet(), "BucketCount": snapshot.BucketCountGet()}
    assert got == {k: counts[k] for k in got}
    assert list(snapshot.PacketCountBucketsGet()) == model["buckets"]
    assert sum(model["buckets"]) + got["PacketCountBelowMinimum"] + got["PacketCountAboveMaximum"] == FRAMES
    assert snapshot.LatencyAverageGet() == latency and snapshot.JitterGet() == 0
    newest = results.CumulativeGet()[-1]
    assert list(newest.PacketCountBucketsGet()) == model["buckets"]
    intervals = results.IntervalGet()
    assert sum(s.PacketCountGet() for s in intervals) == FRAMES
    assert [sum(b) for b in zip(*[s.PacketCountBucketsGet() for s in intervals])] == model["buckets"]
    assert newest.IntervalDurationGet() == 1000000000


# ---- Scripted records of the emulated server's own handler ---------------------

@pytest.mark.parametrize("edit,check", [
    ({"counters": {"omit": [260, 270, 280, 290]}},
     lambda s: (s.PacketCountInvalidGet(), s.PacketCountBelowMinimumGet(), s.PacketCountAboveMaximumGet()) == (0, 0, 0)),
    ({"counters": {"set": [[250, 2 ** 32 + 7], [160, -2 ** 40]]}},
     lambda s: (s.BucketCountGet(), s.FramesizeMaximumGet()) == (7, 0)),
    ({"buckets": {"values": [3, 2 ** 40]}}, lambda s: list(s.PacketCountBucketsGet()) == [3, 2 ** 40]),
])
def test_scripted_snapshot_records_of_the_handler(emulator, analyser, edit, check):
    emulator.result_script(GET, emulator.objects("LatencyTracker")[0]["id"], times=1, **edit)
    assert check(analyser.ResultGet())


def test_scripted_history_records_without_bucket_lists_fail_the_merge(lw, emulator, analyser):
    tracker = emulator.objects("LatencyTracker")[0]["id"]
    emulator.result_script(HISTORY, tracker, times=1, cumulative_buckets={"lists": []})
    with pytest.raises(RuntimeError, match=r"_M_range_check: __n \(which is 0\) >= this->size\(\) \(which is 0\)"):
        analyser.ResultHistoryGet()
    emulator.result_script(HISTORY, tracker, times=1, interval={"omit": [120]})
    results = analyser.ResultHistoryGet()  # into empty lists: taken as they came
    assert results.IntervalLengthGet() == 1 and len(results.CumulativeGet()[0].PacketCountBucketsGet()) == 1000
    emulator.result_script(HISTORY, tracker, times=1, interval={"omit": [120]})
    with pytest.raises(lw.DomainError):
        results.Refresh()


def test_the_handlers_sampling_follows_the_clock_and_the_reset(emulator, analyser):
    emulator.advance(ns=0)
    results = analyser.ResultHistoryGet()
    emulator.advance(seconds=2)
    results.Refresh()
    assert results.CumulativeLengthGet() == 3
    assert results.SamplingIntervalDurationGet() == 1000000000
    assert all(s.IntervalDurationGet() == 1000000000 for s in results.IntervalGet())
    analyser.ResultClear()
    emulator.advance(seconds=1)
    results.Refresh()
    assert results.CumulativeLengthGet() == 4 and results.CumulativeGet()[-1].PacketCountGet() == 0

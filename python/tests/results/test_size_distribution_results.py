"""The size-distribution trigger's result snapshot against the emulated
server: the counters and the packets per frame size as reported (a size
not reported counts 0), the result clear (server first), the batched
refresh, the overloaded PacketCountGet from Python, and a run whose counts
match the receive model."""

import pytest
from lwemu.codec import I32, I64, L
from rxrun import MS, SIZE, names, object_id, result_list, sender, start, stream  # noqa: F401  (fixtures)

AREA = "SizeDistribution."
GET = AREA + "GetCounters"


@pytest.fixture
def trigger(port):
    return port.RxTriggerSizeDistributionAdd()


def trigger_id(emulator):
    return object_id(emulator, "SizeDistribution")


def test_a_run_counts_what_the_receive_model_counted(emulator, trigger, stream):
    stream.FrameGet()[0].ModifierSizeGrowingSet()  # 60, 61, ... bytes
    start(emulator, stream)
    emulator.advance(ns=30 * MS)
    snapshot = trigger.ResultGet()
    [entry] = [a for a in emulator.receive()["analysers"] if a["class"] == "SizeDistribution"]
    assert snapshot.PacketCountGet() == entry["counters"]["PacketCount"] == 30
    assert entry["sizes"] == {str(size): 1 for size in range(60, 90)}
    assert [snapshot.PacketCountGet(size) for size in range(59, 91)] == [0] + [1] * 30 + [0]
    assert [snapshot.FramesizeMinimumGet(), snapshot.FramesizeMaximumGet()] == [60, 89]
    assert (snapshot.PacketCountBelowMinimumGet(), snapshot.PacketCountAboveMaximumGet()) == (0, 0)
    assert snapshot.TimestampGet() == snapshot.RefreshTimestampGet()


def test_sizes_outside_the_tracked_range_count_below_and_above(emulator, trigger, stream):
    emulator.rx_config(size_range=[61, 62])
    stream.FrameGet()[0].ModifierSizeGrowingSet()  # 60 to 64
    start(emulator, stream)
    emulator.advance(ns=5 * MS)
    snapshot = trigger.ResultGet()
    assert (snapshot.PacketCountBelowMinimumGet(), snapshot.PacketCountAboveMaximumGet()) == (1, 2)
    assert [snapshot.PacketCountGet(s) for s in range(60, 65)] == [0, 1, 1, 0, 0]


@pytest.mark.parametrize("edit,getter,expected", [
    ({"counters": {"omit": [170]}}, "PacketCountBelowMinimumGet", "PacketCountBelowMinimum"),
    ({"counters": {"omit": [180]}}, "PacketCountAboveMaximumGet", "PacketCountAboveMaximum"),
    ({"counters": {"omit": [130]}}, "TimestampFirstGet", "TimestampFirst"),
    ({"counters": {"set": [[160, 2 ** 32 + 64]]}}, "FramesizeMaximumGet", 64),
    ({"counters": {"set": [[100, 2 ** 33]]}}, "PacketCountGet", 2 ** 33),
    ({"sizes": {"pairs": [[64, 3], [64, 5]]}}, ("PacketCountGet", 64), 5),  # a size twice: the later count
    ({"sizes": {"pairs": [[64, 2 ** 40]]}}, ("PacketCountGet", 64), 2 ** 40),
    ({"sizes": {"pairs": []}}, ("PacketCountGet", SIZE), 0),
])
def test_counters_and_sizes_as_the_server_reported_them(lw, emulator, trigger, stream, edit, getter, expected):
    start(emulator, stream)
    emulator.advance(ns=3 * MS)
    emulator.result_script(GET, trigger_id(emulator), **edit)
    snapshot = trigger.ResultGet()
    name, args = (getter, ()) if isinstance(getter, str) else (getter[0], getter[1:])
    if isinstance(expected, str):
        with pytest.raises(lw.DomainError) as info:
            getattr(snapshot, name)(*args)
        assert info.value.getInfo() == expected
        assert "(unavailable)" in snapshot.DescriptionGet()
    else:
        assert getattr(snapshot, name)(*args) == expected


def test_a_later_refresh_replaces_the_sizes_whole(emulator, trigger):
    emulator.result_script(GET, trigger_id(emulator), times=1, sizes={"pairs": [[64, 1], [65, 2]]})
    emulator.result_script(GET, trigger_id(emulator), times=1, sizes={"pairs": [[65, 7]]})
    snapshot = trigger.ResultGet()
    assert (snapshot.PacketCountGet(64), snapshot.PacketCountGet(65)) == (1, 2)
    snapshot.Refresh()
    assert (snapshot.PacketCountGet(64), snapshot.PacketCountGet(65)) == (0, 7)


@pytest.mark.parametrize("edit,text", [
    ({"counters": {"append": [[200 + n, n] for n in range(14)]}},  # 4 + 14 = 18
     "StaticVector::assign: given range exceeds capacity."),
    ({"sizes": {"ids": [64, 65], "values": [1]}},
     "Deserialization failed for std::map: number of keys != number of values."),
])
def test_a_malformed_reply_leaves_the_snapshot_as_it_was(emulator, trigger, edit, text):
    emulator.result_script(GET, trigger_id(emulator), times=1, sizes={"pairs": [[64, 9]]})
    snapshot = trigger.ResultGet()
    emulator.result_script(GET, trigger_id(emulator), **edit)
    with pytest.raises(RuntimeError) as info:
        snapshot.Refresh()
    assert text in str(info.value)
    assert snapshot.PacketCountGet(64) == 9 and snapshot.PacketCountGet() == 0


def test_result_clear_asks_the_server_first_and_clears_locally_only_when_it_accepted(lw, emulator, trigger):
    emulator.result_script(GET, trigger_id(emulator), sizes={"pairs": [[64, 9]]})
    snapshot = trigger.ResultGet()
    emulator.reply_error(AREA + "ClearCounters", "TechnicalError", "refused")
    with pytest.raises(lw.TechnicalError):
        trigger.ResultClear()
    assert snapshot.PacketCountGet(64) == 9 and snapshot.RefreshTimestampGet() != 0
    emulator.journal(clear=True)
    trigger.ResultClear()
    assert names(emulator, AREA) == [AREA + "ClearCounters"]
    assert snapshot.PacketCountGet(64) == 0 and snapshot.RefreshTimestampGet() == 0
    with pytest.raises(lw.DomainError) as info:
        snapshot.PacketCountGet()
    assert info.value.getInfo() == "PacketCount"
    assert "PacketCount: " in snapshot.DescriptionGet()  # the description refreshes first
    assert snapshot.PacketCountGet(64) == 9


def test_a_filter_clears_nothing(emulator, trigger):
    snapshot = trigger.ResultGet()
    stamp = snapshot.RefreshTimestampGet()
    emulator.journal(clear=True)
    trigger.FilterSet("udp")
    assert snapshot.RefreshTimestampGet() == stamp
    assert names(emulator, AREA) == [AREA + "SetFilter"]


@pytest.mark.parametrize("batched", [True, False])
def test_a_batched_refresh_of_two_snapshots(lw, root, emulator, batched):
    if not batched:
        emulator.drop_commands(GET + "/Batch")
    port = root.ServerAdd("127.0.0.1", emulator.port).PortCreate("trunk-1-2")
    snapshots = [port.RxTriggerSizeDistributionAdd().ResultGet() for _ in range(2)]
    ids = [o["id"] for o in emulator.objects("SizeDistribution")]
    emulator.result_script(GET, ids[1], sizes={"pairs": [[100, 1]]})
    emulator.journal(clear=True)
    root.ResultsRefresh(result_list(lw, [snapshots[1], snapshots[0]]))
    if batched:
        assert [(e.command, e.args) for e in emulator.journal()] == [(GET + "/Batch", L(I64(ids[1], ids[0])))]
    else:
        assert names(emulator, AREA) == [GET, GET]
    assert [s.PacketCountGet(100) for s in snapshots] == [0, 1]


def test_the_getter_reads_once(lw, emulator, trigger):
    emulator.journal(clear=True)
    snapshot = trigger.ResultGet()
    assert trigger.ResultGet().this == snapshot.this
    assert names(emulator, AREA) == [GET]
    assert isinstance(snapshot, lw.TriggerSizeDistributionResultSnapshot)
    assert "TriggerSizeDistributionResult" in trigger.DescriptionGet()


OVERLOAD = ("Wrong number or type of arguments for overloaded function "
            "'TriggerSizeDistributionResultSnapshot_PacketCountGet'.\n"
            "  Possible C/C++ prototypes are:\n"
            "    API::TriggerSizeDistributionResultSnapshot::PacketCountGet() const\n"
            "    API::TriggerSizeDistributionResultSnapshot::PacketCountGet(int32_t) const\n")


@pytest.mark.parametrize("args,text", [
    (("snapshot", 2 ** 31), OVERLOAD),
    (("snapshot", "64"), OVERLOAD),
    (("snapshot", 1.5), OVERLOAD),
    ((), OVERLOAD),
    # None is no snapshot: refused as every object argument of the module is.
    ((None,), "in method 'TriggerSizeDistributionResultSnapshot_PacketCountGet', argument 1 of type "
              "'API::TriggerSizeDistributionResultSnapshot const *'"),
    (("snapshot", 1, 2), "TriggerSizeDistributionResultSnapshot_PacketCountGet expected at most 2 arguments, "
                         "got 3\nAdditional information:\n" + OVERLOAD),
])
def test_packet_count_get_overload_texts(raw, trigger, args, text):
    snapshot = trigger.ResultGet()
    with pytest.raises(TypeError) as info:
        raw.TriggerSizeDistributionResultSnapshot_PacketCountGet(*[snapshot if a == "snapshot" else a for a in args])
    assert str(info.value) == text


def test_packet_count_get_from_python_with_and_without_a_size(raw, emulator, trigger):
    emulator.result_script(GET, trigger_id(emulator), counters={"set": [[100, 12]]}, sizes={"pairs": [[64, 9]]})
    snapshot = trigger.ResultGet()
    assert raw.TriggerSizeDistributionResultSnapshot_PacketCountGet(snapshot) == 12
    assert raw.TriggerSizeDistributionResultSnapshot_PacketCountGet(snapshot, 64) == 9
    assert raw.TriggerSizeDistributionResultSnapshot_PacketCountGet(snapshot, -2 ** 31) == 0

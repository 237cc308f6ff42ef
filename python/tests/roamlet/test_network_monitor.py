"""Network-information monitors: their identifiers on the relay, the
history's merge of samples on the relay's clock, the sampling interval,
batched refreshes, and handles of removed monitors and samples."""

import pytest

from lwemu import codec
from lwemu.codec import I32, I64, L, Node, STR

SECOND = 10 ** 9
HISTORY = "MobileDevice.NetworkInfoMonitorHistoryGet"


def wifi(name, ssid="lab", rssi=-55):
    return {"type": 300, "name": name, "display": name, "mac": "m-" + name, "ipv4": [], "ll": [], "global": [],
            "ints": {"100": rssi}, "texts": {"100": ssid, "101": "b-" + name}}


@pytest.fixture
def device(relay, relay_emulator):
    relay_emulator.reset(devices=[{"id": "d", "interfaces": [wifi("wlan0")]}, {"id": "e"}])
    relay_emulator.advance(ns=0)
    return relay.DeviceGet("d").DeviceInfoGet()


def ident(request, index=0):
    return codec.read_id(request.args.items[index] if request.args.kind == codec.LIST else request.args)


def monitor_ids(relay_emulator):
    return [o["id"] for o in relay_emulator.objects("NetworkInfoMonitor")]


def test_monitors_have_identifiers_of_their_own(lw, relay, relay_emulator, device):
    [handle] = [o["id"] for o in relay_emulator.objects("MobileDevice")]
    relay_emulator.journal(clear=True)
    first, second = device.NetworkInfoMonitorAdd(), device.NetworkInfoMonitorAdd()
    creates = relay_emulator.journal("MobileDevice.NetworkInfoMonitorCreate")
    assert [ident(c) for c in creates] == [handle, handle]
    ids = monitor_ids(relay_emulator)
    assert len(set(ids)) == 2 and handle not in ids
    # A new monitor and its history send nothing more.
    assert len(relay_emulator.journal()) == 2
    assert first.ResultHistoryGet().this == first.ResultHistoryGet().this
    assert first.ResultHistoryGet().this != second.ResultHistoryGet().this
    assert [m.this for m in device.NetworkInfoMonitorGet()] == [first.this, second.this]

    # Another device's monitor is not this one's to remove.
    other = relay.DeviceGet("e").DeviceInfoGet()
    foreign = other.NetworkInfoMonitorAdd()
    relay_emulator.journal(clear=True)
    device.NetworkInfoMonitorRemove(foreign)
    history = first.ResultHistoryGet()
    device.NetworkInfoMonitorRemove(first)
    [destroy] = relay_emulator.wait_requests(1, "MobileDevice.NetworkInfoMonitorDestroy")
    assert ident(destroy) == ids[0]
    assert [m.this for m in device.NetworkInfoMonitorGet()] == [second.this]
    assert len(other.NetworkInfoMonitorGet()) == 1
    for stale in (lambda: first.ResultHistoryGet(), lambda: history.IntervalLengthGet()):
        with pytest.raises(ReferenceError):
            stale()
    with pytest.raises(ValueError) as none:
        device.NetworkInfoMonitorRemove(None)
    assert str(none.value) == ("invalid null reference in method 'DeviceInfo_NetworkInfoMonitorRemove', "
                               "argument 2 of type 'API::NetworkInfoMonitor &'")


def test_a_failed_create_adds_nothing_and_a_lost_relay_removes_quietly(lw, relay_emulator, device):
    relay_emulator.reply_error("MobileDevice.NetworkInfoMonitorCreate", "SystemError", "no")
    with pytest.raises(lw.ConfigError):
        device.NetworkInfoMonitorAdd()
    assert len(device.NetworkInfoMonitorGet()) == 0
    assert relay_emulator.journal("MobileDevice.NetworkInfoMonitorDestroy") == []
    monitor = device.NetworkInfoMonitorAdd()
    relay_emulator.close_on("MobileDevice.NetworkInfoMonitorDestroy")
    device.NetworkInfoMonitorRemove(monitor)
    assert len(device.NetworkInfoMonitorGet()) == 0


def test_a_new_history_is_empty(lw, relay_emulator, device):
    history = device.NetworkInfoMonitorAdd().ResultHistoryGet()
    assert (history.RefreshTimestampGet(), history.IntervalLengthGet(), history.IntervalGet()) == (0, 0, ())
    for empty in (history.IntervalLatestGet, lambda: history.IntervalGetByIndex(0),
                  lambda: history.IntervalGetByTime(0)):
        with pytest.raises(lw.ConfigError):
            empty()
    with pytest.raises(OverflowError):
        history.IntervalGetByIndex(2 ** 32)  # never wraps to 0


def test_samples_on_the_clock_are_updated_in_place(relay_emulator, device):
    history = device.NetworkInfoMonitorAdd().ResultHistoryGet()
    relay_emulator.advance(seconds=2.5)
    history.Refresh()
    samples = history.IntervalGet()
    stamps = [s.TimestampGet() for s in samples]
    assert [b - a for a, b in zip(stamps, stamps[1:])] == [SECOND, SECOND]
    assert [s.IntervalDurationGet() for s in samples] == [SECOND] * 3
    assert history.IntervalLatestGet().this == samples[1].this  # the newest is still running
    assert history.IntervalGetByTime(stamps[2]).this == samples[2].this
    with pytest.raises(Exception):
        history.IntervalGetByTime(stamps[2] + 1)
    [wlan0] = samples[2].InterfaceGet()
    assert wlan0.WiFiRssiGet() == -55

    # The running interval closes: the next read sends it again, then a new one.
    relay_emulator.set_device("d", interfaces=[wifi("rmnet0", ssid=""), wifi("wlan0", rssi=-70)])
    relay_emulator.advance(seconds=1)
    history.Refresh()
    assert history.IntervalLengthGet() == 4
    assert history.IntervalGetByIndex(2).this == samples[2].this
    assert [i.NameGet() for i in samples[2].InterfaceGet()] == ["wlan0", "rmnet0"]
    assert samples[2].InterfaceGet()[0].this == wlan0.this and wlan0.WiFiRssiGet() == -70
    assert history.RefreshTimestampGet() > stamps[2]


def sample(timestamp, *interfaces):
    network = L(L(I32(), I64()), L(I32(), Node(codec.STRING, [])), L(*interfaces))
    return L(I64(timestamp), I64(SECOND), network)


def interface(name, rssi, texts=((100, "lab"), (101, "b"))):
    return L(I32(300), STR(name), STR(name), STR(""), Node(codec.STRING, []), Node(codec.STRING, []),
             Node(codec.STRING, []), L(I32(100), I64(rssi)),
             L(Node(codec.INT32, [k for k, _ in texts]), Node(codec.STRING, [v for _, v in texts])))


@pytest.mark.parametrize("replies,stamps,same_as_first", [
    # Only the newest sample held is compared with the reply's.
    ([[5, 6], [6, 7]], [5, 6, 7], None),
    ([[5, 6], [5]], [5, 6, 5], None),          # an older equal one is appended
    ([[5, 6], [4]], [5, 6, 4], None),          # disorder is kept as it comes
    ([[5], [5, 5]], [5], 0),                   # one object, updated twice
    ([[], [3]], [3], None),
])
def test_the_merge_rule(relay_emulator, device, replies, stamps, same_as_first):
    history = device.NetworkInfoMonitorAdd().ResultHistoryGet()
    [monitor] = monitor_ids(relay_emulator)
    first = None
    for n, reply in enumerate(replies):
        relay_emulator.result_script(HISTORY, monitor, times=1,
                                     tree=L(I64(100 + n), L(*(sample(t, interface("w", -t)) for t in reply))))
        history.Refresh()
        if n == 0 and reply:
            first = history.IntervalGetByIndex(0)
    assert [s.TimestampGet() for s in history.IntervalGet()] == stamps
    assert history.RefreshTimestampGet() == 100 + len(replies) - 1
    if same_as_first is not None:
        assert history.IntervalGet()[same_as_first].this == first.this
    assert history.IntervalGetByTime(stamps[0]).this == history.IntervalGet()[0].this


def test_a_sample_without_its_wifi_texts_stops_the_merge_there(relay_emulator, device):
    history = device.NetworkInfoMonitorAdd().ResultHistoryGet()
    [monitor] = monitor_ids(relay_emulator)
    relay_emulator.result_script(HISTORY, monitor, times=1, tree=L(I64(9), L(
        sample(1, interface("w", -1)), sample(2, interface("w", -2, texts=((100, "lab"),))), sample(3))))
    with pytest.raises(RuntimeError) as error:
        history.Refresh()
    assert str(error.value) == "std::out_of_range: map::at"
    assert history.RefreshTimestampGet() == 9
    assert [s.TimestampGet() for s in history.IntervalGet()] == [1]


def test_the_sampling_interval_is_asked_once_and_a_set_empties(lw, relay_emulator, device):
    history = device.NetworkInfoMonitorAdd().ResultHistoryGet()
    relay_emulator.advance(seconds=2)
    history.Refresh()
    old = history.IntervalGet()
    relay_emulator.journal(clear=True)
    assert "Sampling.IntervalDuration" in history.DescriptionGet()
    assert history.SamplingIntervalDurationGet() == SECOND
    assert len(relay_emulator.journal("MobileDevice.NetworkInfoMonitorIntervalDurationGet")) == 1

    with pytest.raises(lw.ConfigError):
        history.SamplingIntervalDurationSet(10)  # refused: nothing changes
    assert history.IntervalLengthGet() == 3 and history.SamplingIntervalDurationGet() == SECOND
    history.SamplingIntervalDurationSet(SECOND // 2)
    [sent] = relay_emulator.journal("MobileDevice.NetworkInfoMonitorIntervalDurationSet")[-1:]
    assert sent.args.items[1] == I64(SECOND // 2)
    assert history.SamplingIntervalDurationGet() == SECOND // 2 and history.IntervalLengthGet() == 0
    assert len(relay_emulator.journal("MobileDevice.NetworkInfoMonitorIntervalDurationGet")) == 1
    with pytest.raises(ReferenceError):
        old[0].TimestampGet()

    # Clear is local: the next read brings the relay's samples as new objects.
    relay_emulator.advance(seconds=1)
    history.Refresh()
    kept = history.IntervalGet()
    history.Clear()
    assert history.IntervalLengthGet() == 0
    with pytest.raises(ReferenceError):
        kept[0].InterfaceGet()


def test_batched_refreshes(lw, root, relay, relay_emulator, device):
    histories = [device.NetworkInfoMonitorAdd().ResultHistoryGet() for _ in range(2)]
    ids = monitor_ids(relay_emulator)
    relay_emulator.advance(seconds=1)
    relay_emulator.journal(clear=True)
    relay.ResultsRefreshAll()
    [batch] = relay_emulator.journal(HISTORY + "/Batch")
    assert [codec.read_id(Node(batch.args.items[0].kind, [i])) for i in batch.args.items[0]] == ids
    assert [h.IntervalLengthGet() for h in histories] == [2, 2]

    # A short reply: the first history merges, the second stays, and it raises.
    relay_emulator.advance(seconds=1)
    relay_emulator.read_script(HISTORY + "/Batch", drop=1)
    with pytest.raises(RuntimeError) as short:
        relay.ResultsRefreshAll()
    assert str(short.value) == "std::out_of_range: Batch reply: 1 records for 2 results."
    assert [h.IntervalLengthGet() for h in histories] == [3, 2]
    relay_emulator.read_script(HISTORY + "/Batch", extra=1)
    with pytest.raises(RuntimeError) as long:
        relay.ResultsRefreshAll()
    assert str(long.value).startswith("std::out_of_range")
    assert [h.IntervalLengthGet() for h in histories] == [3, 3]

    # Without the batched form: one read per history, in order.
    relay_emulator.drop_commands(HISTORY + "/Batch")
    other = root.RendoraAdd("127.0.0.1", relay_emulator.port)
    mine = other.DeviceGet("d").DeviceInfoGet().NetworkInfoMonitorAdd().ResultHistoryGet()
    relay_emulator.journal(clear=True)
    other.ResultsRefreshAll()
    assert [r.command for r in relay_emulator.journal() if "Monitor" in r.command] == [HISTORY]
    assert mine.IntervalLengthGet() == 1


def test_descriptions(relay_emulator, device):
    monitor = device.NetworkInfoMonitorAdd()
    history = monitor.ResultHistoryGet()
    relay_emulator.advance(seconds=1)
    monitor.Refresh()  # reaches the history
    assert history.IntervalLengthGet() == 2
    text = history.DescriptionGet()
    assert "Refresh.Timestamp" in text and "NetworkInfoMonitorResultData" not in text
    sample = history.IntervalGetByIndex(0)
    described = sample.DescriptionGet()
    assert "Interval" in described and "Number of interfaces" in described
    assert "wlan0" in described

"""A Roamlet's receive analysers: the filter fields shared by the three
(read order, values kept, answers and arguments below 1), the relay-held
tag settings of the two latency analysers, each one's results, and a
scenario over two Roamlets whose counts and latency match the relay's
model."""

import pytest

from lwemu import codec
from lwemu.codec import I32, I64, L, STR

INVALID = "Quandrel::Communication::InvalidConfig: InvalidConfig"
SECOND = 10 ** 9

# (Roamlet family, command area, commands sent by a creation)
KINDS = [
    ("RxTriggerBasic", "Trigger", ["Trigger.CreateBasic"]),
    ("RxLatencyBasic", "Latency.Basic", ["Latency.Basic.Create"]),
    ("RxLatencyDistribution", "Latency.Tracker", ["Latency.Tracker.Create", "Latency.Tracker.GetRange"]),
]


@pytest.fixture
def roamlet(relay, relay_emulator):
    relay_emulator.advance(ns=0)
    return relay.DeviceGet("em-phone-2")


def commands(relay_emulator):
    return [r.command for r in relay_emulator.journal()]


@pytest.fixture(params=KINDS, ids=lambda k: k[0])
def made(request, roamlet, relay_emulator):
    family, area, creation = request.param
    relay_emulator.journal(clear=True)
    analyser = getattr(roamlet, family + "Add")()
    assert commands(relay_emulator) == creation
    relay_emulator.journal(clear=True)
    return analyser, area


def test_the_filter_is_read_in_order_and_kept(made, relay_emulator):
    analyser, area = made
    relay_emulator.reply(area + ".GetFilterSourceAddress", STR(""), times=1)
    assert analyser.FilterGet() == " ip src  && udp src 1 && udp dst 1"
    assert commands(relay_emulator) == [area + ".GetFilterSourceAddress", area + ".GetFilterSourceUdpPort",
                                        area + ".GetFilterDestinationUdpPort"]
    relay_emulator.journal(clear=True)
    # The empty address was no answer: only it is asked again.
    assert analyser.FilterGet() == " ip src 0.0.0.0 && udp src 1 && udp dst 1"
    assert commands(relay_emulator) == [area + ".GetFilterSourceAddress"]
    relay_emulator.journal(clear=True)
    analyser.FilterSet("anything at all")
    analyser.FilterSet("")
    analyser.FilterGet()
    assert relay_emulator.journal() == []

    analyser.FilterSourceAddressSet("10.8.1.2")
    analyser.FilterUdpSourcePortSet(4096)
    analyser.FilterUdpDestinationPortSet(70000)  # no upper bound here
    relay_emulator.journal(clear=True)
    assert analyser.FilterGet() == " ip src 10.8.1.2 && udp src 4096 && udp dst 70000"
    assert relay_emulator.journal() == []


def test_values_below_one_are_refused_unsent_and_unkept(made, relay_emulator):
    analyser, area = made
    for setter, value in (("FilterUdpSourcePortSet", 0), ("FilterUdpDestinationPortSet", -5), ("DurationSet", 0)):
        with pytest.raises(RuntimeError) as refused:
            getattr(analyser, setter)(value)
        assert str(refused.value) == INVALID
    assert relay_emulator.journal() == []
    # An answer below 1 is refused too, and asked again next time.
    relay_emulator.reply(area + ".GetFilterSourceUdpPort", I32(0), times=1)
    relay_emulator.reply(area + ".GetDuration", I64(0), times=1)
    for getter in ("FilterUdpSourcePortGet", "DurationGet"):
        with pytest.raises(RuntimeError) as refused:
            getattr(analyser, getter)()
        assert str(refused.value) == INVALID
    assert (analyser.FilterUdpSourcePortGet(), analyser.DurationGet()) == (1, 10 * SECOND)
    assert len(relay_emulator.journal(area + ".GetDuration")) == 2
    analyser.DurationSet(1)
    assert analyser.DurationGet() == 1 and len(relay_emulator.journal(area + ".GetDuration")) == 2


def test_a_refused_set_keeps_the_value(lw, made, relay_emulator):
    analyser, area = made
    analyser.FilterUdpSourcePortSet(5)
    relay_emulator.reply_error(area + ".SetFilterSourceUdpPort", "InvalidConfig", "no", times=1)
    with pytest.raises(lw.ConfigError):
        analyser.FilterUdpSourcePortSet(6)
    relay_emulator.journal(clear=True)
    assert analyser.FilterUdpSourcePortGet() == 5 and relay_emulator.journal() == []


def test_the_description_reads_in_name_order(made, relay_emulator):
    analyser, area = made
    text = analyser.DescriptionGet()
    names = ["Duration", "Filter.SourceAddress", "Filter.Udp.DestinationPort", "Filter.Udp.SourcePort"]
    assert [text.index(n) for n in names] == sorted(text.index(n) for n in names)
    assert [c for c in commands(relay_emulator) if ".Get" in c] == [
        area + ".GetDuration", area + ".GetFilterSourceAddress", area + ".GetFilterDestinationUdpPort",
        area + ".GetFilterSourceUdpPort"]


@pytest.mark.parametrize("family,area", [k[:2] for k in KINDS[1:]], ids=["basic", "distribution"])
def test_tag_settings_live_on_the_relay(lw, roamlet, relay_emulator, family, area):
    analyser = getattr(roamlet, family + "Add")()
    relay_emulator.journal(clear=True)
    tag = analyser.FrameTagGet()
    analyser.FrameTagDefaultSet()
    assert commands(relay_emulator) == [area + ".SetDefaultTagFormat", area + ".SetDefaultTagMetrics",
                                        area + ".SetDefaultTagPosition"]
    relay_emulator.journal(clear=True)
    relay_emulator.reply(area + ".SetTagPosition", times=1)  # a relay that takes any position
    tag.PositionSet(2 ** 31 + 5)
    [sent] = relay_emulator.journal(area + ".SetTagPosition")
    assert sent.args.items[1] == I32(-(2 ** 31) + 5)
    relay_emulator.reply(area + ".GetTagPosition", I32(-1), times=1)
    assert tag.PositionGet() == 2 ** 32 - 1
    tag.PositionGet()
    assert len(relay_emulator.journal(area + ".GetTagPosition")) == 2


def test_a_sequence_number_tag_is_refused_unsent(lw, port, roamlet, relay_emulator):
    sequence = port.TxStreamAdd().FrameAdd().FrameTagSequenceGet()
    analyser = roamlet.RxLatencyBasicAdd()
    relay_emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError) as refused:
        analyser.FrameTagSet(sequence)
    assert "FrameTag is of incorrect Type" in str(refused.value)
    assert relay_emulator.journal() == []


@pytest.mark.parametrize("family,area", [k[:2] for k in KINDS[:2]], ids=["trigger", "basic"])
def test_results_are_made_once_and_cleared_locally_first(lw, roamlet, relay_emulator, family, area):
    analyser = getattr(roamlet, family + "Add")()
    relay_emulator.journal(clear=True)
    analyser.ResultClear()
    assert commands(relay_emulator) == [area + ".ClearCounters"]
    snapshot = analyser.ResultGet()
    history = analyser.ResultHistoryGet()
    assert analyser.ResultGet().this == snapshot.this and analyser.ResultHistoryGet().this == history.this
    relay_emulator.reply_error(area + ".ClearCounters", "SystemError", "gone", times=1)
    with pytest.raises(lw.ConfigError):
        analyser.ResultClear()
    assert history.IntervalLengthGet() == 0  # emptied before the command failed
    roamlet.__getattribute__(family + "Remove")(analyser)
    with pytest.raises(ReferenceError):
        snapshot.PacketCountGet()


def test_the_distribution_replaces_its_snapshot_and_clears_on_the_relay_only(lw, roamlet, relay_emulator):
    tracker = roamlet.RxLatencyDistributionAdd()
    span = tracker.RangeGet()
    assert (span.first, span.second) == (tracker.RangeMinimumGet(), tracker.RangeMaximumGet())
    relay_emulator.journal(clear=True)
    first = tracker.ResultGet()
    second = tracker.ResultGet()
    assert first.this != second.this
    with pytest.raises(ReferenceError):
        first.PacketCountGet()
    history = tracker.ResultHistoryGet()
    assert tracker.ResultHistoryGet().this == history.this
    relay_emulator.journal(clear=True)
    tracker.ResultClear()
    assert commands(relay_emulator) == ["Latency.Tracker.Reset"]
    second.PacketCountGet()
    with pytest.raises(lw.ConfigError):
        tracker.RangeSet(5, 1)  # sent unchanged; the relay refuses it
    assert commands(relay_emulator)[-1] == "Latency.Tracker.SetRange" and tracker.RangeGet().first == span.first


def test_a_failed_range_read_destroys_the_new_tracker(lw, roamlet, relay_emulator):
    relay_emulator.reply_error("Latency.Tracker.GetRange", "SystemError", "no", times=1)
    with pytest.raises(lw.ConfigError):
        roamlet.RxLatencyDistributionAdd()
    [destroy] = relay_emulator.wait_requests(1, "Latency.Tracker.Destroy")
    [create] = relay_emulator.journal("Latency.Tracker.Create")
    assert destroy.seq > create.seq and len(roamlet.RxLatencyDistributionGet()) == 0
    assert relay_emulator.objects("LatencyTracker") == []


def test_a_scenario_over_two_roamlets(lw, root, relay, relay_emulator):
    sender, receiver = relay.DeviceGet("em-phone-1"), relay.DeviceGet("em-phone-2")
    stream = sender.TxStreamAdd()
    stream.NumberOfFramesSet(50)
    stream.SourcePortSet(4000)
    stream.DestinationPortSet(5000)
    frame = stream.FrameAdd()
    frame.PayloadSet("00" * 32)
    frame.FrameTagTimeGet().Enable(True)
    trigger = receiver.RxTriggerBasicAdd()
    trigger.FilterUdpDestinationPortSet(5000)
    latency = receiver.RxLatencyBasicAdd()
    latency.FrameTagSet(frame.FrameTagTimeGet())
    deaf = receiver.RxTriggerBasicAdd()
    deaf.FilterUdpDestinationPortSet(5001)  # another port: hears nothing
    for roamlet in (sender, receiver):
        roamlet.Lock(True)
    sender.Start()
    relay_emulator.advance(seconds=5)
    sender.Stop()
    relay.ResultsRefreshAll()
    counts = trigger.ResultGet()
    assert counts.PacketCountGet() == 50 and counts.ByteCountGet() == 50 * (32 + 28)
    assert deaf.ResultGet().PacketCountGet() == 0
    measured = latency.ResultGet()
    assert measured.PacketCountGet() == 50
    expected = relay_emulator.rx_config()["latency"]
    assert measured.LatencyMinimumGet() == measured.LatencyMaximumGet() == expected
    assert stream.ResultGet().PacketCountGet() == 50

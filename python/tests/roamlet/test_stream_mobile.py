"""A Roamlet's stream and frame: nothing pushed at creation, the read
policies of the stream's values, the ports checked before they are sent,
one frame per stream, the payload's text forms, teardown orders, and the
snapshot a refresh keeps valid."""

import pytest

from lwemu import codec
from lwemu.codec import I32, I64, STR

INVALID = "Quandrel::Communication::InvalidConfig: InvalidConfig"


@pytest.fixture
def roamlet(relay, relay_emulator):
    relay_emulator.advance(ns=0)
    return relay.DeviceGet("em-phone-1")


@pytest.fixture
def stream(roamlet, relay_emulator):
    made = roamlet.TxStreamAdd()
    relay_emulator.journal(clear=True)
    return made


def sent(relay_emulator):
    return [(r.command, list(r.args.items[1:])) for r in relay_emulator.journal()]


def test_creation_pushes_nothing_and_configured_values_are_local(lw, roamlet, relay_emulator):
    relay_emulator.journal(clear=True)
    stream = roamlet.TxStreamAdd()
    [create] = relay_emulator.journal()
    assert create.command == "Stream.Create"
    [handle] = [o["id"] for o in relay_emulator.objects("MobileDevice")]
    assert codec.read_id(create.args.items[0]) == handle
    values = (stream.NumberOfFramesGet(), stream.InterFrameGapGet(), stream.InitialTimeToWaitGet(),
              stream.TypeOfServiceGet())
    assert values == (100, 10000000, 0, 0)
    stream.TypeOfServiceSet(300)
    with pytest.raises(lw.ConfigError):
        stream.NumberOfFramesSet(-5)  # the relay's refusal keeps the value
    assert (stream.TypeOfServiceGet(), stream.NumberOfFramesGet()) == (300, 100)
    assert len(relay_emulator.journal()) == 3


@pytest.mark.parametrize("get,set_,command,answer,value", [
    ("SourcePortGet", "SourcePortSet", "Stream.GetLocalPort", I32(0), 5000),
    ("DestinationPortGet", "DestinationPortSet", "Stream.GetRemotePort", I32(0), 70000),
    ("DestinationAddressGet", "DestinationAddressSet", "Stream.GetRemoteAddress", STR(""), "10.0.0.9"),
])
def test_lazy_values_are_asked_while_unknown(stream, relay_emulator, get, set_, command, answer, value):
    # An answer of 0 or "" is no value: asked again, then kept.
    relay_emulator.reply(command, answer)
    first = getattr(stream, get)()
    second = getattr(stream, get)()
    assert first in (0, "") and second not in (0, "")
    assert getattr(stream, get)() == second
    assert len(relay_emulator.journal(command)) == 2
    getattr(stream, set_)(value)
    assert getattr(stream, get)() == value
    assert len(relay_emulator.journal(command)) == 2


def test_ports_below_one_are_refused_unsent_and_the_address_is_asked_after_an_empty_set(stream, relay_emulator):
    for setter, value in (("SourcePortSet", 0), ("DestinationPortSet", -1)):
        with pytest.raises(RuntimeError) as refused:
            getattr(stream, setter)(value)
        assert str(refused.value) == INVALID
    assert relay_emulator.journal() == []
    stream.DestinationAddressSet("")
    stream.DestinationAddressGet()
    stream.DestinationAddressGet()
    assert [c for c, _ in sent(relay_emulator)] == [
        "Stream.SetRemoteAddress", "Stream.GetRemoteAddress", "Stream.GetRemoteAddress"]


def test_one_frame_per_stream(lw, stream, relay_emulator):
    frame = stream.FrameAdd()
    with pytest.raises(lw.ConfigError) as refused:
        stream.FrameAdd()
    assert "Only one frame per stream is supported on a mobile device" in str(refused.value)
    assert [f.this for f in stream.FrameGet()] == [frame.this]
    assert frame.StreamGet().this == stream.this


@pytest.mark.parametrize("text,wire,shown", [
    ("0x01 0x02 0x03", b"\x01\x02\x03", "010203"),
    ("AbCd", b"\xab\xcd", "abcd"),
    ("01\t02", b"\x01\x02", "0102"),
    ("", b"", ""),
    ("0x", b"", ""),
])
def test_payload_forms(stream, relay_emulator, text, wire, shown):
    frame = stream.FrameAdd()
    assert frame.PayloadGet() == "00" * 60
    relay_emulator.journal(clear=True)
    frame.PayloadSet(text)
    [request] = relay_emulator.journal("Frame.SetPayload")
    assert codec.read_bytes(request.args.items[1]) == wire
    assert frame.PayloadGet() == shown


@pytest.mark.parametrize("text,error", [
    ("123", "std::invalid_argument: Byte string length is not an even number: 123"),
    ("0X12", "std::out_of_range: Byte string contains non-hexadecimal characters: 0X12"),
    ("01\n02", "std::invalid_argument: Byte string length is not an even number: 01\n02"),
    ("01\n\n02", "std::out_of_range: Byte string contains non-hexadecimal characters: 01\n\n02"),
])
def test_payload_errors_change_and_send_nothing(stream, relay_emulator, text, error):
    frame = stream.FrameAdd()
    frame.PayloadSet("0102")
    relay_emulator.journal(clear=True)
    with pytest.raises(RuntimeError) as refused:
        frame.PayloadSet(text)
    assert str(refused.value) == error
    assert frame.PayloadGet() == "0102" and relay_emulator.journal() == []


def test_a_refused_payload_stays_stored(lw, stream, relay_emulator):
    frame = stream.FrameAdd()
    with pytest.raises(lw.ConfigError):
        frame.PayloadSet("00" * 1500)
    assert frame.PayloadGet() == "00" * 1500


def test_tag_and_results_are_made_once(stream, relay_emulator):
    frame = stream.FrameAdd()
    relay_emulator.journal(clear=True)
    frame.ResultClear()
    stream.ResultClear()
    assert [c for c, _ in sent(relay_emulator)] == ["Frame.ClearCounters", "Stream.ClearCounters"]
    tag = frame.FrameTagTimeGet()
    assert frame.FrameTagTimeGet().this == tag.this
    [enable] = relay_emulator.journal("Frame.EnableTag")
    assert list(enable.args.items[1:]) == [I32(0), I32(0)]
    assert frame.ResultGet().this == frame.ResultGet().this
    assert frame.ResultHistoryGet().this == frame.ResultHistoryGet().this
    assert len(relay_emulator.journal("Frame.GetCumulativeSnapshot")) == 1


def test_a_refresh_keeps_the_snapshot_and_reads_it(lw, stream, relay_emulator):
    [mine] = [o["id"] for o in relay_emulator.objects("Stream")]
    relay_emulator.result_script("Stream.GetCounters", mine, counters={"omit": [170]})
    stream.Refresh()
    reads = len(relay_emulator.journal("Stream.GetCounters"))
    assert reads == 2  # made, then refreshed with the children
    snapshot = stream.ResultGet()
    assert len(relay_emulator.journal("Stream.GetCounters")) == reads
    stream.Refresh()
    assert stream.ResultGet().this == snapshot.this
    assert len(relay_emulator.journal("Stream.GetCounters")) == reads + 1
    assert snapshot.PacketCountGet() == 0
    with pytest.raises(lw.DomainError):
        snapshot.IntervalDurationGet()  # no owner history fills it on a Roamlet


def test_description_attributes_and_their_reads(stream, relay_emulator):
    text = stream.DescriptionGet()
    names = ["Destination Address", "Destination Port", "InitialTimeToWait", "InterPacketGap",
             "NumberOfFrames", "Source Port"]
    assert [text.index(n) for n in names] == sorted(text.index(n) for n in names)
    for command in ("Stream.GetRemoteAddress", "Stream.GetRemotePort", "Stream.GetLocalPort"):
        assert len(relay_emulator.journal(command)) == 1


def test_removal_orders(roamlet, stream, relay_emulator):
    frame = stream.FrameAdd()
    frame.FrameTagTimeGet()
    frame.ResultGet()
    other = roamlet.TxStreamAdd()
    foreign = other.FrameAdd()
    relay_emulator.journal(clear=True)
    stream.FrameDestroy(foreign)  # not this stream's: nothing
    assert relay_emulator.journal() == [] and len(other.FrameGet()) == 1
    roamlet.TxStreamRemove(stream)
    relay_emulator.wait_requests(2)
    assert [r.command for r in relay_emulator.journal()] == ["Frame.Destroy", "Stream.Destroy"]
    for stale in (frame.PayloadGet, stream.FrameGet):
        with pytest.raises(ReferenceError):
            stale()
    roamlet.TxStreamRemove(other)
    assert len(roamlet.TxStreamGet()) == 0

"""Frames from Python: the creation sequence (the switch reads a server
offers, in order; a failed read destroys the server frame it leaves), the
contents' text forms and their refusals (nothing sent, old contents kept;
contents the server refuses stay stored), the four switches under both
names (stored only once accepted, strict bools), the description, the
counters' reset and the argument checks. Requests are read back from the
emulator's journal."""

import pytest
from lwemu.codec import I32, L, STR, pack_id
from streamjournal import commands, expect_argument_error, frame_on, ident, only, requests, stream_on

SWITCHES = ["L3AutoChecksum", "L3AutoLength", "L4AutoChecksum", "L4AutoLength"]
GETS = ["Frame.Get%sEnabled" % name for name in SWITCHES]


# ---- Creation --------------------------------------------------------------

def test_creation_reads_the_four_switches_in_order(stream, emulator):
    stream_id = ident(only(emulator, "Stream"))
    emulator.journal(clear=True)
    frame = stream.FrameAdd()
    frame_id = ident(only(emulator, "Frame"))
    assert requests(emulator) == [("Frame.Create", L(stream_id))] + [(get, L(frame_id)) for get in GETS]
    assert frame.BytesGet() == "0" * 120
    assert [getattr(frame, "Is%sEnabled" % name)() for name in SWITCHES] == [False] * 4
    assert frame.StreamGet().this == stream.this


def test_a_server_without_the_switch_reads_sends_only_frame_create(root, emulator):
    emulator.drop_commands(*GETS)
    stream = stream_on(root, emulator)
    emulator.journal(clear=True)
    frame = stream.FrameAdd()
    assert commands(emulator) == ["Frame.Create"]
    assert [getattr(frame, "Is%sEnabled" % name)() for name in SWITCHES] == [False] * 4


@pytest.mark.parametrize("switched_on", [["L3AutoLength"], ["L3AutoChecksum", "L4AutoLength"], SWITCHES])
def test_switches_start_as_the_server_reports_them(root, emulator, switched_on):
    emulator.reset(frame_switches={name: True for name in switched_on})
    frame = frame_on(root, emulator)
    assert [getattr(frame, "%sGet" % name)() for name in SWITCHES] == [name in switched_on for name in SWITCHES]


def test_only_the_offered_reads_are_sent(root, emulator):
    emulator.reset(frame_switches={"L4AutoChecksum": True, "L3AutoChecksum": True})
    emulator.drop_commands("Frame.GetL3AutoChecksumEnabled", "Frame.GetL4AutoLengthEnabled")
    stream = stream_on(root, emulator)
    emulator.journal(clear=True)
    frame = stream.FrameAdd()
    assert commands(emulator) == [
        "Frame.Create", "Frame.GetL3AutoLengthEnabled", "Frame.GetL4AutoChecksumEnabled"]
    assert [getattr(frame, "Is%sEnabled" % name)() for name in SWITCHES] == [False, False, True, False]


@pytest.mark.parametrize("failing", GETS)
def test_a_failed_switch_read_destroys_the_new_server_frame(lw, stream, emulator, failing):
    kept = stream.FrameAdd()
    kept_id = only(emulator, "Frame")["id"]
    emulator.reply_error(failing, "TechnicalError", "read failed")
    emulator.journal(clear=True)
    with pytest.raises(lw.TechnicalError):
        stream.FrameAdd()
    emulator.wait_requests(1, "Frame.Destroy")
    [create] = emulator.journal("Frame.Create")
    [destroy] = emulator.journal("Frame.Destroy")
    assert commands(emulator)[-2:] == [failing, "Frame.Destroy"]
    assert destroy.args != L(pack_id(kept_id))
    assert [f.this for f in stream.FrameGet()] == [kept.this]
    assert [f["id"] for f in emulator.objects("Frame")] == [kept_id]


# ---- Contents --------------------------------------------------------------

SIXTY = bytes(range(60))


@pytest.mark.parametrize("text", [
    SIXTY.hex(),
    " ".join("%02x" % b for b in SIXTY),
    "\t".join("%02X" % b for b in SIXTY),
    " ".join("0x%02x" % b for b in SIXTY),
    "".join("0x%02X" % b for b in SIXTY),
])
def test_accepted_texts_send_and_show_the_same_bytes(frame, emulator, text):
    frame_id = ident(only(emulator, "Frame"))
    emulator.journal(clear=True)
    frame.BytesSet(text)
    assert requests(emulator) == [("Frame.SetBytes", L(frame_id, STR(SIXTY)))]
    assert frame.BytesGet() == SIXTY.hex()
    assert only(emulator, "Frame")["data"]["contents"] == SIXTY.hex()


@pytest.mark.parametrize("text,private,info", [
    ("0X00" * 60, "OutOfRange", "Byte string contains non-hexadecimal characters: "),
    ("00" * 59 + "0g", "OutOfRange", "Byte string contains non-hexadecimal characters: "),
    ("00" * 60 + "\n0", "OutOfRange", "Byte string contains non-hexadecimal characters: "),
    ("00" * 60 + "\n", "InvalidArgumentException", "Byte string length is not an even number: "),
    ("00" * 60 + "0", "InvalidArgumentException", "Byte string length is not an even number: "),
    # The text is quoted whole, past a NUL too.
    ("zz\x00secret", "InvalidArgumentException", "Byte string length is not an even number: "),
    ("zz\x00secre", "OutOfRange", "Byte string contains non-hexadecimal characters: "),
])
def test_refused_texts_send_nothing_and_keep_the_contents(lw, frame, emulator, text, private, info):
    frame.BytesSet("ab" * 60)
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError) as raised:
        frame.BytesSet(text)
    assert raised.value.getInfo() == info + text
    expected = "Value outside of allowed range" if private == "OutOfRange" else "Invalid argument"
    assert raised.value.getMessage().startswith(expected)
    assert emulator.journal() == []
    assert frame.BytesGet() == "ab" * 60


@pytest.mark.parametrize("text,stored", [("", ""), ("00" * 59, "00" * 59), ("01" * 8193, "01" * 8193)])
def test_contents_the_server_refuses_stay_stored(lw, frame, emulator, text, stored):
    frame_id = ident(only(emulator, "Frame"))
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError):
        frame.BytesSet(text)
    assert requests(emulator) == [("Frame.SetBytes", L(frame_id, STR(bytes.fromhex(text))))]
    assert frame.BytesGet() == stored
    assert only(emulator, "Frame")["data"]["length"] == 60


def test_bytes_must_be_text(raw, frame):
    with pytest.raises(TypeError, match=r"in method 'Frame_BytesSet', argument 2 of type 'std::string const &'"):
        raw.Frame_BytesSet(frame, b"00" * 60)


# ---- Switches --------------------------------------------------------------

@pytest.mark.parametrize("name", SWITCHES)
@pytest.mark.parametrize("form", ["Set%s", "%sEnable"])
def test_switch_setters_send_then_store(frame, emulator, name, form):
    frame_id = ident(only(emulator, "Frame"))
    setter = getattr(frame, form % name)
    for value in (True, False, True):
        emulator.journal(clear=True)
        setter(value)
        assert requests(emulator) == [("Frame.Set%sEnabled" % name, L(frame_id, I32(int(value))))]
        assert getattr(frame, "Is%sEnabled" % name)() is value
        assert getattr(frame, "%sGet" % name)() is value
        assert only(emulator, "Frame")["data"]["switches"][name] is value


@pytest.mark.parametrize("name", SWITCHES)
def test_a_refused_switch_keeps_its_value(lw, frame, emulator, name):
    emulator.reply_error("Frame.Set%sEnabled" % name, "InvalidConfig", "refused")
    with pytest.raises(lw.ConfigError):
        getattr(frame, "Set%s" % name)(True)
    assert getattr(frame, "Is%sEnabled" % name)() is False


@pytest.mark.parametrize("value", [1, 0, None, "True"])
def test_switches_take_only_true_or_false(raw, frame, emulator, value):
    expect_argument_error(raw, emulator, "Frame_L3AutoChecksumEnable", frame, value, TypeError, "bool")


def test_description_shows_contents_and_switches(raw, frame):
    frame.BytesSet(SIXTY.hex())
    frame.L3AutoChecksumEnable(True)
    text = raw.AbstractObject_DescriptionGet(frame)
    assert ("Contents: %s\n  EnableL3AutoChecksum: 1\n  EnableL3AutoLength: 0\n"
            "  EnableL4AutoChecksum: 0\n  EnableL4AutoLength: 0\n" % SIXTY.hex()) in text


# ---- Results and checks ----------------------------------------------------

def test_result_clear_sends_only_clear_counters(frame, emulator):
    frame_id = ident(only(emulator, "Frame"))
    emulator.journal(clear=True)
    frame.ResultClear()
    assert requests(emulator) == [("Frame.ClearCounters", L(frame_id))]


def test_frame_functions_take_only_frames(raw, stream, frame):
    with pytest.raises(TypeError, match=r"in method 'Frame_BytesSet', argument 1 of type 'API::Frame \*'"):
        raw.Frame_BytesSet(stream, "00" * 60)
    with pytest.raises(TypeError, match=r"in method 'Frame_BytesSet', argument 1 of type 'API::Frame \*'"):
        raw.Frame_BytesSet(None, "00" * 60)
    with pytest.raises(TypeError, match=r"in method 'Frame_BytesGet', argument 1 of type 'API::Frame const \*'"):
        raw.Frame_BytesGet(stream)
    with pytest.raises(TypeError, match=r"Frame_SetL3AutoLength expected 2 arguments, got 1"):
        raw.Frame_SetL3AutoLength(frame)
    assert raw.Frame_StreamGet(frame).this == stream.this

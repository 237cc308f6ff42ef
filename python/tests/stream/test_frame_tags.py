"""A frame's transmit tags from Python, end to end: made on the first get
with one "Frame.EnableTag" (false) and kept (a refused one is not), enabled
and disabled (kept only once accepted, strict bools), positions over the
whole unsigned 32-bit range as INT32 bits, automatic placement, the format
and metrics objects read once and kept until destroyed (stale handles raise
ReferenceError), a format reply of an unknown type, the description, the
teardown with the frame and the argument checks. Requests are read back
from the emulator's journal."""

import pytest
from lwemu.client import RawClient
from lwemu.codec import I32, L
from streamjournal import commands, expect_argument_error, frame_on, ident, only, requests

# Frame getter, wire tag type, tag type name on the emulator.
TAGS = [("FrameTagTimeGet", 0, "TimeStamp"), ("FrameTagSequenceGet", 1, "SequenceNumber")]
POSITION_TYPE = "API::FrameTag::frame_position_type"


@pytest.fixture(params=TAGS, ids=[name for _, _, name in TAGS])
def tagged(request, frame, emulator):
    """(tag, wire type, emulator name, frame identifier); the journal starts
    empty after the tag was made."""
    getter, wire, name = request.param
    tag = getattr(frame, getter)()
    emulator.journal(clear=True)
    return tag, wire, name, frame_id(emulator)


def frame_id(emulator):
    return ident(only(emulator, "Frame"))


def server_tag(emulator, name):
    return only(emulator, "Frame")["data"]["tags"][name]


# ---- Creation --------------------------------------------------------------

@pytest.mark.parametrize("getter,wire,name", TAGS)
def test_first_get_sends_one_disabling_enable_tag_and_later_gets_nothing(raw, frame, emulator, getter, wire, name):
    ident = frame_id(emulator)
    emulator.journal(clear=True)
    tag = getattr(frame, getter)()
    assert requests(emulator) == [("Frame.EnableTag", L(ident, I32(wire), I32(0)))]
    emulator.journal(clear=True)
    assert getattr(frame, getter)().this == tag.this
    assert getattr(raw, "Frame_" + getter)(frame).this == tag.this
    assert emulator.journal() == []
    assert tag.TypeGet() == wire
    assert tag.IsEnabled() is False


def test_the_two_tags_are_different_objects(frame):
    assert frame.FrameTagTimeGet().this != frame.FrameTagSequenceGet().this


@pytest.mark.parametrize("getter,wire,name", TAGS)
def test_a_new_tag_starts_disabled_on_the_server_whatever_it_held(frame, emulator, getter, wire, name):
    # Another client switched the server's tag on before this one asked.
    with RawClient(emulator.port) as other:
        other.handshake()
        assert other.call("Frame.EnableTag", L(frame_id(emulator), I32(wire), I32(1))).code == 100
    assert server_tag(emulator, name)["enabled"] is True
    tag = getattr(frame, getter)()
    assert server_tag(emulator, name)["enabled"] is False
    assert tag.IsEnabled() is False


def test_a_refused_first_enable_keeps_no_tag_and_the_next_get_retries(lw, raw, frame, emulator):
    emulator.reply_error("Frame.EnableTag", "TechnicalError", "no tags")
    with pytest.raises(lw.TechnicalError):
        frame.FrameTagTimeGet()
    assert "FrameTagTx" not in raw.AbstractObject_DescriptionGet(frame)
    emulator.journal(clear=True)
    tag = frame.FrameTagTimeGet()
    assert commands(emulator) == ["Frame.EnableTag"]
    assert frame.FrameTagTimeGet().this == tag.this
    assert "FrameTagTx" in raw.AbstractObject_DescriptionGet(frame)


def test_a_server_without_tags_refuses_the_first_get_before_sending(lw, raw, root, emulator):
    emulator.drop_commands("Frame.EnableTag")
    frame = frame_on(root, emulator)
    emulator.journal(clear=True)
    with pytest.raises(lw.TechnicalError, match="UnknownCommand"):
        frame.FrameTagSequenceGet()
    assert emulator.journal() == []
    assert "FrameTagTx" not in raw.AbstractObject_DescriptionGet(frame)


# ---- Enable ----------------------------------------------------------------

def test_enable_sends_then_keeps_the_flag(tagged, emulator):
    tag, wire, name, ident = tagged
    for value in (True, False, True):
        emulator.journal(clear=True)
        tag.Enable(value)
        assert requests(emulator) == [("Frame.EnableTag", L(ident, I32(wire), I32(int(value))))]
        assert tag.IsEnabled() is value
        assert server_tag(emulator, name)["enabled"] is value


def test_a_refused_enable_keeps_the_flag(lw, tagged, emulator):
    tag = tagged[0]
    tag.Enable(True)
    emulator.reply_error("Frame.EnableTag", "InvalidConfig", "refused")
    with pytest.raises(lw.ConfigError):
        tag.Enable(False)
    assert tag.IsEnabled() is True


@pytest.mark.parametrize("value", [1, 0, None, "True"])
def test_enable_takes_only_true_or_false(raw, tagged, emulator, value):
    tag = tagged[0]
    expect_argument_error(raw, emulator, "FrameTagTx_Enable", tag, value, TypeError, "bool")
    raw.FrameTagTx_Enable(tag, False)
    assert commands(emulator) == ["Frame.EnableTag"]


# ---- Positions -------------------------------------------------------------

# Position given, INT32 sent, whether the emulated server (tag length 8, a
# frame of 60 bytes) accepts it.
POSITIONS = [
    (8, 8, True),
    (60, 60, True),
    (0, 0, False),
    (61, 61, False),
    (2147483647, 2147483647, False),
    (2147483648, -2147483648, False),
    (4294967295, -1, False),
]


@pytest.mark.parametrize("function", ["FrameTagTx_PositionSet", "FrameTag_PositionSet"])
@pytest.mark.parametrize("position,sent,accepted", POSITIONS)
def test_positions_travel_as_int32_bits_unchecked(lw, raw, tagged, emulator, function, position, sent, accepted):
    tag, wire, name, ident = tagged
    if accepted:
        getattr(raw, function)(tag, position)
        assert server_tag(emulator, name)["position"] == position
        assert tag.PositionGet() == position
    else:
        with pytest.raises(lw.ConfigError):
            getattr(raw, function)(tag, position)
        assert server_tag(emulator, name)["position"] is None
    [request] = emulator.journal("Frame.SetTagPosition")
    assert request.args == L(ident, I32(wire), I32(sent))


@pytest.mark.parametrize("reply,position", [(0, 0), (8, 8), (2147483647, 2147483647),
                                            (-2147483648, 2147483648), (-1, 4294967295)])
def test_position_replies_read_as_unsigned(raw, tagged, emulator, reply, position):
    tag, wire, _, ident = tagged
    emulator.reply("Frame.GetTagPosition", I32(reply), times=2)
    assert raw.FrameTagTx_PositionGet(tag) == position
    assert raw.FrameTag_PositionGet(tag) == position
    assert requests(emulator) == [("Frame.GetTagPosition", L(ident, I32(wire)))] * 2


def test_the_largest_position_is_sent_as_minus_one_when_the_server_takes_it(tagged, emulator):
    tag, wire, _, ident = tagged
    emulator.reply("Frame.SetTagPosition")
    tag.PositionSet(4294967295)
    assert requests(emulator) == [("Frame.SetTagPosition", L(ident, I32(wire), I32(-1)))]


@pytest.mark.parametrize("function", ["FrameTagTx_PositionSet", "FrameTag_PositionSet"])
@pytest.mark.parametrize("value,error", [(-1, OverflowError), (4294967296, OverflowError),
                                         (2 ** 64, OverflowError), ("8", TypeError), (8.0, TypeError),
                                         (None, TypeError)])
def test_position_argument_errors_name_the_position_type(raw, tagged, emulator, function, value, error):
    expect_argument_error(raw, emulator, function, tagged[0], value, error, POSITION_TYPE)


def test_automatic_placement_returns_a_fixed_tag_to_the_end(frame, emulator):
    stamp, sequence = frame.FrameTagTimeGet(), frame.FrameTagSequenceGet()
    stamp.Enable(True)
    sequence.Enable(True)
    # Both automatic: the sequence number in front of the time stamp.
    assert (stamp.PositionGet(), sequence.PositionGet()) == (8, 16)
    stamp.PositionSet(30)
    # Room behind the fixed time stamp: the sequence number goes there.
    assert (stamp.PositionGet(), sequence.PositionGet()) == (30, 8)
    ident = frame_id(emulator)
    emulator.journal(clear=True)
    stamp.PositionAutomaticSet()
    assert requests(emulator) == [("Frame.SetAutomaticTagPosition", L(ident, I32(0)))]
    assert server_tag(emulator, "TimeStamp")["position"] is None
    assert (stamp.PositionGet(), sequence.PositionGet()) == (8, 16)


def test_automatic_placement_of_the_sequence_tag_sends_its_type(frame, emulator):
    sequence = frame.FrameTagSequenceGet()
    sequence.PositionSet(20)
    emulator.journal(clear=True)
    sequence.PositionAutomaticSet()
    assert requests(emulator) == [("Frame.SetAutomaticTagPosition", L(frame_id(emulator), I32(1)))]
    assert sequence.PositionGet() == 8


# ---- Format and metrics ----------------------------------------------------

def test_format_and_metrics_come_from_the_server_once_and_stay(root, emulator):
    emulator.reset(tag_defaults={"TimeStamp": {"format": 0, "length": 10, "alignment": 4},
                                 "SequenceNumber": {"format": 0, "length": 6, "alignment": 2}})
    frame = frame_on(root, emulator)
    ident = frame_id(emulator)
    for getter, wire, text, length, alignment in [("FrameTagTimeGet", 0, "TimeStamp-Microseconds", 10, 4),
                                                  ("FrameTagSequenceGet", 1, "SequenceNumber-0", 6, 2)]:
        tag = getattr(frame, getter)()
        emulator.journal(clear=True)
        tag_format, metrics = tag.FormatGet(), tag.MetricsGet()
        assert requests(emulator) == [("Frame.GetTagFormat", L(ident, I32(wire))),
                                      ("Frame.GetTagMetrics", L(ident, I32(wire)))]
        assert (tag_format.TypeGet(), tag_format.FormatStringGet(), tag.FormatStringGet()) == (wire, text, text)
        assert (metrics.LengthGet(), metrics.AlignmentGet()) == (length, alignment)
        # Kept: enabling or moving the tag reads nothing again.
        emulator.journal(clear=True)
        tag.Enable(True)
        tag.PositionAutomaticSet()
        assert tag.FormatGet().this == tag_format.this and tag.MetricsGet().this == metrics.this
        assert commands(emulator) == ["Frame.EnableTag", "Frame.SetAutomaticTagPosition"]


@pytest.mark.parametrize("kind,command", [("Format", "Frame.GetTagFormat"), ("Metrics", "Frame.GetTagMetrics")])
def test_destroy_drops_the_kept_object_and_the_next_get_asks_again(raw, tagged, emulator, kind, command):
    tag, wire, _, ident = tagged
    first = getattr(tag, kind + "Get")()
    getattr(tag, kind + "Destroy")()
    with pytest.raises(ReferenceError):
        getattr(first, "TypeGet" if kind == "Format" else "LengthGet")()
    emulator.journal(clear=True)
    second = getattr(tag, kind + "Get")()
    assert requests(emulator) == [(command, L(ident, I32(wire)))]
    assert second.ParentGet().this == tag.this
    # An empty holder: destroying twice does nothing.
    getattr(tag, kind + "Destroy")()
    getattr(raw, "FrameTag_%sDestroy" % kind)(tag)


@pytest.mark.parametrize("reply,type_seen,code_seen", [
    (L(I32(2), I32(1)), 0, 0),
    (L(I32(-1), I32(2)), 0, 0),
    (L(I32(7), I32(1), I32(1)), 0, 0),
    (L(I32(1), I32(0)), 1, 0),           # taken as the server says, even on a time-stamp tag
    (L(I32(0), I32(1), I32(9)), 0, 1),  # elements past the second are ignored
])
def test_a_format_reply_of_an_unknown_type_reads_as_time_stamp_code_zero(frame, emulator, reply, type_seen,
                                                                         code_seen):
    tag = frame.FrameTagTimeGet()
    emulator.reply("Frame.GetTagFormat", reply)
    tag_format = tag.FormatGet()
    assert tag_format.TypeGet() == type_seen
    if type_seen == 0:
        assert tag_format.TimeStampFormatGet() == code_seen
    else:
        assert tag_format.SequenceNumberFormatGet() == code_seen


@pytest.mark.parametrize("command,getter", [("Frame.GetTagFormat", "FormatGet"),
                                            ("Frame.GetTagMetrics", "MetricsGet")])
@pytest.mark.parametrize("fault", ["short", "refused"])
def test_a_failed_read_keeps_nothing_and_the_next_get_asks_again(lw, frame, emulator, command, getter, fault):
    tag = frame.FrameTagSequenceGet()
    if fault == "short":
        emulator.reply(command, L(I32(1)))
        expected = RuntimeError
    else:
        emulator.reply_error(command, "InvalidConfig", "no tag")
        expected = lw.ConfigError
    with pytest.raises(expected):
        getattr(tag, getter)()
    emulator.journal(clear=True)
    getattr(tag, getter)()
    assert commands(emulator) == [command]


def test_metrics_name_their_tag_as_a_frame_tag(lw, raw, tagged):
    tag = tagged[0]
    owner = tag.MetricsGet().FrameTagGet()
    assert type(owner) is lw.FrameTag and owner.this == tag.this
    assert raw.FrameTag_TypeGet(owner) == tagged[1]
    with pytest.raises(TypeError) as raised:
        raw.FrameTagTx_IsEnabled(owner)
    assert str(raised.value) == "in method 'FrameTagTx_IsEnabled', argument 1 of type 'API::FrameTagTx const *'"


# ---- Description and teardown ----------------------------------------------

def test_description_of_a_new_tag_asks_the_position_once(raw, frame, emulator):
    tag = frame.FrameTagSequenceGet()
    tag.PositionSet(24)
    ident = frame_id(emulator)
    emulator.journal(clear=True)
    text = raw.AbstractObject_DescriptionGet(tag)
    assert text == "FrameTagTx: {\n  Enabled: 0\n  Position: 24\n  Type: SequenceNumber\n}\n"
    assert requests(emulator) == [("Frame.GetTagPosition", L(ident, I32(1)))]


def test_the_frame_describes_its_tags_and_their_kept_objects(raw, frame):
    tag = frame.FrameTagTimeGet()
    tag.Enable(True)
    tag.FormatGet()
    text = raw.AbstractObject_DescriptionGet(frame)
    assert ("  FrameTagTx: {\n    Enabled: 1\n    Position: 8\n    Type: TimeStamp\n"
            "    FrameTagFormat: {\n      Format: TimeStamp-10Nanoseconds\n      Type: TimeStamp\n    }\n  }\n") in text


def test_frame_teardown_sends_only_its_destroy_and_leaves_every_handle_stale(raw, stream, frame, emulator):
    stamp, sequence = frame.FrameTagTimeGet(), frame.FrameTagSequenceGet()
    stale = [stamp, sequence, stamp.FormatGet(), stamp.MetricsGet(), sequence.FormatGet(), sequence.MetricsGet()]
    ident = frame_id(emulator)
    emulator.journal(clear=True)
    stream.FrameDestroy(frame)
    emulator.wait_requests(1, "Frame.Destroy")
    assert requests(emulator) == [("Frame.Destroy", L(ident))]
    calls = [lambda t=t: t.IsEnabled() for t in (stamp, sequence)]
    calls += [lambda: raw.FrameTag_PositionGet(stamp), lambda: raw.FrameTagTx_Enable(sequence, True),
              lambda: raw.FrameTag_FormatDestroy(stamp), lambda: stale[2].FormatStringGet(),
              lambda: stale[3].LengthGet(), lambda: stale[4].TypeGet(), lambda: stale[5].FrameTagGet()]
    for call in calls:
        with pytest.raises(ReferenceError):
            call()
    assert commands(emulator) == ["Frame.Destroy"]


def test_stream_removal_destroys_the_frame_before_the_stream_and_the_tags_send_nothing(server, emulator):
    port = server.PortCreate("trunk-1-2")
    stream = port.TxStreamAdd()
    frame = stream.FrameAdd()
    tag = frame.FrameTagTimeGet()
    tag.MetricsGet()
    emulator.journal(clear=True)
    port.TxStreamRemove(stream)
    emulator.wait_requests(2)
    assert commands(emulator) == ["Frame.Destroy", "Stream.Destroy"]
    with pytest.raises(ReferenceError):
        tag.PositionGet()


# ---- Module functions and object checks -------------------------------------

FUNCTIONS = [
    ("FrameTagTx_Enable", "API::FrameTagTx *", (True,)),
    ("FrameTagTx_IsEnabled", "API::FrameTagTx const *", ()),
    ("FrameTagTx_PositionSet", "API::FrameTagTx *", (8,)),
    ("FrameTagTx_PositionGet", "API::FrameTagTx *", ()),
    ("FrameTagTx_PositionAutomaticSet", "API::FrameTagTx *", ()),
    ("Frame_FrameTagTimeGet", "API::Frame *", ()),
    ("Frame_FrameTagSequenceGet", "API::Frame *", ()),
]


def test_the_transmit_tag_has_exactly_its_five_functions(raw, lw):
    found = sorted(n for n in dir(raw) if n.startswith("FrameTagTx_") and not n.endswith("_swigregister"))
    assert found == sorted(f for f, _, _ in FUNCTIONS if f.startswith("FrameTagTx_"))
    for name in ("FrameTagTx_GetFormat", "FrameTagTx_GetMetrics", "new_FrameTagTx", "delete_FrameTagTx"):
        assert not hasattr(raw, name), name
    with pytest.raises((TypeError, AttributeError)):
        lw.FrameTagTx()


@pytest.mark.parametrize("function,type_text,extra", FUNCTIONS)
@pytest.mark.parametrize("wrong", ["stream", "frame tag", "None", "int"])
def test_object_argument_must_be_of_the_class(raw, stream, frame, function, type_text, extra, wrong):
    tag = frame.FrameTagTimeGet()
    obj = {"stream": stream, "frame tag": tag.MetricsGet().FrameTagGet(), "None": None, "int": 5}[wrong]
    if function.startswith("Frame_") and wrong == "frame tag":
        obj = tag
    with pytest.raises(TypeError) as raised:
        getattr(raw, function)(obj, *extra)
    assert str(raised.value) == "in method '%s', argument 1 of type '%s'" % (function, type_text)


def test_the_tag_base_functions_take_a_transmit_tag(raw, frame):
    tag = frame.FrameTagSequenceGet()
    assert raw.FrameTag_TypeGet(tag) == 1
    assert raw.FrameTag_PositionGet(tag) == raw.FrameTagTx_PositionGet(tag) == 8
    assert raw.FrameTag_FormatStringGet(tag) == "SequenceNumber-0_CRC"
    assert raw.FrameTagMetrics_LengthGet(raw.FrameTag_MetricsGet(tag)) == 8


def test_functions_carry_their_documentation(lw):
    assert "added in version 1.8.18" in lw.Frame.FrameTagTimeGet.__doc__.lower()
    assert "sequence-number insertion" in lw.Frame.FrameTagSequenceGet.__doc__
    assert "must lie between the tag length" in lw.FrameTagTx.PositionSet.__doc__
    assert "automatic placement" in lw.FrameTagTx.PositionAutomaticSet.__doc__
    assert "Disabling one tag can move other enabled tags" in lw.FrameTagTx.Enable.__doc__

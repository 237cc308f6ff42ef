"""The receive tag of the three tagged analysers against the emulated
server's tag commands: copying a frame's transmit tag (the type check
before anything is sent or created, an equal format left unsent), the
defaults restored in order, formats by name always sent, which operations
drop the tag's format and metrics objects (a script's old handle then raises
ReferenceError), and positions as the server takes or refuses them, the
largest one travelling as -1; and a server that reports a tag type
other than the analyser's. Requests are read back from the emulator's
journal, the analyser's tag settings from its store."""

import pytest
from lwemu.codec import I32, L
from rxkinds import KINDS, commands, ident, requests, state

# Per tag: the wire tag type, the frame's format (the emulator's default,
# also the analysers'), another format of the same type, and a format name
# of the other type.
TAGS = {
    "TimeStamp": (0, ("TimeStamp-10Nanoseconds", 2), ("TimeStamp-Microseconds_CRC", 1), "SequenceNumber-0"),
    "SequenceNumber": (1, ("SequenceNumber-0_CRC", 1), ("SequenceNumber-0", 0), "TimeStamp-Microseconds"),
}
OTHER = {"TimeStamp": "SequenceNumber", "SequenceNumber": "TimeStamp"}


def transmit_tag(frame, name):
    return frame.FrameTagTimeGet() if name == "TimeStamp" else frame.FrameTagSequenceGet()


def server_tag(emulator, kind):
    return state(emulator, kind.cls)["data"]["tag"]


@pytest.fixture
def frame(port):
    return port.TxStreamAdd().FrameAdd()


# ---- Copying a transmit tag ---------------------------------------------------

@pytest.mark.parametrize("format_first", [False, True], ids=["equal-format", "other-format"])
def test_frame_tag_set_copies_a_transmit_tag_of_the_analysers_type(raw, port, frame, emulator, tagged_kind,
                                                                   format_first):
    tag_type, (_, code), (other_name, _), _ = TAGS[tagged_kind.tag]
    analyser = tagged_kind.add(port)
    analyser_id = ident(state(emulator, tagged_kind.cls))
    transmit = transmit_tag(frame, tagged_kind.tag)
    transmit.PositionSet(20)
    if format_first:
        analyser.FrameTagGet().FormatSetFromString(other_name)
    emulator.journal(clear=True)
    assert raw.TaggedRx_FrameTagSet(analyser, transmit) is None
    # The transmit tag is read first: format and metrics once, the position
    # on every call; then the receive tag reads the analyser's format (it
    # held none) and sends it only when it differs.
    frame_reads = ["Frame.GetTagFormat", "Frame.GetTagMetrics", "Frame.GetTagPosition"]
    sent = requests(emulator)
    assert [c for c, _ in sent[:3]] == frame_reads
    expected = [(tagged_kind.command("GetTagFormat"), L(analyser_id))]
    if format_first:
        expected.append((tagged_kind.command("SetTagFormat"), L(analyser_id, L(I32(tag_type), I32(code)))))
    expected += [(tagged_kind.command("SetTagMetrics"), L(analyser_id, L(I32(8), I32(1)))),
                 (tagged_kind.command("SetTagPosition"), L(analyser_id, I32(20)))]
    assert sent[3:] == expected
    assert server_tag(emulator, tagged_kind) == {"type": tag_type, "format": code, "length": 8, "alignment": 1,
                                                 "position": 20}
    assert analyser.FrameTagGet().FormatGet().FormatStringGet() == TAGS[tagged_kind.tag][1][0]


def test_a_transmit_tag_of_the_other_type_is_refused_before_anything(lw, raw, port, frame, emulator, tagged_kind):
    analyser = tagged_kind.add(port)
    other = transmit_tag(frame, OTHER[tagged_kind.tag])
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError) as info:
        raw.TaggedRx_FrameTagSet(analyser, other)
    assert info.value.getInfo() == "FrameTag is of incorrect Type"
    assert info.value.getMessage() == "Invalid argument: FrameTag is of incorrect Type"
    # No receive tag was made: the description, which would ask the tag's
    # position, shows the filter only.
    assert "FrameTagRx" not in analyser.DescriptionGet()
    assert emulator.journal() == []
    assert server_tag(emulator, tagged_kind)["position"] is None


def test_frame_tag_default_set_makes_the_tag_then_restores_format_metrics_and_position(raw, port, emulator,
                                                                                      tagged_kind):
    analyser = tagged_kind.add(port)
    analyser_id = ident(state(emulator, tagged_kind.cls))
    default = dict(server_tag(emulator, tagged_kind))
    # A fresh analyser: the receive tag does not exist yet.
    emulator.journal(clear=True)
    assert raw.TaggedRx_FrameTagDefaultSet(analyser) is None
    assert requests(emulator) == [(tagged_kind.command(c), L(analyser_id)) for c in
                                  ["SetDefaultTagFormat", "SetDefaultTagMetrics", "SetDefaultTagPosition"]]
    assert "FrameTagRx" in analyser.DescriptionGet()
    # Moved away from the defaults, then back.
    tag = analyser.FrameTagGet()
    tag.FormatSetFromString(TAGS[tagged_kind.tag][2][0])
    tag.PositionSet(40)
    assert server_tag(emulator, tagged_kind) != default
    emulator.journal(clear=True)
    raw.TaggedRx_FrameTagDefaultSet(analyser)
    assert [c for c, _ in requests(emulator)] == [tagged_kind.command(c) for c in
                                                 ["SetDefaultTagFormat", "SetDefaultTagMetrics",
                                                  "SetDefaultTagPosition"]]
    assert server_tag(emulator, tagged_kind) == default
    assert (tag.FormatGet().FormatStringGet(), tag.PositionGet()) == (TAGS[tagged_kind.tag][1][0], 8)



def test_a_failed_step_of_frame_tag_set_leaves_the_earlier_ones_applied(lw, raw, port, frame, emulator, tagged_kind):
    tag_type, (_, code), (other_name, _), _ = TAGS[tagged_kind.tag]
    analyser = tagged_kind.add(port)
    analyser.FrameTagGet().FormatSetFromString(other_name)
    transmit = transmit_tag(frame, tagged_kind.tag)
    transmit.PositionSet(24)
    emulator.reply_error(tagged_kind.command("SetTagPosition"), "InvalidConfig", "not there")
    with pytest.raises(lw.ConfigError):
        raw.TaggedRx_FrameTagSet(analyser, transmit)
    assert [c for c in commands(emulator) if c.startswith(tagged_kind.area + ".Set")][-3:] == [
        tagged_kind.command(c) for c in ["SetTagFormat", "SetTagMetrics", "SetTagPosition"]]
    tag = server_tag(emulator, tagged_kind)
    assert (tag["type"], tag["format"], tag["position"]) == (tag_type, code, None)
    assert analyser.FrameTagGet().FormatGet().FormatStringGet() == TAGS[tagged_kind.tag][1][0]

# ---- Formats by name ----------------------------------------------------------

@pytest.mark.parametrize("which", ["current", "current-lower-case", "other"])
def test_format_set_from_string_always_sends_the_parsed_format(raw, port, emulator, tagged_kind, which):
    tag_type, current, other, _ = TAGS[tagged_kind.tag]
    name, code = other if which == "other" else current
    text = name.lower() if which.endswith("lower-case") else name
    analyser = tagged_kind.add(port)
    analyser_id = ident(state(emulator, tagged_kind.cls))
    tag = analyser.FrameTagGet()
    tag.FormatGet()
    emulator.journal(clear=True)
    assert raw.FrameTagRx_FormatSetFromString(tag, text) is None
    assert requests(emulator) == [(tagged_kind.command("SetTagFormat"), L(analyser_id, L(I32(tag_type), I32(code))))]
    assert server_tag(emulator, tagged_kind)["format"] == code
    assert tag.FormatGet().FormatStringGet() == name


def test_a_format_name_of_the_other_type_is_refused_after_reading_the_type(lw, raw, port, emulator, tagged_kind):
    foreign = TAGS[tagged_kind.tag][3]
    tag = tagged_kind.add(port).FrameTagGet()
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError) as info:
        raw.FrameTagRx_FormatSetFromString(tag, foreign)
    prefix = "TimeStampFormat: " if tagged_kind.tag == "TimeStamp" else "SequenceNumberFormat: "
    assert info.value.getInfo() == prefix + foreign
    assert commands(emulator) == [tagged_kind.command("GetTagFormat")]
    # The format read for the type check stays cached.
    tag.FormatGet()
    assert commands(emulator) == [tagged_kind.command("GetTagFormat")]


# ---- The tag's cached format and metrics objects --------------------------------

def _other_format(port, kind):
    """A format object of the tag's type with another code: that of a
    second analyser's receive tag."""
    tag = kind.add(port).FrameTagGet()
    tag.FormatSetFromString(TAGS[kind.tag][2][0])
    return tag.FormatGet()


# Operation on the receive tag (given the tag, a transmit tag of its type and
# a format of another code), the commands it sends, and whether it drops the
# format and the metrics object a script holds.
CACHE_RULES = [
    ("FormatSet-own-object", lambda tag, tx, other: tag.FormatSet(tag.FormatGet()), [], False, False),
    ("FormatSet-equal", lambda tag, tx, other: tag.FormatSet(tx.FormatGet()), [], False, False),
    ("FormatSet-other-code", lambda tag, tx, other: tag.FormatSet(other), ["SetTagFormat"], True, True),
    ("FormatSetFromString", lambda tag, tx, other: tag.FormatSetFromString(tag.FormatGet().FormatStringGet()),
     ["SetTagFormat"], True, True),
    ("FormatDefaultSet", lambda tag, tx, other: tag.FormatDefaultSet(), ["SetDefaultTagFormat"], True, True),
    ("MetricsSet", lambda tag, tx, other: tag.MetricsSet(tx.MetricsGet()), ["SetTagMetrics"], False, True),
    ("MetricsDefaultSet", lambda tag, tx, other: tag.MetricsDefaultSet(), ["SetDefaultTagMetrics"], False, True),
    ("PositionSet", lambda tag, tx, other: tag.PositionSet(16), ["SetTagPosition"], False, False),
    ("PositionDefaultSet", lambda tag, tx, other: tag.PositionDefaultSet(), ["SetDefaultTagPosition"], False,
     False),
]


@pytest.mark.parametrize("operation,sent,format_dropped,metrics_dropped",
                         [pytest.param(*case[1:], id=case[0]) for case in CACHE_RULES])
def test_which_operations_drop_the_tags_format_and_metrics_objects(raw, port, frame, emulator, tagged_kind,
                                                                   operation, sent, format_dropped,
                                                                   metrics_dropped):
    tag = tagged_kind.add(port).FrameTagGet()
    transmit = transmit_tag(frame, tagged_kind.tag)
    transmit.FormatGet(), transmit.MetricsGet()
    other = _other_format(port, tagged_kind)
    held_format, held_metrics = tag.FormatGet(), tag.MetricsGet()
    emulator.journal(clear=True)
    operation(tag, transmit, other)
    assert commands(emulator) == [tagged_kind.command(c) for c in sent]
    for held, dropped, function in [(held_format, format_dropped, "FrameTagFormat_FormatStringGet"),
                                    (held_metrics, metrics_dropped, "FrameTagMetrics_LengthGet")]:
        if dropped:
            with pytest.raises(ReferenceError):
                getattr(raw, function)(held)
        else:
            getattr(raw, function)(held)
    # What was dropped is asked for again, once; what was kept is not.
    emulator.journal(clear=True)
    tag.FormatGet(), tag.MetricsGet()
    assert commands(emulator) == ([tagged_kind.command("GetTagFormat")] if format_dropped else []) + (
        [tagged_kind.command("GetTagMetrics")] if metrics_dropped else [])


@pytest.mark.parametrize("operation,command", [
    (lambda tag: tag.FormatSetFromString(tag.FormatGet().FormatStringGet()), "SetTagFormat"),
    (lambda tag: tag.FormatDefaultSet(), "SetDefaultTagFormat"),
    (lambda tag: tag.MetricsDefaultSet(), "SetDefaultTagMetrics"),
], ids=["FormatSetFromString", "FormatDefaultSet", "MetricsDefaultSet"])
def test_a_refused_change_keeps_both_objects(lw, raw, port, emulator, tagged_kind, operation, command):
    tag = tagged_kind.add(port).FrameTagGet()
    held_format, held_metrics = tag.FormatGet(), tag.MetricsGet()
    emulator.reply_error(tagged_kind.command(command), "InvalidConfig", "not now")
    with pytest.raises(lw.ConfigError):
        operation(tag)
    assert raw.FrameTagFormat_FormatStringGet(held_format) == TAGS[tagged_kind.tag][1][0]
    assert raw.FrameTagMetrics_LengthGet(held_metrics) == 8


# ---- Positions ------------------------------------------------------------------

@pytest.mark.parametrize("position,wire,accepted", [
    (8, 8, True), (20, 20, True), (8192, 8192, True),
    (7, 7, False), (8193, 8193, False), (2 ** 31, -2 ** 31, False), (4294967295, -1, False),
])
def test_positions_go_as_int32_bits_and_the_server_judges_them(lw, raw, port, emulator, tagged_kind, position,
                                                               wire, accepted):
    analyser = tagged_kind.add(port)
    analyser_id = ident(state(emulator, tagged_kind.cls))
    tag = analyser.FrameTagGet()
    tag.PositionSet(12)
    emulator.journal(clear=True)
    if accepted:
        raw.FrameTagRx_PositionSet(tag, position)
    else:
        with pytest.raises(lw.ConfigError) as info:
            raw.FrameTagRx_PositionSet(tag, position)
        assert info.value.getMessage().startswith("Invalid config: ")
    assert requests(emulator) == [(tagged_kind.command("SetTagPosition"), L(analyser_id, I32(wire)))]
    # Read back from the server every time.
    assert raw.FrameTagRx_PositionGet(tag) == (position if accepted else 12)
    assert commands(emulator)[-1] == tagged_kind.command("GetTagPosition")
    raw.FrameTagRx_PositionDefaultSet(tag)
    assert tag.PositionGet() == 8


# ---- A server that reports another tag type ----------------------------------------

# Analyser kind, the tag type every "GetTagFormat" answers (with the stored
# code), the type and format text the receive tag then shows (None: the
# code has no name in that type), and what copying the frame's tag of the
# analyser's own type sends after the reads (None: refused, the receive
# tag's format being of another type).
BOGUS = [
    ("LatencyBasic", 1, 1, None, None),
    ("LatencyBasic", 7, 0, "TimeStamp-Microseconds", ["SetTagFormat", "SetTagMetrics", "SetTagPosition"]),
    ("LatencyBasic", -1, 0, "TimeStamp-Microseconds", ["SetTagFormat", "SetTagMetrics", "SetTagPosition"]),
    ("OutOfSequence", 0, 0, "TimeStamp-Microseconds_CRC", None),
    ("OutOfSequence", 7, 0, "TimeStamp-Microseconds", None),
]


@pytest.mark.parametrize("name,bogus,shown_type,shown,sent", BOGUS)
def test_a_reported_tag_type_other_than_the_analysers(lw, raw, port, frame, emulator, name, bogus, shown_type, shown,
                                                      sent):
    [kind] = [k for k in KINDS if k.name == name]
    transmit = transmit_tag(frame, kind.tag)
    transmit.FormatGet(), transmit.MetricsGet()
    emulator.rx_config(bogus_tag_type=bogus)
    analyser = kind.add(port)
    tag_format = analyser.FrameTagGet().FormatGet()
    # Only types 0 and 1 are read; any other reads as {0, 0}.
    assert tag_format.TypeGet() == shown_type
    if shown is None:
        with pytest.raises(RuntimeError) as info:
            tag_format.FormatStringGet()
        assert str(info.value).startswith("API::InvalidEnumException<packet::TagFormat::SequenceNumberFormat>: ")
    else:
        assert tag_format.FormatStringGet() == shown
    emulator.journal(clear=True)
    if sent is None:
        with pytest.raises(lw.ConfigError) as info:
            raw.TaggedRx_FrameTagSet(analyser, transmit)
        assert info.value.getInfo() == "FrameTagFormat is for different Frame Tag Type"
        assert commands(emulator) == ["Frame.GetTagPosition"]
    else:
        raw.TaggedRx_FrameTagSet(analyser, transmit)
        assert commands(emulator) == ["Frame.GetTagPosition"] + [kind.command(c) for c in sent]
    # Format names are parsed by the reported type.
    emulator.journal(clear=True)
    text, code = ("SequenceNumber-0", 0) if shown_type == 1 else ("TimeStamp-Microseconds_CRC", 1)
    analyser.FrameTagGet().FormatSetFromString(text)
    assert requests(emulator)[-1] == (kind.command("SetTagFormat"),
                                      L(ident(state(emulator, kind.cls)), L(I32(shown_type), I32(code))))

"""The analysers' module functions and the receive tag's: which exist (the
result getters come with the results area; the tag operations and the two
intermediate bases have none), their documentation texts, the object check,
argument counts and the order of the argument checks, and, against analyser
commands scripted on the emulator, the functions reaching the right
operation: the object's own filter operations through Rx_, the latency
distribution's two FrameTagSet functions, the range as an owned Int64Pair,
positions as INT32 bits, stale handles after a removal or a receive tag's
format change, and non-ASCII filters. Requests are read back from the
emulator's journal."""

import re

import pytest
from lwemu.codec import I32, I64, L, STR

ANALYSERS = ["TriggerBasic", "TriggerSizeDistribution", "LatencyBasic", "LatencyDistribution", "OutOfSequence"]

# Every module function of the analysers, with its documentation (None: it
# has none).
FUNCTIONS = {
    "Rx_FilterSet": None, "Rx_FilterGet": None,
    "TaggedRx_FrameTagGet": None, "TaggedRx_FrameTagSet": None, "TaggedRx_FrameTagDefaultSet": None,
    "TriggerBasic_FilterSet": "resets the counters", "TriggerBasic_FilterGet": "installed BPF filter",
    "TriggerBasic_ResultClear": "Added in version 2.1.0.",
    "TriggerBasic_ResultGet": ("current cumulative counters", "refreshing the snapshot"),
    "TriggerBasic_ResultHistoryGet": "cumulative and interval counters over time",
    "TriggerSizeDistribution_FilterSet": "does not reset the counters",
    "TriggerSizeDistribution_FilterGet": "installed BPF filter",
    "TriggerSizeDistribution_ResultClear": "Added in version 2.1.0.",
    "TriggerSizeDistribution_ResultGet": "byte counters and time values",
    "LatencyBasic_FilterSet": "resets the counters", "LatencyBasic_FilterGet": "installed BPF filter",
    "LatencyBasic_ResultClear": "empties the history",
    "LatencyBasic_ResultGet": "current counters", "LatencyBasic_ResultHistoryGet": "history counters",
    "OutOfSequence_FilterSet": "resets the counters", "OutOfSequence_FilterGet": "installed BPF filter",
    "OutOfSequence_ResultClear": "empties the history",
    "OutOfSequence_ResultGet": "accumulated counters",
    "OutOfSequence_ResultHistoryGet": "cumulative and interval counters over time",
    "LatencyDistribution_FilterSet": "does not reset the counters",
    "LatencyDistribution_FilterGet": "installed BPF filter",
    "LatencyDistribution_FrameTagSet": ("Added in version 1.8.18.", "metrics and format to the analyser's receive tag",
                                        "tag types must match"),
    "LatencyDistribution_ResultClear": "counters to zero",
    "LatencyDistribution_ResultGet": "current counters", "LatencyDistribution_ResultHistoryGet": "history counters",
    "LatencyDistribution_RangeSet": "up to but not including 1",
    "LatencyDistribution_RangeGet": "Int64Pair",
    "LatencyDistribution_RangeMinimumGet": None, "LatencyDistribution_RangeMaximumGet": None,
    "LatencyDistribution_BucketWidthGet": None, "LatencyDistribution_BucketCountGet": None,
    "FrameTagRx_PositionGet": "tag at\nthe very end of the frame", "FrameTagRx_PositionSet": "tag length and the frame",
    "FrameTagRx_PositionDefaultSet": "end of the frame", "FrameTagRx_FormatSet": None,
    "FrameTagRx_FormatSetFromString": "no longer supported since version\n2.9.0",
    "FrameTagRx_FormatDefaultSet": "'SequenceNumber-0_CRC'", "FrameTagRx_MetricsSet": "transmit tag",
    "FrameTagRx_MetricsDefaultSet": "alignment 1 and length 8",
}

TAG_OPERATIONS = ["SetTagFormat", "SetTagMetrics", "SetTagPosition", "SetDefaultTagFormat", "SetDefaultTagMetrics",
                  "SetDefaultTagPosition", "GetTagFormat", "GetTagMetrics", "GetTagPosition"]

# Area of each analyser, its create command and the identifier the scripted
# create answers with.
AREAS = {
    "TriggerBasic": ("Trigger", "Trigger.CreateBasic", 701),
    "TriggerSizeDistribution": ("SizeDistribution", "SizeDistribution.Create", 702),
    "LatencyBasic": ("Latency.Basic", "Latency.Basic.Create", 703),
    "LatencyDistribution": ("Latency.Tracker", "Latency.Tracker.Create", 704),
    "OutOfSequence": ("OutOfSequence", "OutOfSequence.Create", 705),
}
ADD = {"TriggerBasic": "RxTriggerBasicAdd", "TriggerSizeDistribution": "RxTriggerSizeDistributionAdd",
       "LatencyBasic": "RxLatencyBasicAdd", "LatencyDistribution": "RxLatencyDistributionAdd",
       "OutOfSequence": "RxOutOfSequenceBasicAdd"}
REMOVE = {name: add.replace("Add", "Remove") for name, add in ADD.items()}

TAG_DEFAULTS = {"Latency.Basic": (0, 2), "Latency.Tracker": (0, 2), "OutOfSequence": (1, 1)}


# The analyser functions whose texts name the version that added them; every
# other analyser function names none.
VERSIONS = {
    "TriggerBasic_ResultClear": "2.1.0", "TriggerBasic_ResultGet": "2.1.0", "TriggerBasic_ResultHistoryGet": "2.1.0",
    "TriggerSizeDistribution_ResultClear": "2.1.0", "TriggerSizeDistribution_ResultGet": "2.1.0",
    "LatencyDistribution_FrameTagSet": "1.8.18",
}


def test_every_analyser_function_exists_with_its_documentation(raw):
    for name, doc in FUNCTIONS.items():
        function = getattr(raw, name)
        if doc is None:
            assert not (function.__doc__ or "").strip(), name
        else:
            for text in (doc,) if isinstance(doc, str) else doc:
                assert text in function.__doc__, name


def test_the_versions_that_added_analyser_functions_stand_on_lines_of_their_own(raw):
    for name in FUNCTIONS:
        if name.startswith("FrameTagRx_"):
            continue
        doc = getattr(raw, name).__doc__ or ""
        expected = [VERSIONS[name]] if name in VERSIONS else []
        assert re.findall(r"added in version ([\d.]*\d)", doc, re.I) == expected, name
        assert re.findall(r"^Added in version ([\d.]*\d)\.$", doc, re.M) == expected, name


# The result getters that reach Python with their result classes
# (python/tests/results/ tests them).
RESULT_GETTERS_WIRED = {"TriggerBasic_ResultGet", "TriggerBasic_ResultHistoryGet", "TriggerSizeDistribution_ResultGet",
                        "LatencyBasic_ResultGet", "LatencyBasic_ResultHistoryGet",
                        *("%s_%s" % (cls, op) for cls in ["LatencyDistribution", "OutOfSequence"]
                          for op in ["ResultGet", "ResultHistoryGet"])}


@pytest.mark.parametrize("name", sorted(RESULT_GETTERS_WIRED))
def test_the_wired_result_getters_have_functions(raw, name):
    assert hasattr(raw, name)


@pytest.mark.parametrize("name", [
    *("%s_%s" % (cls, op) for cls in ["TaggedRx", "LatencyBasic", "LatencyDistribution", "OutOfSequence"]
      for op in TAG_OPERATIONS),
    *("%s_%s" % (cls, op) for cls in ANALYSERS for op in ["ResultGet", "ResultHistoryGet", "Initialize", "Finalize"]
      if "%s_%s" % (cls, op) not in RESULT_GETTERS_WIRED),
    "Trigger_FilterSet", "Latency_FrameTagGet", "LatencyDistribution_FrameTagGet", "OutOfSequence_FrameTagSet",
    "FrameTagRx_SetFormat", "FrameTagRx_GetFormatFromString", "FrameTagRx_GetLoadweaverTaggedRx",
    "FrameTagRx_GetFormat", *("new_" + cls for cls in ANALYSERS + ["Rx", "TaggedRx", "FrameTagRx"]),
    *("delete_" + cls for cls in ANALYSERS + ["Rx", "Trigger", "Latency", "FrameTagRx"]),
])
def test_what_stays_with_the_library_has_no_function(raw, name):
    assert not hasattr(raw, name)


def test_only_trigger_and_latency_have_no_functions_of_their_own(raw):
    own = {n.split("_", 1)[0] for n in dir(raw) if "_" in n and "swig" not in n}
    assert "Trigger" not in own and "Latency" not in own
    assert {"Rx", "TaggedRx", *ANALYSERS, "FrameTagRx"} <= own


@pytest.mark.parametrize("function,args,text", [
    ("LatencyDistribution_RangeSet", (None, 1), "LatencyDistribution_RangeSet expected 3 arguments, got 2"),
    ("LatencyDistribution_RangeSet", (None, 1, 2, 3), "LatencyDistribution_RangeSet expected 3 arguments, got 4"),
    ("Rx_FilterSet", (None,), "Rx_FilterSet expected 2 arguments, got 1"),
    ("TaggedRx_FrameTagSet", (None, None, None), "TaggedRx_FrameTagSet expected 2 arguments, got 3"),
    ("LatencyDistribution_FrameTagSet", (None,), "LatencyDistribution_FrameTagSet expected 2 arguments, got 1"),
    ("FrameTagRx_PositionSet", (None,), "FrameTagRx_PositionSet expected 2 arguments, got 1"),
])
def test_the_argument_count_is_checked_first(raw, function, args, text):
    with pytest.raises(TypeError) as info:
        getattr(raw, function)(*args)
    assert str(info.value) == text


@pytest.mark.parametrize("function,args,type_text", [
    ("Rx_FilterSet", ("tcp",), "API::Rx *"),
    ("Rx_FilterGet", (), "API::Rx const *"),
    ("TaggedRx_FrameTagGet", (), "API::TaggedRx *"),
    ("TriggerBasic_FilterSet", ("tcp",), "API::TriggerBasic *"),
    ("LatencyDistribution_RangeGet", (), "API::LatencyDistribution const *"),
    ("LatencyDistribution_BucketCountGet", (), "API::LatencyDistribution const *"),
    ("FrameTagRx_PositionGet", (), "API::FrameTagRx *"),
])
def test_an_object_of_another_class_is_refused(raw, server, function, args, type_text):
    frame = server.PortCreate("trunk-1-2").TxStreamAdd().FrameAdd()
    for other in [frame, frame.FrameTagTimeGet(), frame.StreamGet().PortGet()]:
        with pytest.raises(TypeError) as info:
            getattr(raw, function)(other, *args)
        assert str(info.value) == "in method '%s', argument 1 of type '%s'" % (function, type_text)


# ---- Against scripted analyser commands ---------------------------------------

@pytest.fixture
def scripted(emulator):
    """The five areas' commands offered and answered by script: creates with
    fixed identifiers, the tracker's range 0 to 1 s, the tag reads with the
    server's defaults, every other command with an empty success."""
    names = []
    for area, create, ident in AREAS.values():
        names += [create, area + ".SetFilter", area + ".Destroy",
                  area + (".Reset" if area == "Latency.Tracker" else ".ClearCounters")]
        emulator.reply(create, I64(ident), times=None)
    for area, (tag_type, code) in TAG_DEFAULTS.items():
        names += [area + "." + op for op in TAG_OPERATIONS]
        emulator.reply(area + ".GetTagFormat", L(I32(tag_type), I32(code)), times=None)
        emulator.reply(area + ".GetTagMetrics", L(I32(8), I32(1)), times=None)
        emulator.reply(area + ".GetTagPosition", I32(8), times=None)
    names += ["Latency.Tracker." + c for c in ["GetRange", "SetRange", "GetBucketWidth", "GetBucketCount"]]
    emulator.reply("Latency.Tracker.GetRange", L(I64(0), I64(1000000000)), times=None)
    emulator.add_commands(*names)
    for name in names:
        if "Create" not in name and ".Get" not in name:
            emulator.reply(name, times=None)
    return emulator


@pytest.fixture
def port(root, scripted):
    return root.ServerAdd("127.0.0.1", scripted.port).PortCreate("trunk-1-2")


def requests(emulator):
    return [(r.command, r.args) for r in emulator.journal()]


@pytest.mark.parametrize("name", ANALYSERS)
def test_rx_functions_run_the_filter_operations_of_the_objects_own_kind(lw, raw, port, scripted, name):
    area, _, ident = AREAS[name]
    analyser = getattr(port, ADD[name])()
    assert type(analyser) is getattr(lw, name)
    assert raw.Rx_FilterGet(analyser) == ""
    scripted.journal(clear=True)
    text = "ether host 02:00:00:00:00:01 and not port 22 \u2013 caf\u00e9"
    assert raw.Rx_FilterSet(analyser, text) is None
    sent = scripted.journal(area + ".SetFilter")
    assert [r.args for r in sent] == [L(I64(ident), STR(text.encode("utf-8")))]
    assert getattr(raw, name + "_FilterGet")(analyser) == text
    assert raw.Rx_FilterGet(analyser) == text


@pytest.mark.parametrize("function,given", [
    ("TriggerBasic_FilterSet", "TriggerSizeDistribution"),
    ("TriggerSizeDistribution_FilterSet", "TriggerBasic"),
    ("LatencyBasic_FilterSet", "LatencyDistribution"),
    ("OutOfSequence_FilterSet", "LatencyBasic"),
])
def test_a_class_function_refuses_a_sibling_analyser(raw, port, function, given):
    analyser = getattr(port, ADD[given])()
    with pytest.raises(TypeError) as info:
        getattr(raw, function)(analyser, "tcp")
    assert str(info.value) == "in method '%s', argument 1 of type 'API::%s *'" % (function, function.split("_")[0])


@pytest.mark.parametrize("name", ["TriggerBasic", "TriggerSizeDistribution"])
def test_tagged_functions_refuse_a_trigger(raw, port, name):
    with pytest.raises(TypeError) as info:
        raw.TaggedRx_FrameTagGet(getattr(port, ADD[name])())
    assert str(info.value) == "in method 'TaggedRx_FrameTagGet', argument 1 of type 'API::TaggedRx *'"


def test_the_range_comes_back_as_an_owned_copy(lw, raw, port, scripted):
    distribution = port.RxLatencyDistributionAdd()
    scripted.journal(clear=True)
    assert raw.LatencyDistribution_RangeSet(distribution, 500, 1000000000) is None
    assert requests(scripted) == [("Latency.Tracker.SetRange", L(I64(704), I64(500), I64(1000000000)))]
    pair = raw.LatencyDistribution_RangeGet(distribution)
    assert type(pair) is lw.Int64Pair and pair.this.own()
    assert (pair.first, pair.second) == (500, 1000000000)
    pair.first = 7
    assert raw.LatencyDistribution_RangeMinimumGet(distribution) == 500
    assert raw.LatencyDistribution_RangeGet(distribution).first == 500
    assert scripted.journal("Latency.Tracker.GetRange") == []


@pytest.mark.parametrize("args,error,text", [
    (("x", 1), TypeError, "argument 2 of type 'int64_t'"),
    ((1.5, "x"), TypeError, "argument 2 of type 'int64_t'"),
    ((2 ** 63, "x"), OverflowError, "argument 2 of type 'int64_t'"),
    ((0, 2 ** 63), OverflowError, "argument 3 of type 'int64_t'"),
    ((0, None), TypeError, "argument 3 of type 'int64_t'"),
])
def test_range_bounds_are_checked_minimum_first_and_nothing_is_sent(raw, port, scripted, args, error, text):
    distribution = port.RxLatencyDistributionAdd()
    scripted.journal(clear=True)
    with pytest.raises(error) as info:
        raw.LatencyDistribution_RangeSet(distribution, *args)
    assert str(info.value) == "in method 'LatencyDistribution_RangeSet', " + text
    assert scripted.journal() == []
    assert (distribution.RangeMinimumGet(), distribution.RangeMaximumGet()) == (0, 1000000000)


def test_the_two_frame_tag_set_functions_run_different_operations(lw, raw, port, scripted):
    distribution = port.RxLatencyDistributionAdd()
    tag = port.TxStreamAdd().FrameAdd().FrameTagSequenceGet()
    scripted.journal(clear=True)
    with pytest.raises(lw.ConfigError) as info:
        raw.TaggedRx_FrameTagSet(distribution, tag)
    assert info.value.getInfo() == "FrameTag is of incorrect Type"
    assert scripted.journal() == []
    raw.LatencyDistribution_FrameTagSet(distribution, tag)
    assert [c for c, _ in requests(scripted) if c.startswith("Latency")] == [
        "Latency.Tracker.SetTagFormat", "Latency.Tracker.SetTagMetrics", "Latency.Tracker.SetTagPosition"]
    assert scripted.journal("Latency.Tracker.SetTagFormat")[0].args == L(I64(704), L(I32(1), I32(1)))


@pytest.mark.parametrize("function", ["TaggedRx_FrameTagSet", "LatencyDistribution_FrameTagSet"])
def test_a_tag_argument_that_is_not_a_transmit_tag(raw, port, function):
    distribution = port.RxLatencyDistributionAdd()
    with pytest.raises(ValueError) as info:
        getattr(raw, function)(distribution, None)
    assert str(info.value) == ("invalid null reference in method '%s', argument 2 of type 'API::FrameTagTx &'"
                               % function)
    with pytest.raises(TypeError) as info:
        getattr(raw, function)(distribution, distribution.FrameTagGet())
    assert str(info.value) == "in method '%s', argument 2 of type 'API::FrameTagTx &'" % function


@pytest.mark.parametrize("position,wire", [(0, 0), (12, 12), (2 ** 31, -2 ** 31), (4294967295, -1)])
def test_receive_tag_positions_travel_as_int32_bits(raw, port, scripted, position, wire):
    tag = raw.TaggedRx_FrameTagGet(port.RxOutOfSequenceBasicAdd())
    assert type(tag).__name__ == "FrameTagRx" and tag.TypeGet() == 1
    scripted.journal(clear=True)
    raw.FrameTagRx_PositionSet(tag, position)
    assert requests(scripted) == [("OutOfSequence.SetTagPosition", L(I64(705), I32(wire)))]


@pytest.mark.parametrize("position,error", [(-1, OverflowError), (2 ** 32, OverflowError), ("8", TypeError)])
def test_receive_tag_positions_outside_32_bits_are_refused(raw, port, scripted, position, error):
    tag = port.RxLatencyBasicAdd().FrameTagGet()
    scripted.journal(clear=True)
    with pytest.raises(error) as info:
        raw.FrameTagRx_PositionSet(tag, position)
    assert str(info.value) == ("in method 'FrameTagRx_PositionSet', argument 2 of type "
                               "'API::FrameTag::frame_position_type'")
    assert scripted.journal() == []


def test_a_format_change_leaves_earlier_format_and_metrics_handles_stale(raw, port, scripted):
    tag = port.RxLatencyBasicAdd().FrameTagGet()
    tag_format, metrics = tag.FormatGet(), tag.MetricsGet()
    assert tag_format.FormatStringGet() == "TimeStamp-10Nanoseconds"
    scripted.journal(clear=True)
    # Always sent, also for the current format.
    raw.FrameTagRx_FormatSetFromString(tag, "timestamp-10nanoseconds")
    assert requests(scripted) == [("Latency.Basic.SetTagFormat", L(I64(703), L(I32(0), I32(2))))]
    for stale, function in [(tag_format, "FrameTagFormat_FormatStringGet"), (metrics, "FrameTagMetrics_LengthGet")]:
        with pytest.raises(ReferenceError):
            getattr(raw, function)(stale)
    assert tag.FormatGet().FormatStringGet() == "TimeStamp-10Nanoseconds"


def test_a_metrics_change_leaves_the_format_handle_usable(raw, port, scripted):
    tag = port.RxLatencyBasicAdd().FrameTagGet()
    tag_format, metrics = tag.FormatGet(), tag.MetricsGet()
    raw.FrameTagRx_MetricsSet(tag, port.TxStreamAdd().FrameAdd().FrameTagTimeGet().MetricsGet())
    assert tag_format.FormatStringGet() == "TimeStamp-10Nanoseconds"
    with pytest.raises(ReferenceError):
        metrics.LengthGet()


def test_a_format_of_the_other_type_is_refused_by_the_receive_tag(lw, raw, port, scripted):
    tag = port.RxLatencyBasicAdd().FrameTagGet()
    other = port.TxStreamAdd().FrameAdd().FrameTagSequenceGet().FormatGet()
    scripted.journal(clear=True)
    with pytest.raises(lw.ConfigError) as info:
        raw.FrameTagRx_FormatSet(tag, other)
    assert info.value.getInfo() == "FrameTagFormat is for different Frame Tag Type"
    assert [c for c, _ in requests(scripted)] == ["Latency.Basic.GetTagFormat"]


@pytest.mark.parametrize("name", ANALYSERS)
def test_a_removed_analysers_handle_raises_reference_error_and_sends_nothing(raw, port, scripted, name):
    analyser = getattr(port, ADD[name])()
    getattr(port, REMOVE[name])(analyser)
    area, _, ident = AREAS[name]
    assert [r.args for r in scripted.wait_requests(1, area + ".Destroy")] == [L(I64(ident))]
    scripted.journal(clear=True)
    for call in [lambda: raw.Rx_FilterGet(analyser), lambda: getattr(raw, name + "_FilterSet")(analyser, "tcp"),
                 lambda: getattr(raw, name + "_ResultClear")(analyser)]:
        with pytest.raises(ReferenceError):
            call()
    assert scripted.journal() == []
    assert len(getattr(port, ADD[name].replace("Add", "Get"))()) == 0


def test_a_receive_tag_goes_with_its_analyser(raw, port, scripted):
    analyser = port.RxOutOfSequenceBasicAdd()
    tag = analyser.FrameTagGet()
    port.RxOutOfSequenceBasicRemove(analyser)
    with pytest.raises(ReferenceError):
        raw.FrameTagRx_PositionGet(tag)


def test_none_as_the_analyser_runs_nothing(raw, port, scripted):
    scripted.journal(clear=True)
    for call in [lambda: raw.Rx_FilterSet(None, "tcp"), lambda: raw.TaggedRx_FrameTagGet(None),
                 lambda: raw.LatencyDistribution_RangeSet(None, 1, 2)]:
        with pytest.raises((TypeError, ValueError)):
            call()
    assert scripted.journal() == []


@pytest.mark.parametrize("name", ANALYSERS)
def test_a_refused_empty_filter_leaves_nothing_on_the_port_and_destroys_the_server_object(lw, port, scripted, name):
    area, create, ident = AREAS[name]
    scripted.clear_scripts(area + ".SetFilter")
    scripted.reply_error(area + ".SetFilter", "BadFilter", "no")
    scripted.journal(clear=True)
    with pytest.raises(lw.ConfigError):
        getattr(port, ADD[name])()
    assert len(getattr(port, ADD[name].replace("Add", "Get"))()) == 0
    assert [r.args for r in scripted.wait_requests(1, area + ".Destroy")] == [L(I64(ident))]
    assert [c for c, _ in requests(scripted)][0] == create


def test_a_tracker_whose_range_cannot_be_read_is_destroyed_again(lw, port, scripted):
    scripted.clear_scripts("Latency.Tracker.GetRange")
    scripted.reply_error("Latency.Tracker.GetRange", "TechnicalError", "not ready")
    scripted.journal(clear=True)
    with pytest.raises(lw.TechnicalError):
        port.RxLatencyDistributionAdd()
    assert len(port.RxLatencyDistributionGet()) == 0
    assert [r.args for r in scripted.wait_requests(1, "Latency.Tracker.Destroy")] == [L(I64(704))]
    assert [c for c, _ in requests(scripted)][:2] == ["Latency.Tracker.Create", "Latency.Tracker.GetRange"]
    assert scripted.journal("Latency.Tracker.SetFilter") == []


@pytest.mark.parametrize("family", ["RxTriggerBasic", "RxTriggerSizeDistribution", "RxLatencyBasic",
                                    "RxLatencyDistribution", "RxOutOfSequenceBasic"])
def test_the_ports_analyser_families_carry_their_texts(raw, family):
    assert "Added in version 2.5.0." in getattr(raw, "LoadweaverPort_%sAdd" % family).__doc__
    assert "Added in version 2.5.0." in getattr(raw, "LoadweaverPort_%sGet" % family).__doc__
    assert not (getattr(raw, "LoadweaverPort_%sRemove" % family).__doc__ or "").strip()


@pytest.mark.parametrize("name", ANALYSERS)
def test_remove_with_none_raises_value_error(raw, port, name):
    getattr(port, ADD[name])()
    with pytest.raises(ValueError) as info:
        getattr(raw, "LoadweaverPort_" + REMOVE[name])(port, None)
    assert str(info.value) == ("invalid null reference in method 'LoadweaverPort_%s', argument 2 of type 'API::%s &'"
                               % (REMOVE[name], name))
    assert len(getattr(port, ADD[name].replace("Add", "Get"))()) == 1


@pytest.mark.parametrize("name", ANALYSERS)
def test_get_lists_the_analysers_in_a_container_python_owns(lw, port, name):
    get = getattr(port, ADD[name].replace("Add", "Get"))
    empty = get()
    assert type(empty) is getattr(lw, name + "List") and empty.this.own() and len(empty) == 0
    first, second = getattr(port, ADD[name])(), getattr(port, ADD[name])()
    assert [a.this for a in get()] == [first.this, second.this]
    assert all(type(a) is getattr(lw, name) for a in get())

"""A frame's modifiers from Python. Field modifiers: the creation sequence
(the create command and the kind's reads back, in order; a failed read
destroys the new server modifier), a server without the create command, the
one slot that refuses a second modifier, setters that store what they sent
or read the server's values back, refusals that keep the old values, the
slot's destroy and the frame's teardown. Size modifiers: the size checks
(two maximum-MDL reads per setter, both bounds inclusive), the whole
setting sent by each setter, the replacement order and a port whose maximum
MDL is below 1514. Requests are read back from the emulator's journal."""

import pytest
from lwemu.codec import I32, I64, L
from streamjournal import commands, expect_argument_error, frame_on, ident, only, requests

KINDS = {
    # Add function, class, the reads at creation, the reads after a re-reading set.
    "Incremental": ("ModifierFieldIncrementalAdd", ["Offset", "Length", "InitialValue", "MinimumValue",
                                                    "MaximumValue", "ValueStep"],
                    ["InitialValue", "MinimumValue", "MaximumValue"]),
    "Random": ("ModifierFieldRandomAdd", ["Offset", "Length", "MinimumValue", "MaximumValue"],
               ["MinimumValue", "MaximumValue"]),
}
CLASS = {"Incremental": "FieldModifierIncremental", "Random": "FieldModifierRandom"}
ADD = {"Incremental": "FrameModifier.AddIncrementalFieldModifier",
       "Random": "FrameModifier.AddRandomFieldModifier"}


def add(frame, kind):
    return getattr(frame, KINDS[kind][0])()


def gets(names, mod_id):
    return [("FrameModifier.GetFieldModifier%s" % name, L(mod_id)) for name in names]


# ---- Field modifiers: creation ---------------------------------------------

@pytest.mark.parametrize("kind", KINDS)
def test_creation_sends_the_create_and_the_kinds_reads_in_order(lw, frame, emulator, kind):
    frame_id = ident(only(emulator, "Frame"))
    emulator.journal(clear=True)
    modifier = add(frame, kind)
    mod_id = ident(only(emulator, CLASS[kind]))
    assert requests(emulator) == [(ADD[kind], L(frame_id))] + gets(KINDS[kind][1], mod_id)
    assert type(modifier) is getattr(lw, "FrameFieldModifier" + kind)
    emulator.journal(clear=True)
    values = [modifier.OffsetGet(), modifier.LengthGet(), modifier.MinimumGet(), modifier.MaximumGet()]
    assert values == [56, 2, 0, 65535]
    if kind == "Incremental":
        assert [modifier.InitialValueGet(), modifier.StepGet()] == [0, 1]
    assert emulator.journal() == []


@pytest.mark.parametrize("kind", KINDS)
def test_a_server_without_the_create_command_refuses_before_sending(lw, root, emulator, kind):
    emulator.drop_commands(ADD[kind])
    frame = frame_on(root, emulator)
    emulator.journal(clear=True)
    with pytest.raises(lw.UnsupportedFeature) as raised:
        add(frame, kind)
    assert raised.value.getInfo() == "Frame Field Modifiers"
    assert emulator.journal() == []
    assert len(getattr(frame, "ModifierField%sGet" % kind)()) == 0


@pytest.mark.parametrize("kind", KINDS)
def test_a_failed_read_back_destroys_the_new_server_modifier(lw, frame, emulator, kind):
    reads = KINDS[kind][1]
    failing = "FrameModifier.GetFieldModifier" + reads[-1]
    emulator.reply_error(failing, "TechnicalError", "read failed")
    emulator.journal(clear=True)
    with pytest.raises(lw.TechnicalError):
        add(frame, kind)
    [destroy] = emulator.wait_requests(1, "FrameModifier.DestroyFieldModifier")
    [failed] = emulator.journal(failing)
    assert destroy.args == failed.args  # the modifier just made
    assert commands(emulator) == (
        [ADD[kind]] + ["FrameModifier.GetFieldModifier" + name for name in reads]
        + ["FrameModifier.DestroyFieldModifier"])
    assert emulator.objects(CLASS[kind]) == []
    assert len(getattr(frame, "ModifierField%sGet" % kind)()) == 0
    add(frame, kind)  # the slot stayed empty


@pytest.mark.parametrize("first", KINDS)
@pytest.mark.parametrize("second", KINDS)
def test_the_slot_refuses_a_second_modifier_of_either_kind(raw, frame, emulator, first, second):
    kept = add(frame, first)
    emulator.journal(clear=True)
    with pytest.raises(RuntimeError, match=r"^Quandrel::Communication::UnsupportedConfig: UnsupportedConfig$"):
        add(frame, second)
    assert emulator.journal() == []
    [listed] = getattr(frame, "ModifierField%sGet" % first)()
    assert listed.this == kept.this
    # Either destroy empties the slot, whatever it holds (the argument is not looked at).
    other_frame_modifier = add(frame.StreamGet().FrameAdd(), second)
    getattr(frame, "ModifierField%sDestroy" % second)(other_frame_modifier)
    emulator.wait_requests(1, "FrameModifier.DestroyFieldModifier")
    assert len(getattr(frame, "ModifierField%sGet" % first)()) == 0
    add(frame, second)
    with pytest.raises(ReferenceError):
        raw.FrameFieldModifier_OffsetGet(kept)
    assert other_frame_modifier.OffsetGet() == 56  # the other frame's is untouched


def test_the_kind_lists_show_the_slot(lw, frame):
    assert isinstance(frame.ModifierFieldIncrementalGet(), lw.FrameModifierFieldIncrementalList)
    modifier = frame.ModifierFieldRandomAdd()
    assert len(frame.ModifierFieldIncrementalGet()) == 0
    assert isinstance(frame.ModifierFieldRandomGet(), lw.FrameModifierFieldRandomList)
    assert [m.this for m in frame.ModifierFieldRandomGet()] == [modifier.this]


# ---- Field modifiers: setters ----------------------------------------------

STORING = [
    # Kind, setter, getter, wire name part, packing, value.
    ("Incremental", "OffsetSet", "OffsetGet", "Offset", I32, 10),
    ("Incremental", "LengthSet", "LengthGet", "Length", I32, 4),
    ("Incremental", "StepSet", "StepGet", "ValueStep", I64, -2),
    ("Random", "OffsetSet", "OffsetGet", "Offset", I32, 0),
    ("Random", "LengthSet", "LengthGet", "Length", I32, 7),
]


@pytest.mark.parametrize("kind,setter,getter,wire,pack,value", STORING)
def test_offset_length_and_step_store_the_value_sent(frame, emulator, kind, setter, getter, wire, pack, value):
    modifier = add(frame, kind)
    mod_id = ident(only(emulator, CLASS[kind]))
    emulator.journal(clear=True)
    getattr(modifier, setter)(value)
    assert requests(emulator) == [("FrameModifier.SetFieldModifier" + wire, L(mod_id, pack(value)))]
    assert getattr(modifier, getter)() == value


REREADING = [
    # Kind, setter, wire name part, value, (initial, minimum, maximum) the server then holds.
    ("Incremental", "InitialValueSet", "InitialValue", 70000, (65535, 0, 65535)),
    ("Incremental", "MinimumSet", "MinimumValue", 100, (100, 100, 65535)),
    ("Incremental", "MaximumSet", "MaximumValue", -1 + 2 ** 63, (0, 0, 2 ** 63 - 1)),
    ("Random", "MinimumSet", "MinimumValue", -(2 ** 63), (None, -(2 ** 63), 65535)),
    ("Random", "MaximumSet", "MaximumValue", 1, (None, 0, 1)),
]


@pytest.mark.parametrize("kind,setter,wire,value,held", REREADING)
def test_value_setters_read_the_servers_values_back(frame, emulator, kind, setter, wire, value, held):
    modifier = add(frame, kind)
    mod_id = ident(only(emulator, CLASS[kind]))
    emulator.journal(clear=True)
    getattr(modifier, setter)(value)
    assert requests(emulator) == ([("FrameModifier.SetFieldModifier" + wire, L(mod_id, I64(value)))]
                                  + gets(KINDS[kind][2], mod_id))
    initial, minimum, maximum = held
    assert [modifier.MinimumGet(), modifier.MaximumGet()] == [minimum, maximum]
    if kind == "Incremental":
        assert modifier.InitialValueGet() == initial


@pytest.mark.parametrize("kind,setter,getter,value", [
    ("Incremental", "OffsetSet", "OffsetGet", -1),
    ("Incremental", "OffsetSet", "OffsetGet", 1514),
    ("Incremental", "LengthSet", "LengthGet", 8),
    ("Incremental", "StepSet", "StepGet", 0),
    ("Incremental", "MinimumSet", "MinimumGet", 65535),
    ("Random", "MaximumSet", "MaximumGet", 0),
    ("Random", "LengthSet", "LengthGet", 0),
])
def test_a_refused_setter_keeps_the_value_and_reads_nothing(lw, frame, emulator, kind, setter, getter, value):
    modifier = add(frame, kind)
    before = getattr(modifier, getter)()
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError):
        getattr(modifier, setter)(value)
    assert len(emulator.journal()) == 1
    assert getattr(modifier, getter)() == before


def test_a_failed_re_read_keeps_the_values_read_before_it(lw, frame, emulator):
    modifier = frame.ModifierFieldIncrementalAdd()
    emulator.reply_error("FrameModifier.GetFieldModifierMaximumValue", "TechnicalError", "lost")
    with pytest.raises(lw.TechnicalError):
        modifier.MinimumSet(4470)  # the server pulls the initial value up to it
    assert [modifier.InitialValueGet(), modifier.MinimumGet(), modifier.MaximumGet()] == [4470, 4470, 65535]


def test_base_functions_run_the_kinds_operations(raw, frame, emulator):
    modifier = frame.ModifierFieldRandomAdd()
    raw.FrameFieldModifier_OffsetSet(modifier, 20)
    raw.FrameFieldModifier_LengthSet(modifier, 3)
    assert [modifier.OffsetGet(), raw.FrameFieldModifier_LengthGet(modifier)] == [20, 3]
    assert only(emulator, "FieldModifierRandom")["data"]["offset"] == 20
    assert raw.FrameFieldModifier_FrameGet(modifier).this == frame.this


@pytest.mark.parametrize("function,value,error,text", [
    ("FrameFieldModifierIncremental_OffsetSet", 2 ** 31, OverflowError, "std::int32_t"),
    ("FrameFieldModifierIncremental_LengthSet", "2", TypeError, "std::int32_t"),
    ("FrameFieldModifierIncremental_MaximumSet", 2 ** 63, OverflowError, "std::int64_t"),
    ("FrameFieldModifierIncremental_StepSet", 1.0, TypeError, "std::int64_t"),
    ("FrameFieldModifierRandom_MinimumSet", -(2 ** 63) - 1, OverflowError, "std::int64_t"),
    ("FrameFieldModifier_OffsetSet", None, TypeError, "std::int32_t"),
])
def test_argument_errors_name_the_declared_type(raw, frame, emulator, function, value, error, text):
    modifier = add(frame, function.split("_")[0][len("FrameFieldModifier"):] or "Random")
    expect_argument_error(raw, emulator, function, modifier, value, error, text)


def test_functions_of_one_kind_refuse_the_other(raw, frame):
    modifier = frame.ModifierFieldRandomAdd()
    with pytest.raises(TypeError, match=r"in method 'FrameFieldModifierIncremental_OffsetGet', argument 1 of "
                                        r"type 'API::FrameFieldModifierIncremental const \*'"):
        raw.FrameFieldModifierIncremental_OffsetGet(modifier)
    with pytest.raises(TypeError, match=r"FrameFieldModifierRandom_MinimumSet expected 2 arguments, got 1"):
        raw.FrameFieldModifierRandom_MinimumSet(modifier)
    with pytest.raises(ValueError, match=r"invalid null reference in method 'Frame_ModifierFieldRandomDestroy', "
                                         r"argument 2 of type 'API::FrameFieldModifierRandom &'"):
        frame.ModifierFieldRandomDestroy(None)


def test_description_lists_the_settings_in_name_order(raw, frame):
    modifier = frame.ModifierFieldIncrementalAdd()
    modifier.StepSet(-3)
    assert raw.AbstractObject_DescriptionGet(modifier) == (
        "FrameFieldModifierIncremental: {\n  Initial value: 0\n  Length: 2\n  Maximum value: 65535\n"
        "  Minimum value: 0\n  Offset: 56\n  Step: -3\n}\n")
    random = frame.StreamGet().FrameAdd().ModifierFieldRandomAdd()
    assert raw.AbstractObject_DescriptionGet(random) == (
        "FrameFieldModifierRandom: {\n  Length: 2\n  Maximum value: 65535\n  Minimum value: 0\n  Offset: 56\n}\n")


def test_removing_the_frame_destroys_the_frame_then_its_modifier(stream, frame, emulator):
    frame.ModifierFieldIncrementalAdd()
    frame_id = ident(only(emulator, "Frame"))
    mod_id = ident(only(emulator, "FieldModifierIncremental"))
    emulator.journal(clear=True)
    stream.FrameDestroy(frame)
    emulator.wait_requests(2)
    assert requests(emulator) == [("Frame.Destroy", L(frame_id)), ("FrameModifier.DestroyFieldModifier", L(mod_id))]


# ---- Size modifiers ---------------------------------------------------------

SIZE_KINDS = {
    # Set function, wire command, defaults.
    "Growing": ("ModifierSizeGrowingSet", "Frame.SetGrowingSizeModifier", [60, 1514, 1, 1]),
    "Random": ("ModifierSizeRandomSet", "Frame.SetRandomSizeModifier", [60, 1514]),
}


def mdl_reads(port_id, count=2):
    return [("Port.GetMaximumMDL", L(port_id))] * count


def sizes(command, frame_id, values):
    return (command, L(frame_id, *[I64(v) for v in values]))


@pytest.mark.parametrize("kind", SIZE_KINDS)
def test_setting_a_size_modifier_checks_both_sizes_then_sends_the_defaults(lw, frame, emulator, kind):
    function, command, defaults = SIZE_KINDS[kind]
    port_id, frame_id = ident(only(emulator, "Port")), ident(only(emulator, "Frame"))
    emulator.journal(clear=True)
    modifier = getattr(frame, function)()
    assert type(modifier) is getattr(lw, "FrameSizeModifier" + kind)
    assert requests(emulator) == mdl_reads(port_id) + [sizes(command, frame_id, defaults)]
    assert [modifier.MinimumGet(), modifier.MaximumGet()] == [60, 1514]
    assert getattr(frame, "ModifierSize%sGet" % kind)().this == modifier.this


SIZE_SETTERS = [
    # Kind, setter, index in the setting, value.
    ("Growing", "MinimumSet", 0, 60),
    ("Growing", "MaximumSet", 1, 4000),
    ("Growing", "StepSet", 2, 7),
    ("Growing", "IterationSet", 3, 3),
    ("Random", "MinimumSet", 0, 100),
    ("Random", "MaximumSet", 1, 4000),
]


@pytest.mark.parametrize("kind,setter,index,value", SIZE_SETTERS)
def test_each_setter_reads_the_mdl_twice_and_sends_the_whole_setting(frame, emulator, kind, setter, index, value):
    function, command, defaults = SIZE_KINDS[kind]
    modifier = getattr(frame, function)()
    emulator.reply("Port.GetMaximumMDL", I32(4000), times=None)  # below the server's own limit of 8192
    port_id, frame_id = ident(only(emulator, "Port")), ident(only(emulator, "Frame"))
    emulator.journal(clear=True)
    getattr(modifier, setter)(value)
    expected = list(defaults)
    expected[index] = value
    assert requests(emulator) == mdl_reads(port_id) + [sizes(command, frame_id, expected)]
    assert getattr(modifier, setter.replace("Set", "Get"))() == value


@pytest.mark.parametrize("kind", SIZE_KINDS)
@pytest.mark.parametrize("setter,value,private,reads", [
    ("MinimumSet", 59, "FrameTooSmall", 0),
    ("MinimumSet", -5, "FrameTooSmall", 0),
    ("MaximumSet", 59, "FrameTooSmall", 1),
    ("MaximumSet", 9011, "FrameSizeExceedsMDL", 2),
    ("MinimumSet", 9011, "FrameSizeExceedsMDL", 1),
])
def test_sizes_outside_the_bounds_are_refused_before_sending(lw, frame, emulator, kind, setter, value, private,
                                                             reads):
    modifier = getattr(frame, SIZE_KINDS[kind][0])()
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError) as raised:
        getattr(modifier, setter)(value)
    assert raised.value.getInfo() == str(value)
    assert raised.value.getMessage() != str(value)  # the private class keys its own message
    assert commands(emulator) == ["Port.GetMaximumMDL"] * reads
    assert [modifier.MinimumGet(), modifier.MaximumGet()] == [60, 1514]


@pytest.mark.parametrize("setter,value,expected", [
    ("StepSet", 0, [60, 1514, 0, 1]),
    ("StepSet", -3, [60, 1514, -3, 1]),
    ("IterationSet", 0, [60, 1514, 1, 0]),
    ("MinimumSet", 1000, [1000, 500, 1, 1]),
])
def test_other_rules_are_left_to_the_server(lw, frame, emulator, setter, value, expected):
    modifier = frame.ModifierSizeGrowingSet()
    if setter == "MinimumSet":
        modifier.MaximumSet(500)
    frame_id = ident(only(emulator, "Frame"))
    before = [modifier.MinimumGet(), modifier.MaximumGet(), modifier.StepGet(), modifier.IterationGet()]
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError):
        getattr(modifier, setter)(value)
    assert emulator.journal()[-1].command == "Frame.SetGrowingSizeModifier"
    assert emulator.journal()[-1].args == sizes("Frame.SetGrowingSizeModifier", frame_id, expected)[1]
    assert [modifier.MinimumGet(), modifier.MaximumGet(), modifier.StepGet(), modifier.IterationGet()] == before


def test_replacing_sends_the_new_setting_before_the_old_goes_and_nothing_for_it(raw, frame, emulator):
    growing = frame.ModifierSizeGrowingSet()
    port_id, frame_id = ident(only(emulator, "Port")), ident(only(emulator, "Frame"))
    emulator.journal(clear=True)
    random = frame.ModifierSizeRandomSet()
    assert requests(emulator) == mdl_reads(port_id) + [sizes("Frame.SetRandomSizeModifier", frame_id, [60, 1514])]
    assert frame.ModifierSizeGrowingGet() is None
    assert frame.ModifierSizeRandomGet().this == random.this
    assert frame.ModifierSizeGet().this == random.this
    with pytest.raises(ReferenceError):
        growing.MinimumGet()
    with pytest.raises(ReferenceError):
        raw.FrameSizeModifier_FrameGet(growing)
    # Either destroy empties the slot, whatever it holds, and sends nothing;
    # an empty slot stays empty.
    other = frame.StreamGet().FrameAdd().ModifierSizeGrowingSet()
    emulator.journal(clear=True)
    frame.ModifierSizeGrowingDestroy(other)
    assert frame.ModifierSizeGet() is None
    frame.ModifierSizeGrowingDestroy(other)
    assert emulator.journal() == []
    with pytest.raises(ReferenceError):
        random.MinimumGet()
    assert other.MinimumGet() == 60  # the other frame's is untouched


def test_destroying_sends_nothing_and_the_server_keeps_the_setting(frame, emulator):
    modifier = frame.ModifierSizeRandomSet()
    modifier.MaximumSet(2000)
    emulator.journal(clear=True)
    frame.ModifierSizeRandomDestroy(modifier)
    frame.ModifierSizeGrowingDestroy(frame.StreamGet().FrameAdd().ModifierSizeGrowingSet())
    assert commands(emulator) == ["Frame.Create"] + ["Frame.GetL3AutoChecksumEnabled",
        "Frame.GetL3AutoLengthEnabled", "Frame.GetL4AutoChecksumEnabled", "Frame.GetL4AutoLengthEnabled",
        "Port.GetMaximumMDL", "Port.GetMaximumMDL", "Frame.SetGrowingSizeModifier"]
    assert frame.ModifierSizeGet() is None
    first = [f for f in emulator.objects("Frame")][0]
    assert first["data"]["size"]["maximum"] == 2000


def test_no_size_modifier_on_a_port_whose_maximum_mdl_is_below_1514(lw, frame, emulator):
    kept = frame.ModifierSizeGrowingSet()
    emulator.reply("Port.GetMaximumMDL", I32(1513), times=None)
    emulator.journal(clear=True)
    for function in ("ModifierSizeGrowingSet", "ModifierSizeRandomSet"):
        with pytest.raises(lw.ConfigError) as raised:
            getattr(frame, function)()
        assert raised.value.getInfo() == "1514"
    assert commands(emulator) == ["Port.GetMaximumMDL"] * 4
    assert frame.ModifierSizeGet().this == kept.this
    assert kept.MaximumGet() == 1514


def test_the_base_object_answers_the_base_functions_only(raw, stream, frame):
    frame.ModifierSizeRandomSet()
    base = frame.ModifierSizeGet()
    assert type(base).__name__ == "FrameSizeModifier"
    assert raw.FrameSizeModifier_FrameGet(base).this == frame.this
    with pytest.raises(TypeError, match=r"in method 'FrameSizeModifierRandom_MinimumGet', argument 1 of type "
                                        r"'API::FrameSizeModifierRandom const \*'"):
        raw.FrameSizeModifierRandom_MinimumGet(base)
    random = frame.ModifierSizeRandomGet()
    assert raw.FrameSizeModifierRandom_StreamGet(random).this == stream.this
    with pytest.raises(TypeError, match=r"in method 'FrameSizeModifierGrowing_MinimumGet', argument 1 of type "
                                        r"'API::FrameSizeModifierGrowing const \*'"):
        raw.FrameSizeModifierGrowing_MinimumGet(random)


@pytest.mark.parametrize("value,error", [(2 ** 31, OverflowError), (60.0, TypeError), ("60", TypeError)])
def test_frame_level_sizes_are_int32(raw, frame, emulator, value, error):
    modifier = frame.ModifierSizeGrowingSet()
    expect_argument_error(raw, emulator, "FrameSizeModifierGrowing_StepSet", modifier, value, error, "int32_t")


def test_a_bool_iteration_passes_as_an_int(raw, frame):
    modifier = frame.ModifierSizeGrowingSet()
    modifier.IterationSet(5)
    raw.FrameSizeModifierGrowing_IterationSet(modifier, True)
    assert modifier.IterationGet() == 1


def test_size_modifier_description(raw, frame):
    modifier = frame.ModifierSizeGrowingSet()
    modifier.StepSet(4)
    assert raw.AbstractObject_DescriptionGet(modifier) == (
        "FrameSizeModifierGrowing: {\n  Iteration: 1\n  Maximum: 1514\n  Minimum: 60\n  Step: 4\n}\n")

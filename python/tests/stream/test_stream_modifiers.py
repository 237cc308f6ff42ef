"""A stream's modifiers from Python. Size modifiers: the stream-level size
checks (two maximum-MDL reads, a negative size reported unsigned), the
values stored first and then applied to every frame the stream has (each
frame-level setter checking and sending the frame's whole setting), frames
added later, ReCommitValues, replacement and removal, the refusal of a step
or iteration that does not fit the frames' 32 bits. Timing modifiers: the
setting sent at creation and by each setter, refusals, replacement. Both
slots: the getters' AbstractModifier object and stale handles. Requests are
read back from the emulator's journal."""

import pytest
from lwemu.codec import I32, I64, L
from streamjournal import commands, expect_argument_error, ident, only, requests

MDL = "Port.GetMaximumMDL"
GROWING, RANDOM = "Frame.SetGrowingSizeModifier", "Frame.SetRandomSizeModifier"


def frame_sizes(emulator):
    return [f["data"].get("size") for f in emulator.objects("Frame")]


# ---- Stream size modifiers --------------------------------------------------

def test_on_a_stream_without_frames_only_the_two_mdl_reads_are_sent(stream, emulator):
    port_id = ident(only(emulator, "Port"))
    emulator.journal(clear=True)
    modifier = stream.GrowingSizeModifierAdd()
    assert requests(emulator) == [(MDL, L(port_id))] * 2
    assert [modifier.MinimumGet(), modifier.MaximumGet(), modifier.StepGet(), modifier.IterationGet()] == [
        60, 1514, 1, 1]
    emulator.journal(clear=True)
    modifier.StepSet(8)
    assert commands(emulator) == [MDL] * 2
    assert modifier.StepGet() == 8


def test_creation_gives_every_frame_a_growing_modifier_with_the_values(stream, emulator):
    first, second = stream.FrameAdd(), stream.FrameAdd()
    second.ModifierSizeRandomSet()
    old_random = second.ModifierSizeRandomGet()
    ids = [ident(f) for f in emulator.objects("Frame")]
    emulator.journal(clear=True)
    stream.GrowingSizeModifierAdd()
    per_frame = [MDL, MDL, GROWING] + [MDL, MDL, GROWING] * 4  # creation, then the four setters
    assert commands(emulator) == [MDL, MDL] + per_frame * 2
    sets = [r for r in emulator.journal() if r.command == GROWING]
    assert [r.args for r in sets[:5]] == [L(ids[0], *map(I64, (60, 1514, 1, 1)))] * 5
    assert [r.args[0] for r in sets[5:]] == [ids[1]] * 5
    assert second.ModifierSizeRandomGet() is None
    assert second.ModifierSizeGrowingGet().StepGet() == 1
    with pytest.raises(ReferenceError):
        old_random.MinimumGet()
    assert [s["kind"] for s in frame_sizes(emulator)] == ["growing", "growing"]


def test_a_setter_applies_all_four_values_to_each_frame(stream, emulator):
    frames = [stream.FrameAdd(), stream.FrameAdd()]
    modifier = stream.GrowingSizeModifierAdd()
    emulator.journal(clear=True)
    modifier.MaximumSet(3000)
    assert commands(emulator) == [MDL, MDL] + [MDL, MDL, GROWING] * 8
    for frame in frames:
        growing = frame.ModifierSizeGrowingGet()
        assert [growing.MinimumGet(), growing.MaximumGet(), growing.StepGet(), growing.IterationGet()] == [
            60, 3000, 1, 1]
    assert frame_sizes(emulator) == [{"kind": "growing", "minimum": 60, "maximum": 3000, "step": 1,
                                      "iteration": 1}] * 2


def test_the_random_kind_applies_minimum_and_maximum(stream, emulator):
    frame = stream.FrameAdd()
    emulator.journal(clear=True)
    modifier = stream.RandomSizeModifierAdd()
    assert commands(emulator) == [MDL, MDL] + [MDL, MDL, RANDOM] * 3
    emulator.journal(clear=True)
    modifier.MinimumSet(100)
    assert commands(emulator) == [MDL, MDL] + [MDL, MDL, RANDOM] * 2
    random = frame.ModifierSizeRandomGet()
    assert [random.MinimumGet(), random.MaximumGet()] == [100, 1514]
    assert frame_sizes(emulator) == [{"kind": "random", "minimum": 100, "maximum": 1514}]


@pytest.mark.parametrize("kind", ["Growing", "Random"])
@pytest.mark.parametrize("setter,value,info,reads", [
    ("MinimumSet", -1, "18446744073709551615", 1),
    ("MaximumSet", -1, "18446744073709551615", 2),
    ("MaximumSet", 59, "59", 1),
    ("MinimumSet", 59, "59", 0),
    ("MaximumSet", 9011, "9011", 2),
])
def test_stream_level_sizes_are_checked_unsigned_before_anything_is_stored(lw, stream, emulator, kind, setter,
                                                                           value, info, reads):
    stream.FrameAdd()
    modifier = getattr(stream, kind + "SizeModifierAdd")()
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError) as raised:
        getattr(modifier, setter)(value)
    assert raised.value.getInfo() == info
    assert commands(emulator) == [MDL] * reads
    assert [modifier.MinimumGet(), modifier.MaximumGet()] == [60, 1514]


def test_the_mdl_itself_is_accepted(stream, emulator):
    emulator.reply(MDL, I32(3000), times=None)
    modifier = stream.RandomSizeModifierAdd()
    modifier.MaximumSet(3000)
    assert modifier.MaximumGet() == 3000


@pytest.mark.parametrize("setter,getter,value", [
    ("StepSet", "StepGet", 2 ** 31),
    ("IterationSet", "IterationGet", 2 ** 31),
    ("StepSet", "StepGet", -(2 ** 31) - 1),
    ("IterationSet", "IterationGet", 2 ** 40 + 1),
])
def test_a_step_or_iteration_beyond_32_bits_is_refused_before_anything_is_sent(lw, stream, emulator, setter,
                                                                             getter, value):
    frame = stream.FrameAdd()
    modifier = stream.GrowingSizeModifierAdd()
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError) as raised:
        getattr(modifier, setter)(value)
    assert raised.value.getInfo() == "%s %d does not fit in 32 bits" % (setter[:-3], value)
    assert emulator.journal() == []
    assert getattr(modifier, getter)() == 1
    assert getattr(frame.ModifierSizeGrowingGet(), getter)() == 1


def test_the_largest_32_bit_step_passes_on_to_the_frames(lw, stream, emulator):
    stream.FrameAdd()
    modifier = stream.GrowingSizeModifierAdd()
    emulator.journal(clear=True)
    modifier.StepSet(2 ** 31 - 1)
    assert modifier.StepGet() == 2 ** 31 - 1
    assert frame_sizes(emulator)[0]["step"] == 2 ** 31 - 1


def test_a_failure_part_way_keeps_the_new_values_stored(lw, stream, emulator):
    frame = stream.FrameAdd()
    modifier = stream.GrowingSizeModifierAdd()
    emulator.reply_error(GROWING, "InvalidConfig", "refused")
    with pytest.raises(lw.ConfigError):
        modifier.StepSet(8)
    assert modifier.StepGet() == 8
    assert frame.ModifierSizeGrowingGet().StepGet() == 1


def test_a_frame_added_later_gets_the_values_only_through_recommit(stream, other_stream_frame, emulator):
    modifier = stream.GrowingSizeModifierAdd()
    modifier.StepSet(8)
    late = stream.FrameAdd()
    assert late.ModifierSizeGet() is None
    modifier.ReCommitValues(late)
    growing = late.ModifierSizeGrowingGet()
    assert [growing.MinimumGet(), growing.MaximumGet(), growing.StepGet(), growing.IterationGet()] == [
        60, 1514, 8, 1]
    # A frame of another stream takes them just the same.
    modifier.ReCommitValues(other_stream_frame)
    assert other_stream_frame.ModifierSizeGrowingGet().StepGet() == 8


@pytest.fixture
def other_stream_frame(port):
    return port.TxStreamAdd().FrameAdd()


def test_replacing_and_removing_the_stream_size_modifier(raw, stream, emulator):
    frame = stream.FrameAdd()
    growing = stream.GrowingSizeModifierAdd()
    emulator.journal(clear=True)
    random = stream.RandomSizeModifierAdd()
    assert commands(emulator) == [MDL, MDL] + [MDL, MDL, RANDOM] * 3
    assert frame.ModifierSizeGrowingGet() is None
    assert raw.AbstractModifier_GetModifierType(stream.ModifierFrameGet()) == raw.ModifierType_RandomSize
    with pytest.raises(ReferenceError, match=r"in method 'StreamGrowingSizeModifier_MinimumGet', argument 1 of "
                                             r"type 'API::StreamGrowingSizeModifier const \*'"):
        raw.StreamGrowingSizeModifier_MinimumGet(growing)
    emulator.journal(clear=True)
    stream.ModifierFrameDestroy()
    stream.ModifierFrameDestroy()
    assert emulator.journal() == []
    assert stream.ModifierFrameGet() is None
    assert frame.ModifierSizeRandomGet().MaximumGet() == 1514
    with pytest.raises(ReferenceError):
        random.MinimumGet()


def test_a_failed_creation_keeps_the_previous_size_modifier(lw, stream, emulator):
    kept = stream.GrowingSizeModifierAdd()
    emulator.reply(MDL, I32(1513), times=None)
    with pytest.raises(lw.ConfigError) as raised:
        stream.RandomSizeModifierAdd()
    assert raised.value.getInfo() == "1514"
    assert stream.ModifierFrameGet().this == kept.this
    assert kept.MinimumGet() == 60


def test_the_getter_hands_out_an_abstract_modifier(lw, raw, stream):
    modifier = stream.GrowingSizeModifierAdd()
    base = stream.ModifierFrameGet()
    assert type(base) is lw.AbstractModifier
    assert raw.AbstractModifier_GetModifierType(base) == raw.ModifierType_GrowingSize == 0
    assert raw.AbstractModifier_GetLoadweaverStream(base).this == stream.this
    with pytest.raises(TypeError, match=r"in method 'StreamGrowingSizeModifier_StepSet', argument 1 of type "
                                        r"'API::StreamGrowingSizeModifier \*'"):
        raw.StreamGrowingSizeModifier_StepSet(base, 2)
    with pytest.raises(TypeError, match=r"in method 'AbstractModifier_GetModifierType', argument 1 of type "
                                        r"'API::AbstractModifier const \*'"):
        raw.AbstractModifier_GetModifierType(modifier)


@pytest.mark.parametrize("function,value,error,text", [
    ("StreamGrowingSizeModifier_StepSet", 2 ** 63, OverflowError, "int64_t"),
    ("StreamGrowingSizeModifier_IterationSet", 1.5, TypeError, "int64_t"),
    ("StreamRandomSizeModifier_MinimumSet", "60", TypeError, "int64_t"),
])
def test_stream_level_argument_errors(raw, stream, emulator, function, value, error, text):
    modifier = getattr(stream, function.split("_")[0][len("Stream"):-len("SizeModifier")] + "SizeModifierAdd")()
    expect_argument_error(raw, emulator, function, modifier, value, error, text)


def test_recommit_refuses_none(raw, stream):
    modifier = stream.RandomSizeModifierAdd()
    with pytest.raises(ValueError, match=r"invalid null reference in method 'StreamRandomSizeModifier_ReCommitValues', "
                                         r"argument 2 of type 'API::Frame &'"):
        raw.StreamRandomSizeModifier_ReCommitValues(modifier, None)


def test_stream_size_modifier_description(raw, stream):
    modifier = stream.GrowingSizeModifierAdd()
    modifier.IterationSet(3)
    # Its Python class does not derive from AbstractObject: described
    # through the stream's getter, which hands it out as an AbstractModifier.
    with pytest.raises(TypeError):
        raw.AbstractObject_DescriptionGet(modifier)
    assert raw.AbstractObject_DescriptionGet(stream.ModifierFrameGet()) == (
        "StreamGrowingSizeModifier: {\n  Iteration: 3\n  Maximum: 1514\n  Minimum: 60\n  Step: 1\n}\n")


# ---- Timing modifiers -------------------------------------------------------

def test_multiple_burst_sends_its_setting_whole(raw, stream, emulator):
    stream_id = ident(only(emulator, "Stream"))
    emulator.journal(clear=True)
    modifier = stream.MultipleBurstModifierAdd()
    assert requests(emulator) == [("Stream.SetMultipleBurstModifier", L(stream_id, I64(1000000000), I64(100)))]
    assert [modifier.InterBurstGapGet(), modifier.BurstSizeGet()] == [1000000000, 100]
    assert raw.AbstractModifier_GetModifierType(modifier) == raw.ModifierType_MultiBurst == 2
    assert "BurstSize: 100\n  InterBurstGap: 1.00s\n" in raw.AbstractObject_DescriptionGet(modifier)
    emulator.journal(clear=True)
    modifier.InterBurstGapSet(1000000)
    modifier.BurstSizeSet(5)
    assert requests(emulator) == [
        ("Stream.SetMultipleBurstModifier", L(stream_id, I64(1000000), I64(100))),
        ("Stream.SetMultipleBurstModifier", L(stream_id, I64(1000000), I64(5)))]
    assert "BurstSize: 5\n  InterBurstGap: 1.00ms\n" in raw.AbstractObject_DescriptionGet(modifier)


@pytest.mark.parametrize("add,setter,getter,value,command", [
    ("MultipleBurstModifierAdd", "BurstSizeSet", "BurstSizeGet", 0, "Stream.SetMultipleBurstModifier"),
    ("MultipleBurstModifierAdd", "InterBurstGapSet", "InterBurstGapGet", -1, "Stream.SetMultipleBurstModifier"),
    ("NormalDistributionTimingModifierAdd", "VarianceSet", "VarianceGet", -1,
     "Stream.SetNormalDistributionModifier"),
])
def test_timing_values_are_sent_unchanged_and_a_refusal_keeps_the_old(lw, stream, emulator, add, setter, getter,
                                                                      value, command):
    modifier = getattr(stream, add)()
    before = getattr(modifier, getter)()
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError):
        getattr(modifier, setter)(value)
    [sent] = emulator.journal()
    assert sent.command == command and I64(value) in list(sent.args)
    assert getattr(modifier, getter)() == before


def test_replacing_the_timing_modifier_sends_only_the_new_setting(raw, stream, emulator):
    burst = stream.MultipleBurstModifierAdd()
    stream_id = ident(only(emulator, "Stream"))
    emulator.journal(clear=True)
    normal = stream.NormalDistributionTimingModifierAdd()
    assert requests(emulator) == [("Stream.SetNormalDistributionModifier", L(stream_id, I64(10000000)))]
    assert normal.VarianceGet() == 10000000
    timing = stream.ModifierTimingGet()
    assert type(timing).__name__ == "AbstractModifier"
    assert raw.AbstractModifier_GetModifierType(timing) == raw.ModifierType_NormalDistributionTiming == 3
    with pytest.raises(ReferenceError):
        burst.BurstSizeGet()
    with pytest.raises(TypeError):
        raw.NormalDistributionTimingModifier_VarianceGet(timing)
    assert "Variance: 10000000\n" in raw.AbstractObject_DescriptionGet(normal)


def test_a_failed_timing_creation_keeps_the_previous_one(lw, stream, emulator):
    kept = stream.NormalDistributionTimingModifierAdd()
    emulator.reply_error("Stream.SetMultipleBurstModifier", "InvalidConfig", "refused")
    with pytest.raises(lw.ConfigError):
        stream.MultipleBurstModifierAdd()
    assert kept.VarianceGet() == 10000000
    assert lw._loadweaver.AbstractModifier_GetModifierType(stream.ModifierTimingGet()) == 3


def test_an_empty_timing_slot_raises_and_removal_sends_nothing(stream, emulator):
    with pytest.raises(RuntimeError, match=r"API::ChildObject<API::AbstractModifier>\*: value not set\."):
        stream.ModifierTimingGet()
    modifier = stream.MultipleBurstModifierAdd()
    emulator.journal(clear=True)
    stream.ModifierTimingDestroy()
    stream.ModifierTimingDestroy()
    assert emulator.journal() == []
    with pytest.raises(RuntimeError, match=r"value not set\."):
        stream.ModifierTimingGet()
    with pytest.raises(ReferenceError):
        modifier.InterBurstGapGet()


def test_stream_teardown_sends_nothing_for_its_modifiers(port, stream, emulator):
    frame = stream.FrameAdd()
    frame.ModifierFieldRandomAdd()
    stream.GrowingSizeModifierAdd()
    stream.MultipleBurstModifierAdd()
    emulator.journal(clear=True)
    port.TxStreamRemove(stream)
    emulator.wait_requests(1, "Stream.Destroy")
    assert commands(emulator) == ["Frame.Destroy", "FrameModifier.DestroyFieldModifier", "Stream.Destroy"]


def test_timing_setters_are_int64(raw, stream, emulator):
    modifier = stream.MultipleBurstModifierAdd()
    emulator.journal(clear=True)
    with pytest.raises(OverflowError, match=r"^in method 'MultipleBurstModifier_InterBurstGapSet', argument 2 of "
                                            r"type 'int64_t'$"):
        raw.MultipleBurstModifier_InterBurstGapSet(modifier, 2 ** 63)
    with pytest.raises(TypeError, match=r"^in method 'NormalDistributionTimingModifier_VarianceGet', argument 1 of "
                                        r"type 'API::NormalDistributionTimingModifier const \*'$"):
        raw.NormalDistributionTimingModifier_VarianceGet(modifier)
    assert emulator.journal() == []

"""The documentation texts of the stream area's module functions: which carry
none (or an empty one), and the versions and deprecations the others state.
The texts themselves are free prose; these are the facts a script's author
relies on and the ones a copied or dropped text loses first."""

import pytest

# Function -> a fragment its text must hold, or None: it has no text.
TEXTS = {
    # Frames
    "Frame_StreamGet": None, "Frame_ModifierSizeGet": None, "Frame_ResultHistoryGet": None,
    **{"Frame_%s" % op: None for op in [
        "SetL3AutoChecksum", "SetL3AutoLength", "SetL4AutoChecksum", "SetL4AutoLength",
        "IsL3AutoChecksumEnabled", "IsL3AutoLengthEnabled", "IsL4AutoChecksumEnabled", "IsL4AutoLengthEnabled",
        "ModifierFieldIncrementalDestroy", "ModifierFieldRandomDestroy",
        "ModifierSizeGrowingDestroy", "ModifierSizeRandomDestroy"]},
    "Frame_FrameTagTimeGet": "Added in version 1.8.18.", "Frame_FrameTagSequenceGet": "Added in version 1.8.18.",
    **{"Frame_%s" % op: "Added in version 2.5.0." for op in [
        "ModifierFieldIncrementalAdd", "ModifierFieldIncrementalGet", "ModifierFieldRandomAdd",
        "ModifierFieldRandomGet", "ModifierSizeGrowingSet", "ModifierSizeRandomSet",
        "ModifierSizeGrowingGet", "ModifierSizeRandomGet"]},
    "Frame_ResultClear": "Added in version 2.1.0.",
    # Streams
    "Stream_ResultClear": "Added in version 2.1.0.",
    "Stream_RandomSizeModifierAdd": "Deprecated since 2.3.0 in favour of Frame_ModifierSizeRandomSet.",
    "Stream_GrowingSizeModifierAdd": "Deprecated since 2.3.0 in favour of Frame_ModifierSizeGrowingSet.",
    "Stream_ModifierFrameGet": "Deprecated since 2.3.0", "Stream_ModifierFrameDestroy": "Deprecated since 2.3.0.",
    # Frame tags: the base, the format and the metrics' tag have none
    **{"FrameTag_%s" % op: None for op in [
        "TypeGet", "FormatGet", "FormatStringGet", "MetricsGet", "PositionGet", "PositionSet",
        "FormatDestroy", "MetricsDestroy"]},
    **{"FrameTagFormat_%s" % op: None for op in [
        "TypeGet", "TimeStampFormatGet", "SequenceNumberFormatGet", "FormatStringGet"]},
    "FrameTagMetrics_FrameTagGet": None, "FrameTagRx_FormatSet": None,
    "FrameTagMetrics_LengthGet": "need not be contiguous", "FrameTagMetrics_AlignmentGet": "default one",
    # Modifiers: the common bases and the hand-over to frames have none
    **{name: None for name in [
        "AbstractModifier_GetModifierType", "AbstractModifier_GetLoadweaverStream",
        "FrameFieldModifier_FrameGet", "FrameFieldModifier_OffsetGet", "FrameFieldModifier_OffsetSet",
        "FrameFieldModifier_LengthGet", "FrameFieldModifier_LengthSet",
        "FrameSizeModifier_FrameGet", "FrameSizeModifier_ResultGet", "FrameSizeModifierRandom_StreamGet",
        "StreamGrowingSizeModifier_ReCommitValues", "StreamRandomSizeModifier_ReCommitValues"]},
}


@pytest.mark.parametrize("name", sorted(TEXTS))
def test_function_text(raw, name):
    doc, expected = getattr(raw, name).__doc__, TEXTS[name]
    if expected is None:
        assert not (doc or "").strip()
    else:
        assert expected in doc

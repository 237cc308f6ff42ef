"""Frame-tag types from Python, as far as they reach without a frame: the
enumeration constants, the module functions of the tag base and of its
format and metrics objects (their set, their object checks), the classes
that Python cannot make, and the text converters that stay in the library.
The tag functions themselves run end to end with the frame's transmit tag."""

import pytest

CONSTANTS = [
    ("FrameTagType_TimeStamp", 0), ("FrameTagType_SequenceNumber", 1),
    ("TimeStampFormat_Microseconds", 0), ("TimeStampFormat_Microseconds_CRC", 1),
    ("TimeStampFormat_TenNanoseconds", 2),
    ("SequenceNumberFormat_SequenceNumber_0", 0), ("SequenceNumberFormat_SequenceNumber_0_CRC", 1),
]

# Function, and the type text of its object argument.
FUNCTIONS = [
    ("FrameTag_TypeGet", "API::FrameTag const *"),
    ("FrameTag_FormatGet", "API::FrameTag *"),
    ("FrameTag_FormatStringGet", "API::FrameTag *"),
    ("FrameTag_MetricsGet", "API::FrameTag *"),
    ("FrameTag_PositionGet", "API::FrameTag *"),
    ("FrameTag_PositionSet", "API::FrameTag *"),
    ("FrameTag_FormatDestroy", "API::FrameTag *"),
    ("FrameTag_MetricsDestroy", "API::FrameTag *"),
    ("FrameTagFormat_TypeGet", "API::FrameTagFormat const *"),
    ("FrameTagFormat_TimeStampFormatGet", "API::FrameTagFormat const *"),
    ("FrameTagFormat_SequenceNumberFormatGet", "API::FrameTagFormat const *"),
    ("FrameTagFormat_FormatStringGet", "API::FrameTagFormat const *"),
    ("FrameTagMetrics_LengthGet", "API::FrameTagMetrics const *"),
    ("FrameTagMetrics_AlignmentGet", "API::FrameTagMetrics const *"),
    ("FrameTagMetrics_FrameTagGet", "API::FrameTagMetrics *"),
]
CLASSES = ["FrameTag", "FrameTagFormat", "FrameTagMetrics"]


@pytest.mark.parametrize("name,value", CONSTANTS)
def test_constants_take_the_enumeration_values(raw, lw, name, value):
    assert type(getattr(raw, name)) is int
    assert getattr(raw, name) == getattr(lw, name) == value


def test_each_class_has_exactly_its_functions(raw):
    for cls in CLASSES:
        found = sorted(n for n in dir(raw) if n.startswith(cls + "_") and not n.endswith("_swigregister"))
        assert found == sorted(f for f, _ in FUNCTIONS if f.startswith(cls + "_")), cls


@pytest.mark.parametrize("name", [
    "ConvertFrameTagTypeToString", "ConvertFrameTagTypeFromString",
    "ConvertTimeStampFormatToString", "ConvertTimeStampFormatFromString",
    "ConvertSequenceNumberFormatToString", "ConvertSequenceNumberFormatFromString",
    "FrameTag_GetFormat", "FrameTag_GetMetrics", "FrameTagFormat_GetPacketTagFormat",
    "FrameTagMetrics_GetPacketTagMetrics", "FrameTagFormat_RegisterAttributes",
])
def test_library_only_operations_are_not_exposed(raw, name):
    assert not hasattr(raw, name)


def test_python_cannot_make_or_delete_tags_or_their_objects(lw, raw):
    for cls in CLASSES:
        assert not hasattr(raw, "new_" + cls) and not hasattr(raw, "delete_" + cls), cls
        with pytest.raises((TypeError, AttributeError)):
            getattr(lw, cls)()


@pytest.mark.parametrize("function,type_text", FUNCTIONS)
@pytest.mark.parametrize("wrong", ["root", 5, "tag"])
def test_object_argument_must_be_of_the_class(lw, raw, function, type_text, wrong):
    obj = lw.LW() if wrong == "root" else wrong
    extra = (0,) if function.endswith("PositionSet") else ()
    with pytest.raises(TypeError) as info:
        getattr(raw, function)(obj, *extra)
    assert str(info.value) == "in method '%s', argument 1 of type '%s'" % (function, type_text)


@pytest.mark.parametrize("args", [(None,), (None, 1, 2)])
def test_position_set_takes_the_tag_and_the_position(raw, args):
    with pytest.raises(TypeError) as info:
        raw.FrameTag_PositionSet(*args)
    assert str(info.value) == "FrameTag_PositionSet expected 2 arguments, got %d" % len(args)


def test_functions_carry_their_documentation(lw):
    assert "overwrites" in lw.FrameTagMetrics.LengthGet.__doc__
    assert "multiple of this many bytes" in lw.FrameTagMetrics.AlignmentGet.__doc__

"""The Ethernet encoding through the module: its constants and the two free
converters, with their errors as Python sees them."""

import pytest

INVALID = "API::InvalidEnumException<API::EthernetEncoding>: "


def test_constants_are_the_enumerators(raw):
    generated = {name: value for name, value in vars(raw).items() if name.startswith("EthernetEncoding_")}
    assert generated == {"EthernetEncoding_SNAP": 0, "EthernetEncoding_DIX": 1}


@pytest.mark.parametrize("value,text", [(0, "SNAP"), (1, "DIX")])
def test_texts_both_ways_in_any_case(raw, value, text):
    assert raw.ConvertEthernetEncodingToString(value) == text
    for spelled in (text, text.lower(), text.capitalize()):
        assert raw.ParseEthernetEncoding(spelled) == value


@pytest.mark.parametrize("value", [2, 7, -1, 2 ** 31 - 1])
def test_value_outside_the_enumeration_raises_runtime_error(raw, value):
    with pytest.raises(RuntimeError) as info:
        raw.ConvertEthernetEncodingToString(value)
    assert type(info.value) is RuntimeError
    assert str(info.value).startswith(INVALID)
    assert str(info.value).endswith("API::EthernetEncoding: %d" % value)


@pytest.mark.parametrize("text", [" DIX", "DIX ", "", "dixx", "EthernetII", "1", "snap\0"])
def test_text_naming_no_encoding_raises_config_error_with_the_text_as_given(lw, raw, text):
    with pytest.raises(lw.ConfigError) as info:
        raw.ParseEthernetEncoding(text)
    assert info.value.getPublicName() == "ConfigError"
    assert info.value.getInfo() == "EthernetEncoding: " + text


@pytest.mark.parametrize("function,args,error,text", [
    ("ParseEthernetEncoding", (None,), TypeError, "in method 'ParseEthernetEncoding', argument 1 of type 'std::string'"),
    ("ParseEthernetEncoding", (1,), TypeError, "in method 'ParseEthernetEncoding', argument 1 of type 'std::string'"),
    ("ConvertEthernetEncodingToString", ("DIX",), TypeError,
     "in method 'ConvertEthernetEncodingToString', argument 1 of type 'API::EthernetEncoding'"),
    ("ConvertEthernetEncodingToString", (2 ** 31,), OverflowError,
     "in method 'ConvertEthernetEncodingToString', argument 1 of type 'API::EthernetEncoding'"),
])
def test_argument_errors(raw, function, args, error, text):
    with pytest.raises(error) as info:
        getattr(raw, function)(*args)
    assert str(info.value) == text


def test_converters_follow_the_root_shortcut_in_the_function_table(raw):
    names = [name for name in vars(raw) if name in ("LW", "ConvertEthernetEncodingToString",
                                                      "ParseEthernetEncoding", "__lshift__")]
    assert names == ["LW", "ConvertEthernetEncodingToString", "ParseEthernetEncoding", "__lshift__"]
    assert raw.ConvertEthernetEncodingToString.__doc__ is None and raw.ParseEthernetEncoding.__doc__ is None

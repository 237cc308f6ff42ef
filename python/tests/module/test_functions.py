"""Free functions: time units, type names and the root shortcut."""

import pytest

INVALID_TIME_UNIT = "API::InvalidEnumException<API::TimeUnit>: "


@pytest.mark.parametrize("unit,factor", [(0, 1000000000), (1, 1000000), (2, 1000), (3, 1), (True, 1000000)])
def test_to_nanoseconds(raw, unit, factor):
    assert raw.ToNanoseconds(unit) == factor


@pytest.mark.parametrize("unit,text", [(0, "s"), (1, "ms"), (2, "us"), (3, "ns")])
def test_time_unit_texts_both_ways(raw, unit, text):
    assert raw.ConvertTimeUnitToString(unit) == text
    assert raw.ParseTimeUnitFromString(text) == unit


@pytest.mark.parametrize("function", ["ToNanoseconds", "ConvertTimeUnitToString"])
@pytest.mark.parametrize("unit", [4, -1, 2 ** 31 - 1])
def test_unit_outside_the_enumeration_raises_runtime_error(raw, function, unit):
    with pytest.raises(RuntimeError) as info:
        getattr(raw, function)(unit)
    assert type(info.value) is RuntimeError
    assert str(info.value).startswith(INVALID_TIME_UNIT)


@pytest.mark.parametrize("function,args,error,text", [
    ("ToNanoseconds", (2 ** 32,), OverflowError, "in method 'ToNanoseconds', argument 1 of type 'API::TimeUnit'"),
    ("ToNanoseconds", (1.0,), TypeError, "in method 'ToNanoseconds', argument 1 of type 'API::TimeUnit'"),
    ("ConvertTimeUnitToString", ("s",), TypeError,
     "in method 'ConvertTimeUnitToString', argument 1 of type 'API::TimeUnit'"),
    ("ParseTimeUnitFromString", (None,), ValueError,
     "invalid null reference in method 'ParseTimeUnitFromString', argument 1 of type 'std::string const &'"),
    ("ParseTimeUnitFromString", (3,), TypeError,
     "in method 'ParseTimeUnitFromString', argument 1 of type 'std::string const &'"),
    ("ParseTimeUnitFromString", (b"ns",), TypeError,
     "in method 'ParseTimeUnitFromString', argument 1 of type 'std::string const &'"),
    ("Demangle", (5,), TypeError, "in method 'Demangle', argument 1 of type 'char const *'"),
])
def test_argument_errors(raw, function, args, error, text):
    with pytest.raises(error) as info:
        getattr(raw, function)(*args)
    assert str(info.value) == text


@pytest.mark.parametrize("text", ["MS", "", "s ", "minutes"])
def test_unknown_unit_text_raises_config_error(lw, raw, text):
    with pytest.raises(lw.ConfigError) as info:
        raw.ParseTimeUnitFromString(text)
    assert info.value.getPublicName() == "ConfigError"
    assert info.value.getInfo() == "Failed to parse TimeUnit: %s. Valid units are: s, ms, us and ns." % text


@pytest.mark.parametrize("name,text", [
    ("N3API10LoadweaverE", "API::Loadweaver"),
    ("St13runtime_error", "std::runtime_error"),
    ("plain text", "plain text"),
    ("abc\0def", "abc"),
])
def test_demangle(raw, name, text):
    assert raw.Demangle(name) == text


def test_demangle_without_text_raises_runtime_error(raw):
    with pytest.raises(RuntimeError) as info:
        raw.Demangle(None)
    assert str(info.value).startswith("std::logic_error: ")


def test_lw_returns_a_new_object_for_the_one_root(lw, raw):
    first, second = lw.LW(), raw.LW()
    assert isinstance(first, lw.Loadweaver)
    assert first is not second
    assert first.this == second.this == lw.Loadweaver.InstanceGet().this
    assert not first.this.own()

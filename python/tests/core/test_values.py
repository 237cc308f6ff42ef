"""The value types DataSize, Duration and DataRate."""

import pytest


@pytest.mark.parametrize("size,text", [
    (1023, "1023 B"),
    (1024, "1.00 KiB"),
    (1536, "1.50 KiB"),
    (1048575, "1024.00 KiB"),
    (1048576, "1.00 MiB"),
    (1073741824, "1.00 GiB"),
    (0, "0 B"),
    (-5, "-5 B"),
])
def test_data_size_text(lw, size, text):
    assert lw.DataSize(size).toString() == text


def test_data_size_units(lw):
    size = lw.DataSize(3 * 1073741824)
    assert size.BytesGet() == 3 * 1073741824
    assert (size.KibiBytesGet(), size.MebiBytesGet(), size.GibiBytesGet()) == (3 * 1048576.0, 3 * 1024.0, 3.0)


@pytest.mark.parametrize("ns,text", [
    (999, "999.00ns"),
    (1000, "1.00us"),
    (1500000, "1.50ms"),
    (2000000000, "2.00s"),
    (-1000, "-1000.00ns"),
])
def test_duration_text(lw, ns, text):
    assert lw.Duration(ns).toString() == text


def test_duration_units(lw):
    d = lw.Duration(1500000000)
    assert d.NanosecondsGet() == 1500000000
    assert (d.MicrosecondsGet(), d.MillisecondsGet(), d.SecondsGet()) == (1500000.0, 1500.0, 1.5)


@pytest.mark.parametrize("size,ns,text", [
    (1000, 1000000000, "1000.00 B/s"),
    (1048576, 1000000000, "1.00 MiB/s"),
    (5, 0, "(unknown)"),
    (5, -1, "(unknown)"),
])
def test_data_rate_text(lw, size, ns, text):
    assert lw.DataRate(lw.DataSize(size), lw.Duration(ns)).toString() == text


def test_data_rate_figures(lw):
    rate = lw.DataRate(lw.DataSize(1000000), lw.Duration(2000000000))
    assert (rate.ByteRateGet(), rate.BitRateGet()) == (500000.0, 4000000.0)
    assert (rate.KbpsGet(), rate.MbpsGet(), rate.GbpsGet()) == (4000.0, 4.0, 0.004)
    assert (rate.byterate(), rate.bitrate()) == (500000.0, 4000000.0)


def test_data_rate_over_zero_duration_is_the_size(lw):
    rate = lw.DataRate(lw.DataSize(7), lw.Duration(0))
    assert (rate.ByteRateGet(), rate.BitRateGet()) == (7.0, 56.0)


def test_data_rate_keeps_copies_of_its_parts(lw, raw):
    size, duration = lw.DataSize(1000), lw.Duration(1000000000)
    rate = lw.DataRate(size, duration)
    raw.delete_DataSize(size)
    raw.delete_Duration(duration)
    assert rate.ByteRateGet() == 1000.0


@pytest.mark.parametrize("function,args,error,text", [
    ("new_DataSize", ("1",), TypeError, "in method 'new_DataSize', argument 1 of type 'int64_t'"),
    ("new_DataSize", (1.0,), TypeError, "in method 'new_DataSize', argument 1 of type 'int64_t'"),
    ("new_DataSize", (2 ** 63,), OverflowError, "in method 'new_DataSize', argument 1 of type 'int64_t'"),
    ("new_Duration", (-2 ** 63 - 1,), OverflowError, "in method 'new_Duration', argument 1 of type 'int64_t'"),
    ("new_Duration", (None,), TypeError, "in method 'new_Duration', argument 1 of type 'int64_t'"),
    ("new_DataRate", (None, "Duration"), ValueError,
     "invalid null reference in method 'new_DataRate', argument 1 of type 'API::DataSize const &'"),
    ("new_DataRate", ("DataSize", None), ValueError,
     "invalid null reference in method 'new_DataRate', argument 2 of type 'API::Duration const &'"),
    ("new_DataRate", ("Duration", "DataSize"), TypeError,
     "in method 'new_DataRate', argument 1 of type 'API::DataSize const &'"),
    ("new_DataRate", ("DataSize",), TypeError, "new_DataRate expected 2 arguments, got 1"),
])
def test_constructor_argument_errors(lw, raw, function, args, error, text):
    made = {"DataSize": lw.DataSize(1), "Duration": lw.Duration(1)}
    args = tuple(made[a] if isinstance(a, str) and a in made else a for a in args)
    with pytest.raises(error) as info:
        getattr(raw, function)(*args)
    assert str(info.value) == text


@pytest.mark.parametrize("value", [True, -2 ** 63, 2 ** 63 - 1])
def test_constructor_accepts_the_whole_range(lw, value):
    assert lw.DataSize(value).BytesGet() == int(value)


def test_values_are_owned_by_python(lw):
    assert lw.DataSize(1).this.own()
    assert lw.Duration(1).this.own()
    assert lw.DataRate(lw.DataSize(1), lw.Duration(1)).this.own()


@pytest.mark.parametrize("function,text", [
    ("DataRate_toString", "Returns the bytes per second in a readable string format"),
    ("DataRate_ByteRateGet", "Returns the bytes per second"),
    ("DataRate_bitrate", "Deprecated: use BitRateGet. Returns the bits per second"),
    ("DataSize_GibiBytesGet", "Returns the size in gibibytes"),
    ("DataSize_toString", "A human readable format of the size"),
])
def test_documentation_texts(raw, function, text):
    assert getattr(raw, function).__doc__ == text

"""Argument and result conversion of module functions: the errors a wrong
argument raises, with their texts, by declared kind."""

import pytest

# (function, arguments, error, text). Names in ARGS stand for objects made
# per test, so rows stay plain data.
CONVERSION_ERRORS = [
    # signed 64-bit
    ("new_DataSize", (2 ** 63,), OverflowError, "in method 'new_DataSize', argument 1 of type 'int64_t'"),
    ("new_DataSize", ("5",), TypeError, "in method 'new_DataSize', argument 1 of type 'int64_t'"),
    ("new_Duration", (0.5,), TypeError, "in method 'new_Duration', argument 1 of type 'int64_t'"),
    # signed 32-bit and enumerations
    ("IntegerList_append", ("ints", 2 ** 31), OverflowError,
     "in method 'IntegerList_append', argument 2 of type 'std::vector< int >::value_type'"),
    ("IntegerList_append", ("ints", -2 ** 31 - 1), OverflowError,
     "in method 'IntegerList_append', argument 2 of type 'std::vector< int >::value_type'"),
    ("ToNanoseconds", (2 ** 32,), OverflowError, "in method 'ToNanoseconds', argument 1 of type 'API::TimeUnit'"),
    ("ToNanoseconds", ("1",), TypeError, "in method 'ToNanoseconds', argument 1 of type 'API::TimeUnit'"),
    # unsigned 32-bit (counts are 32 bits wide)
    ("UnsignedIntegerList_append", ("uints", -1), OverflowError,
     "in method 'UnsignedIntegerList_append', argument 2 of type 'std::vector< unsigned int >::value_type'"),
    ("UnsignedIntegerList_append", ("uints", 2 ** 32), OverflowError,
     "in method 'UnsignedIntegerList_append', argument 2 of type 'std::vector< unsigned int >::value_type'"),
    ("IntegerList_reserve", ("ints", -1), OverflowError,
     "in method 'IntegerList_reserve', argument 2 of type 'std::vector< int >::size_type'"),
    ("IntegerList_reserve", ("ints", 2 ** 32), OverflowError,
     "in method 'IntegerList_reserve', argument 2 of type 'std::vector< int >::size_type'"),
    ("Buffer_append", ("bytes", 256), OverflowError,
     "in method 'Buffer_append', argument 2 of type 'std::vector< unsigned char >::value_type'"),
    # bool: only True and False
    ("Negate", (1,), TypeError, "in method 'Negate', argument 1 of type 'bool'"),
    ("Negate", (None,), TypeError, "in method 'Negate', argument 1 of type 'bool'"),
    # text
    ("ParseTimeUnitFromString", (None,), ValueError,
     "invalid null reference in method 'ParseTimeUnitFromString', argument 1 of type 'std::string const &'"),
    ("ParseTimeUnitFromString", (b"s",), TypeError,
     "in method 'ParseTimeUnitFromString', argument 1 of type 'std::string const &'"),
    ("ParseTimeUnitFromString", ("\ud800",), TypeError,
     "in method 'ParseTimeUnitFromString', argument 1 of type 'std::string const &'"),
    ("Echo", (1,), TypeError, "in method 'Echo', argument 1 of type 'std::string const &'"),
    ("StringList_append", ("texts", b"x"), TypeError,
     "in method 'StringList_append', argument 2 of type 'std::vector< std::string >::value_type const &'"),
    # objects
    ("DataSize_BytesGet", ("duration",), TypeError,
     "in method 'DataSize_BytesGet', argument 1 of type 'API::DataSize const *'"),
    ("DataSize_BytesGet", (5,), TypeError, "in method 'DataSize_BytesGet', argument 1 of type 'API::DataSize const *'"),
    ("DataSize_BytesGet", (None,), TypeError,
     "in method 'DataSize_BytesGet', argument 1 of type 'API::DataSize const *'"),
    ("Loadweaver_APIVersionGet", ("error",), TypeError,
     "in method 'Loadweaver_APIVersionGet', argument 1 of type 'API::Loadweaver const *'"),
    ("AbstractObject_Refresh", ("size",), TypeError,
     "in method 'AbstractObject_Refresh', argument 1 of type 'API::AbstractObject *'"),
    ("new_DataRate", (None, "duration"), ValueError,
     "invalid null reference in method 'new_DataRate', argument 1 of type 'API::DataSize const &'"),
    # argument counts and overloads
    ("new_DataRate", ("size",), TypeError, "new_DataRate expected 2 arguments, got 1"),
    ("new_Int64Pair", ("x",), TypeError,
     "Wrong number or type of arguments for overloaded function 'new_Int64Pair'.\n"
     "  Possible C/C++ prototypes are:\n"
     "    std::pair< int64_t,int64_t >::pair()\n"
     "    std::pair< int64_t,int64_t >::pair(long,long)\n"
     "    std::pair< int64_t,int64_t >::pair(std::pair< int64_t,int64_t > const &)\n"),
    ("new_Int64Pair", (1, 2, 3), TypeError,
     "new_Int64Pair expected at most 2 arguments, got 3\nAdditional information:\n"
     "Wrong number or type of arguments for overloaded function 'new_Int64Pair'.\n"
     "  Possible C/C++ prototypes are:\n"
     "    std::pair< int64_t,int64_t >::pair()\n"
     "    std::pair< int64_t,int64_t >::pair(long,long)\n"
     "    std::pair< int64_t,int64_t >::pair(std::pair< int64_t,int64_t > const &)\n"),
    ("new_Int64Pair", (1, 2 ** 63), TypeError,
     "Wrong number or type of arguments for overloaded function 'new_Int64Pair'.\n"
     "  Possible C/C++ prototypes are:\n"
     "    std::pair< int64_t,int64_t >::pair()\n"
     "    std::pair< int64_t,int64_t >::pair(long,long)\n"
     "    std::pair< int64_t,int64_t >::pair(std::pair< int64_t,int64_t > const &)\n"),
]


def make(lw, name):
    return {
        "ints": lambda: lw.IntegerList(),
        "uints": lambda: lw.UnsignedIntegerList(),
        "bytes": lambda: lw.Buffer(),
        "texts": lambda: lw.StringList(),
        "size": lambda: lw.DataSize(1),
        "duration": lambda: lw.Duration(1),
        "error": lambda: lw.DomainError(),
    }[name]()


def module_of(raw, lwtest, function):
    return raw if hasattr(raw, function) else lwtest


@pytest.mark.parametrize("function,args,error,text", CONVERSION_ERRORS)
def test_conversion_error(lw, raw, lwtest, function, args, error, text):
    args = tuple(make(lw, a) if isinstance(a, str) and a in ("ints", "uints", "bytes", "texts", "size",
                                                             "duration", "error") else a for a in args)
    with pytest.raises(error) as info:
        getattr(module_of(raw, lwtest, function), function)(*args)
    assert type(info.value) is error
    assert str(info.value) == text


@pytest.mark.parametrize("value,result", [(True, False), (False, True)])
def test_bool_accepts_exactly_true_and_false(lwtest, value, result):
    assert lwtest.Negate(value) is result


@pytest.mark.parametrize("value", [True, False, 2 ** 31 - 1, -2 ** 31])
def test_signed_32_bit_range_and_bools(lw, value):
    ints = lw.IntegerList()
    ints.append(value)
    assert ints[0] == int(value) and type(ints[0]) is int


@pytest.mark.parametrize("text", ["", "plain", "\0inner\0nul\0", "é ü 日本"])
def test_text_crosses_whole_in_utf8(lwtest, text):
    assert lwtest.Echo(text) == text


def test_text_result_with_invalid_utf8_is_surrogate_escaped(lwtest):
    result = lwtest.WithByte(0xFF)
    assert result == "a\udcffb"
    assert result.encode("utf-8", "surrogateescape") == b"a\xffb"


def test_derived_instance_is_accepted_as_its_base(lw, raw):
    assert raw.LoadweaverAPIException_getInfo(lw.PortNumberAlreadyUsed("9")) == "9"
    assert raw.AbstractObject_ParentGet(lw.LW()) is None


def test_instance_holding_another_object_in_its_chain_converts_as_first(lw, raw):
    size = lw.DataSize(1)
    size.this.append(lw.Duration(2).this)
    assert raw.DataSize_BytesGet(size) == 1
    assert raw.Duration_NanosecondsGet(size) == 2


def test_list_parameter_of_an_api_operation_takes_only_its_container(lw):
    # A list of objects is passed as its container type; a Python list is
    # turned into one explicitly.
    objects = lw.AbstractObjectList([lw.LW()])
    assert len(objects) == 1 and objects[0].this == lw.LW().this


LIST_TYPE = "std::vector< API::AbstractObject *,std::allocator< API::AbstractObject * > > const &"


def test_list_parameter_accepts_only_its_container_type(lw, lwtest):
    objects = lwtest.ObjectsMake()  # a list result is an owned container
    assert type(objects) is lw.AbstractObjectList and objects.this.own()
    assert lwtest.ObjectsCount(objects) == 1
    for wrong in ([None], (None,), lw.StreamList(), lw.IntegerList()):
        with pytest.raises(TypeError) as info:
            lwtest.ObjectsCount(wrong)
        assert str(info.value) == "in method 'ObjectsCount', argument 1 of type '%s'" % LIST_TYPE
    with pytest.raises(ValueError) as info:
        lwtest.ObjectsCount(None)
    assert str(info.value) == "invalid null reference in method 'ObjectsCount', argument 1 of type '%s'" % LIST_TYPE


def test_list_result_by_constant_reference_is_a_tuple_of_borrowed_instances(lw, lwtest):
    objects = lwtest.ObjectsGet()
    assert type(objects) is tuple and len(objects) == 2
    assert type(objects[0]) is lw.AbstractObject and not objects[0].this.own()
    assert objects[1] is None
    assert objects[0].this == lwtest.ObjectsMake()[0].this

"""Container types: lists, maps, the pair and their iterators."""

import pytest

OBJECT_LISTS = [
    "StreamResultList", "TCPResultDataList", "TCPResultSnapshotList", "HTTPResultDataList",
    "HTTPResultSnapshotList", "PAPProtocolList", "CHAPProtocolList", "IPCPProtocolList", "IPv6CPProtocolList",
    "FrameResultSnapshotList", "FrameResultDataList", "TriggerBasicResultDataList", "OutOfSequenceResultDataList",
    "LatencyBasicResultDataList", "LatencyDistributionResultDataList", "LoadweaverPortResultDataList",
    "AbstractObjectList", "ScheduleGroupList", "RendoraList", "RoamletList", "NetworkInfoMonitorResultList",
    "NetworkInterfaceList", "AbstractRefreshableResultList", "UserList", "UserMobileList", "LoadweaverServerList",
    "PhysicalInterfaceList", "LoadweaverInterfaceList", "LoadweaverPortList", "Layer25VlanList",
    "Layer25PPPoEList", "ScheduleList", "StreamList", "StreamMobileList", "FrameList", "FrameMobileList",
    "FrameModifierFieldRandomList", "FrameModifierFieldIncrementalList", "TriggerBasicList",
    "TriggerBasicMobileList", "TriggerSizeDistributionList", "LatencyBasicList", "LatencyBasicMobileList",
    "LatencyDistributionList", "LatencyDistributionMobileList", "OutOfSequenceList", "HTTPClientList",
    "HTTPMultiDataList", "HTTPMultiClientList", "HTTPClientMobileList", "HTTPServerList", "HTTPMultiServerList",
    "TelnetClientList", "TCPTunnelList", "ICMPEchoSessionList", "ICMPv6EchoSessionList", "CaptureRawPacketList",
    "CapturedFrameList", "CapabilityList",
]
VALUE_LISTS = ["Int64List", "IntegerList", "UnsignedIntegerList", "StringList", "Buffer", "BufferList", "StatsList"]
LIST_OPERATIONS = [
    "__len__", "size", "__bool__", "__nonzero__", "empty", "__getitem__", "__setitem__", "__delitem__",
    "__getslice__", "__setslice__", "__delslice__", "append", "push_back", "pop", "pop_back", "front", "back",
    "clear", "swap", "assign", "resize", "reserve", "capacity", "insert", "erase", "begin", "end", "rbegin",
    "rend", "iterator", "get_allocator",
]
MAP_OPERATIONS = [
    "__len__", "size", "__bool__", "__nonzero__", "empty", "__getitem__", "__setitem__", "__delitem__",
    "__contains__", "has_key", "count", "keys", "values", "items", "asdict", "iterator", "key_iterator",
    "value_iterator", "find", "lower_bound", "upper_bound", "erase", "begin", "end", "rbegin", "rend", "clear",
    "swap", "get_allocator",
]


def test_there_are_66_list_types():
    assert len(OBJECT_LISTS) == 59 and len(set(OBJECT_LISTS + VALUE_LISTS)) == 66


@pytest.mark.parametrize("name", OBJECT_LISTS + VALUE_LISTS)
def test_list_type_has_every_operation(raw, name):
    for op in LIST_OPERATIONS + ["swigregister", "swiginit"]:
        assert hasattr(raw, "%s_%s" % (name, op)), op
    assert hasattr(raw, "new_" + name) and hasattr(raw, "delete_" + name)


@pytest.mark.parametrize("name", ["Stats", "StatsByTime", "Int64StringMap"])
def test_map_type_has_every_operation(raw, name):
    for op in MAP_OPERATIONS + ["swigregister", "swiginit"]:
        assert hasattr(raw, "%s_%s" % (name, op)), op
    assert hasattr(raw, "new_" + name) and hasattr(raw, "delete_" + name)


# ---- Lists ---------------------------------------------------------------


@pytest.mark.parametrize("args,contents", [
    ((), []),
    ((3,), [0, 0, 0]),
    (([4, 5],), [4, 5]),
    (((4, 5),), [4, 5]),
    ((2, 7), [7, 7]),
])
def test_list_construction_forms(lw, args, contents):
    assert list(lw.IntegerList(*args)) == contents


def test_list_copy_construction(lw):
    source = lw.IntegerList([1, 2])
    copy = lw.IntegerList(source)
    copy.append(3)
    assert list(source) == [1, 2] and list(copy) == [1, 2, 3]


def test_buffer_from_bytes(lw):
    assert list(lw.Buffer(b"\x00\xff")) == [0, 255]


def test_list_reading(lw):
    ints = lw.IntegerList([1, 2, 3])
    assert (len(ints), ints.size(), bool(ints), ints.empty()) == (3, 3, True, False)
    assert (ints[0], ints[-1], ints.front(), ints.back()) == (1, 3, 1, 3)
    assert (len(lw.IntegerList()), bool(lw.IntegerList()), lw.IntegerList().empty()) == (0, False, True)


@pytest.mark.parametrize("index", [3, -4, 2 ** 31 - 1])
def test_index_outside_raises_index_error(lw, index):
    ints = lw.IntegerList([1, 2, 3])
    for op in (lambda: ints[index], lambda: ints.__setitem__(index, 0), lambda: ints.__delitem__(index)):
        with pytest.raises(IndexError) as info:
            op()
        assert str(info.value) == "index out of range"
    assert list(ints) == [1, 2, 3]


def test_list_changes(lw):
    ints = lw.IntegerList([1, 2, 3])
    ints[0] = 9
    del ints[1]
    ints.append(4)
    ints.push_back(5)
    assert list(ints) == [9, 3, 4, 5]
    assert ints.pop() == 5 and ints.pop_back() is None
    assert list(ints) == [9, 3]
    ints.assign(2, 8)
    assert list(ints) == [8, 8]
    ints.resize(3)
    ints.resize(4, 6)
    assert list(ints) == [8, 8, 0, 6]
    ints.resize(1)
    ints.reserve(10)
    assert ints.capacity() >= 10 and list(ints) == [8]
    other = lw.IntegerList([5])
    ints.swap(other)
    assert (list(ints), list(other)) == ([5], [8])
    ints.clear()
    assert list(ints) == []


@pytest.mark.parametrize("op", ["pop", "front", "back", "pop_back"])
def test_empty_list_raises_index_error(lw, op):
    ints = lw.IntegerList()
    with pytest.raises(IndexError):
        getattr(ints, op)()
    assert len(ints) == 0


def test_slices(lw):
    ints = lw.IntegerList([0, 1, 2, 3, 4])
    part = ints[1:3]
    assert type(part) is lw.IntegerList and list(part) == [1, 2]
    part.append(9)
    assert list(ints) == [0, 1, 2, 3, 4]
    assert list(ints[::2]) == [0, 2, 4] and list(ints[-2:10]) == [3, 4]
    assert list(ints.__getslice__(1, 3)) == [1, 2]
    ints[1:3] = lw.IntegerList([7])
    assert list(ints) == [0, 7, 3, 4]
    del ints[0:1]
    ints.__delslice__(0, 1)
    ints.__setslice__(0, 1, lw.IntegerList([5, 6]))
    assert list(ints) == [5, 6, 4]
    ints.__setslice__(0, 2)
    assert list(ints) == [4]


@pytest.mark.parametrize("op,error,text", [
    (lambda l, lw: l[::0], ValueError, "slice step cannot be zero"),
    (lambda l, lw: l.__setitem__(slice(0, 4, 2), lw.IntegerList([1])), ValueError,
     "attempt to assign sequence of size 1 to extended slice of size 2"),
])
def test_slice_errors(lw, op, error, text):
    ints = lw.IntegerList([0, 1, 2, 3])
    with pytest.raises(error) as info:
        op(ints, lw)
    assert str(info.value) == text
    assert list(ints) == [0, 1, 2, 3]


def test_insert_and_erase_by_iterator(lw):
    ints = lw.IntegerList([1, 2, 3])
    at = ints.insert(ints.begin(), 0)
    assert at.value() == 0
    ints.insert(ints.end(), 2, 9)
    assert list(ints) == [0, 1, 2, 3, 9, 9]
    after = ints.erase(ints.begin())
    assert after.value() == 1
    first = ints.begin()
    first.incr(2)
    ints.erase(ints.begin(), first)
    assert list(ints) == [3, 9, 9]


def test_string_buffer_and_stats_elements(lw):
    texts = lw.StringList(["a", "b\0c"])
    assert list(texts) == ["a", "b\0c"]
    buffers = lw.BufferList()
    buffers.append(lw.Buffer(b"ab"))
    assert buffers[0] == (97, 98)
    stats = lw.Stats()
    stats["rx"] = 5
    many = lw.StatsList()
    many.append(stats)
    element = many[0]
    assert type(element) is lw.Stats and element.this.own()
    element["rx"] = 6
    assert many[0]["rx"] == 5


@pytest.mark.parametrize("name,value", [("Int64List", -2 ** 63), ("UnsignedIntegerList", 2 ** 32 - 1),
                                        ("Buffer", 255), ("IntegerList", -2 ** 31)])
def test_value_lists_hold_their_whole_range(lw, name, value):
    values = getattr(lw, name)([value])
    assert values[0] == value


def test_object_list_holds_borrowed_objects_and_none(lw):
    objects = lw.AbstractObjectList()
    objects.append(lw.LW())
    objects.append(None)
    first = objects[0]
    assert isinstance(first, lw.AbstractObject) and not first.this.own()
    assert objects[1] is None
    with pytest.raises(TypeError):
        objects.append(lw.DataSize(1))


def test_list_of_unknown_class_refuses_other_objects(lw):
    with pytest.raises(TypeError) as info:
        lw.StreamList().append(lw.LW())
    assert str(info.value) == "in method 'StreamList_append', argument 2 of type 'std::vector< API::Stream * >::value_type'"


def test_sequence_items_that_do_not_convert_are_refused(lw):
    with pytest.raises(TypeError):
        lw.IntegerList([1, "x"])
    with pytest.raises(TypeError):
        lw.AbstractObjectList([lw.DataSize(1)])


def test_get_allocator_is_a_bare_wrapped_object(lw):
    allocator = lw.IntegerList().get_allocator()
    assert type(allocator).__name__ == "SwigPyObject"


# ---- Iterators -----------------------------------------------------------


def test_iteration_protocol(lw):
    assert [x for x in lw.IntegerList([1, 2, 3])] == [1, 2, 3]
    it = lw.IntegerList([1, 2]).iterator()
    assert (next(it), next(it)) == (1, 2)
    with pytest.raises(StopIteration):
        next(it)


def test_iterator_steps(lw):
    ints = lw.IntegerList([10, 20, 30, 40])
    it = ints.begin()
    assert it.next() == 10 and it.value() == 20
    assert it.previous() == 10
    it.incr(3)
    assert it.value() == 40
    it.decr()
    assert it.value() == 30
    it.advance(-2)
    assert it.value() == 10
    end = ints.end()
    assert it.distance(end) == 4 and end - it == 4
    assert (it + 1).value() == 20 and it.value() == 10
    it += 3
    it -= 1
    assert it.value() == 30
    assert it.copy().equal(it) and it == it.copy() and not it != it.copy()
    assert (ints.rbegin().value(), ints.rbegin().next(), ints.rend().distance(ints.rbegin())) == (40, 40, -4)


@pytest.mark.parametrize("step", [
    lambda it: it.value(),
    lambda it: it.next(),
    lambda it: it.incr(),
    lambda it: it.advance(1),
])
def test_iterator_at_the_end_stops(lw, step):
    with pytest.raises(StopIteration):
        step(lw.IntegerList([1]).end())


@pytest.mark.parametrize("step", [lambda it: it.previous(), lambda it: it.decr(), lambda it: it.advance(-1)])
def test_iterator_at_the_beginning_stops(lw, step):
    with pytest.raises(StopIteration):
        step(lw.IntegerList([1]).begin())


def test_iterator_of_another_kind(lw):
    it = lw.IntegerList([1]).begin()
    for other in (lw.StringList(["a"]).begin(), lw.IntegerList([1]).begin()):
        with pytest.raises(RuntimeError):
            it.distance(other)
        with pytest.raises(RuntimeError):
            it.equal(other)
    assert it.__eq__(5) is NotImplemented and it.__ne__(5) is NotImplemented
    assert it.__add__("x") is NotImplemented and it.__sub__("x") is NotImplemented


def test_iterator_keeps_its_container_alive(lw):
    it = lw.IntegerList([7, 8]).begin()
    assert it.value() == 7


# ---- Maps ----------------------------------------------------------------


def test_map_entries(lw):
    stats = lw.Stats()
    stats["b"] = 2
    stats["a"] = 1
    stats["c"] = 3
    assert (len(stats), stats.size(), bool(stats), stats.empty()) == (3, 3, True, False)
    assert (stats.keys(), stats.values(), stats.items()) == (["a", "b", "c"], [1, 2, 3],
                                                            [("a", 1), ("b", 2), ("c", 3)])
    assert stats.asdict() == {"a": 1, "b": 2, "c": 3}
    assert list(stats) == ["a", "b", "c"] and list(stats.iterator()) == ["a", "b", "c"]
    assert list(stats.key_iterator()) == ["a", "b", "c"] and list(stats.value_iterator()) == [1, 2, 3]
    assert ("a" in stats, "z" in stats, stats.has_key("a"), stats.count("a"), stats.count("z")) == (
        True, False, True, 1, 0)
    assert (stats.find("b").value(), stats.lower_bound("bb").value(), stats.upper_bound("a").value()) == (
        ("b", 2), ("c", 3), ("b", 2))
    assert stats.rbegin().value() == ("c", 3)
    stats["a"] = 10
    stats.__setitem__("c")
    del stats["b"]
    assert stats.items() == [("a", 10)]


def test_map_erase_forms(lw):
    stats = lw.Stats({"a": 1, "b": 2, "c": 3, "d": 4})
    assert stats.erase("a") == 1 and stats.erase("a") == 0
    stats.erase(stats.find("b"))
    stats.erase(stats.begin(), stats.find("d"))
    assert stats.keys() == ["d"]


@pytest.mark.parametrize("op", [lambda s: s["missing"], lambda s: s.__delitem__("missing")])
def test_missing_key_raises_index_error(lw, op):
    with pytest.raises(IndexError) as info:
        op(lw.Stats())
    assert str(info.value) == "key not found"


def test_nested_and_integer_keyed_maps(lw):
    by_time = lw.StatsByTime()
    stats = lw.Stats()
    stats["rx"] = 1
    by_time[-5] = stats
    assert type(by_time[-5]) is lw.Stats and by_time[-5]["rx"] == 1
    names = lw.Int64StringMap()
    names[2 ** 40] = "x\0y"
    assert names.items() == [(2 ** 40, "x\0y")]


def test_map_copy_and_swap(lw):
    first = lw.Stats({"a": 1})
    copy = lw.Stats(first)
    copy["b"] = 2
    second = lw.Stats({"z": 0})
    first.swap(second)
    assert (first.keys(), second.keys(), copy.keys()) == (["z"], ["a"], ["a", "b"])
    first.clear()
    assert len(first) == 0


# ---- Pair ----------------------------------------------------------------


def test_pair_forms(lw):
    assert (lw.Int64Pair().first, lw.Int64Pair().second) == (0, 0)
    pair = lw.Int64Pair(-1, 2 ** 62)
    copy = lw.Int64Pair(pair)
    copy.first = 5
    assert (pair.first, pair.second, copy.first, copy.second) == (-1, 2 ** 62, 5, 2 ** 62)
    with pytest.raises(OverflowError):
        pair.second = 2 ** 63


# Every pair type of the module; a new one must join this table.
PAIR_TYPES = ["Int64Pair"]


def test_the_pair_table_names_every_pair_type(raw):
    pairs = [n for n in dir(raw) if n.endswith("_first_get") and hasattr(raw, n[:-len("first_get")] + "second_get")]
    assert sorted(n[:-len("_first_get")] for n in pairs) == sorted(PAIR_TYPES)


@pytest.mark.parametrize("name", PAIR_TYPES)
def test_a_pair_is_a_sequence_of_its_two_items(lw, name):
    pair = getattr(lw, name)(-3, 7)
    assert tuple(pair) == (-3, 7) and list(pair) == [-3, 7] and [v for v in pair] == [-3, 7]
    first, second = pair
    assert (first, second) == (-3, 7) and len(pair) == 2
    assert (pair[0], pair[1], pair[-1], pair[-2]) == (-3, 7, 7, -3)
    assert list(reversed(pair)) == [7, -3] and 7 in pair and 8 not in pair
    for index in (2, -3, 2 ** 64, -(2 ** 64)):
        with pytest.raises(IndexError):
            pair[index]
        with pytest.raises(IndexError):
            pair[index] = 1
    with pytest.raises(TypeError):
        pair["0"]
    pair[-1] = 9
    pair[-2] = 8
    assert (pair.first, pair.second) == (8, 9)


# ---- What container arguments accept ---------------------------------------------

BUFFER_ELEMENT = "std::vector< std::vector< unsigned char > >::value_type const &"
STATS_ELEMENT = "std::vector< std::map< std::string,long > >::value_type const &"


@pytest.mark.parametrize("make,change,text", [
    (lambda lw: lw.BufferList(), lambda l: l.append(b"ab"),
     "in method 'BufferList_append', argument 2 of type '%s'" % BUFFER_ELEMENT),
    (lambda lw: lw.BufferList(), lambda l: l.push_back([97]),
     "in method 'BufferList_push_back', argument 2 of type '%s'" % BUFFER_ELEMENT),
    (lambda lw: lw.BufferList([lw.Buffer(b"a")]), lambda l: l.__setitem__(0, b"x"),
     "in method 'BufferList___setitem__', argument 3 of type '%s'" % BUFFER_ELEMENT),
    (lambda lw: lw.StatsList(), lambda l: l.append({"a": 1}),
     "in method 'StatsList_append', argument 2 of type '%s'" % STATS_ELEMENT),
    (lambda lw: lw.StatsByTime(), lambda m: m.__setitem__(1, {"a": 1}),
     "in method 'StatsByTime___setitem__', argument 3 of type "
     "'std::map< long,std::map< std::string,long > >::mapped_type const &'"),
    (lambda lw: lw.IntegerList([1, 2]), lambda l: l.__setitem__(slice(0, 1), [5]),
     "in method 'IntegerList___setitem__', argument 3 of type 'std::vector< int,std::allocator< int > > const &'"),
    (lambda lw: lw.IntegerList([1, 2]), lambda l: l.__setslice__(0, 1, (5,)),
     "in method 'IntegerList___setslice__', argument 4 of type 'std::vector< int,std::allocator< int > > const &'"),
    (lambda lw: lw.Buffer(), lambda l: l.__setitem__(slice(0, 0), b"ab"),
     "in method 'Buffer___setitem__', argument 3 of type "
     "'std::vector< unsigned char,std::allocator< unsigned char > > const &'"),
])
def test_container_operations_take_only_container_objects(lw, make, change, text):
    container = make(lw)
    before = list(container.items()) if hasattr(container, "items") else list(container)
    with pytest.raises(TypeError) as info:
        change(container)
    assert str(info.value) == text
    assert (list(container.items()) if hasattr(container, "items") else list(container)) == before


def test_container_operations_take_the_container_objects(lw):
    buffers = lw.BufferList()
    buffers.append(lw.Buffer(b"ab"))
    buffers[0:0] = lw.BufferList([lw.Buffer(b"c")])
    assert list(buffers) == [(99,), (97, 98)]
    many = lw.StatsList([lw.Stats({"a": 1})])
    many.append(lw.Stats({"b": 2}))
    assert [s.asdict() for s in many] == [{"a": 1}, {"b": 2}]
    ints = lw.IntegerList([1, 2])
    ints[0:1] = lw.IntegerList([7, 8])
    assert list(ints) == [7, 8, 2]


@pytest.mark.parametrize("make,text", [
    (lambda lw: lw.IntegerList([1, "x"]), "in sequence element 1 is not of type 'int'"),
    (lambda lw: lw.Buffer([1, 256]), "in sequence element 1 is out of range for 'unsigned char'"),
    (lambda lw: lw.UnsignedIntegerList([-1]), "in sequence element 0 is out of range for 'unsigned int'"),
    (lambda lw: lw.BufferList([lw.Buffer(b"a"), b"ab"]), "in sequence element 1 is not of type 'Buffer'"),
    (lambda lw: lw.BufferList([[97]]), "in sequence element 0 is not of type 'Buffer'"),
    (lambda lw: lw.StatsList([{"a": 1}]), "in sequence element 0 is not of type 'Stats'"),
    (lambda lw: lw.LoadweaverPortList([None, lw.LW()]), "in sequence element 1 is not of type 'LoadweaverPort'"),
    (lambda lw: lw.StringList(["a", 5]), "in sequence element 1 is not of type 'std::string'"),
])
def test_building_from_a_sequence_names_the_bad_element(lw, make, text):
    with pytest.raises(TypeError) as info:
        make(lw)
    assert str(info.value) == text


def test_building_from_a_sequence_converts_its_items(lw):
    assert list(lw.Buffer(b"ab")) == [97, 98]
    assert list(lw.BufferList([lw.Buffer(b"ab")])) == [(97, 98)]
    assert lw.StatsList((lw.Stats({"a": 1}),))[0].asdict() == {"a": 1}
    assert lw.Stats({"a": 1}).asdict() == {"a": 1}
    assert list(lw.LoadweaverPortList([None])) == [None]

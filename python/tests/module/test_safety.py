"""Faults the stock generated module has and this one must not: each case
would crash the interpreter, reach freed memory or corrupt a container if
the module let it through."""

import gc

import pytest

from childprocess import run_python

# ---- None in place of the object --------------------------------------------


@pytest.mark.parametrize("function,args,declared", [
    ("Loadweaver_APIVersionGet", (), "API::Loadweaver const *"),
    ("AbstractObject_Refresh", (), "API::AbstractObject *"),
    ("AbstractObject_ParentGet", (), "API::AbstractObject *"),
    ("AbstractObject_DescriptionGet", (), "API::AbstractObject *"),
    ("AbstractObject_DescriptionGet", (0,), "API::AbstractObject *"),
    ("DataSize_toString", (), "API::DataSize const *"),
    ("DataRate_ByteRateGet", (), "API::DataRate const *"),
    ("LoadweaverAPIException_setInfo", ("x",), "API::Exception *"),
    ("IntegerList_size", (), "std::vector< int > const *"),
    ("IntegerList_append", (1,), "std::vector< int > *"),
    ("StreamList_pop", (), "std::vector< API::Stream * > *"),
    ("Stats___getitem__", ("a",), "std::map< std::string,int64_t > *"),
    ("Int64Pair_first_get", (), "std::pair< int64_t,int64_t > *"),
    ("SwigPyIterator_value", (), "swig::SwigPyIterator const *"),
    ("SwigPyIterator_incr", (), "swig::SwigPyIterator *"),
])
def test_none_as_object_raises_type_error(raw, function, args, declared):
    with pytest.raises(TypeError) as info:
        getattr(raw, function)(None, *args)
    assert str(info.value) == "in method '%s', argument 1 of type '%s'" % (function, declared)


# ---- Objects the library has removed ----------------------------------------


def test_proxies_of_a_destroyed_root_raise_reference_error():
    proc = run_python(
        """
        import _loadweaver as m, loadweaver as lw
        root = lw.LW()
        held = lw.AbstractObjectList([root])
        lw.Loadweaver.DestroyInstance()
        calls = [
            lambda: root.APIVersionGet(),
            lambda: root.Refresh(),
            lambda: root.ParentGet(),
            lambda: root.DescriptionGet(),
            lambda: m.AbstractObject_DescriptionGet(root, 0),
            lambda: held[0].Refresh(),
            lambda: held.append(root),
        ]
        for call in calls:
            try:
                call()
                print("no error")
            except ReferenceError as e:
                print(e)
        print(len(held))
        held.clear()
        """
    )
    assert proc.stdout.splitlines() == [
        "in method 'Loadweaver_APIVersionGet', argument 1 of type 'API::Loadweaver const *'",
        "in method 'AbstractObject_Refresh', argument 1 of type 'API::AbstractObject *'",
        "in method 'AbstractObject_ParentGet', argument 1 of type 'API::AbstractObject *'",
        "in method 'AbstractObject_DescriptionGet', argument 1 of type 'API::AbstractObject *'",
        "in method 'AbstractObject_DescriptionGet', argument 1 of type 'API::AbstractObject *'",
        "in method 'AbstractObject_Refresh', argument 1 of type 'API::AbstractObject *'",
        "in method 'AbstractObjectList_append', argument 2 of type "
        "'std::vector< API::AbstractObject * >::value_type'",
        "1",
    ]
    assert proc.stderr == ""


def test_list_elements_are_checked_before_the_operation_runs(lwtest):
    proc = run_python(
        """
        import loadweaver as lw, lwtest
        objects = lwtest.ObjectsMake()
        objects.append(None)
        for step in ("none", "dead"):
            try:
                lwtest.ObjectsCount(objects)
            except (ValueError, ReferenceError) as e:
                print(type(e).__name__, e)
            del objects[1:]
            lwtest.RootDestroy()
        """
    )
    kind = "std::vector< API::AbstractObject *,std::allocator< API::AbstractObject * > > const &"
    assert proc.stdout.splitlines() == [
        "ValueError in method 'ObjectsCount', argument 1 of type '%s', element 1 is None" % kind,
        "ReferenceError in method 'ObjectsCount', argument 1 of type '%s', element 0 no longer exists" % kind,
    ]


# ---- Ownership of library objects ---------------------------------------------


@pytest.mark.parametrize("take", [
    lambda root: root.this.acquire(),
    lambda root: root.this.own(True),
    lambda root: setattr(root, "thisown", 1),
])
def test_python_cannot_take_ownership_of_a_library_object(lw, take):
    root = lw.LW()
    with pytest.raises(ValueError):
        take(root)
    assert not root.this.own()
    del root
    gc.collect()
    assert lw.LW().APIVersionGet() == "2.21.0"


def test_delete_function_of_a_library_class_never_frees_the_object(lwtest):
    import _lwtest

    node = lwtest.TestNodeGet()
    for _ in range(2):
        assert _lwtest.delete_TestNode(node) is None
        assert lwtest.TestNodeAlive() and node.Number() == 7
    with pytest.raises(ValueError):
        node.thisown = True
    del node
    gc.collect()
    assert lwtest.TestNodeAlive() and lwtest.TestNodeGet().Number() == 7


def test_giving_up_ownership_of_a_library_object_changes_nothing(lw):
    root = lw.LW()
    assert root.this.disown() is None
    assert root.this.own(False) is False
    assert lw.LW().APIVersionGet() == "2.21.0"


def test_ownership_can_move_between_python_objects_for_values(lw, raw):
    size = lw.DataSize(4)
    size.this.disown()
    assert not size.this.own()
    size.this.acquire()
    assert size.this.own()
    del size
    gc.collect()


# ---- Python-owned values --------------------------------------------------------


@pytest.mark.parametrize("make,delete,use", [
    (lambda lw: lw.DataSize(1), "delete_DataSize", lambda v: v.BytesGet()),
    (lambda lw: lw.Duration(1), "delete_Duration", lambda v: v.toString()),
    (lambda lw: lw.DataRate(lw.DataSize(1), lw.Duration(1)), "delete_DataRate", lambda v: v.BitRateGet()),
    (lambda lw: lw.ConfigError("x"), "delete_ConfigError", lambda v: v.getMessage()),
    (lambda lw: lw.LoadweaverAPIException(), "delete_LoadweaverAPIException", lambda v: v.setInfo("x")),
    (lambda lw: lw.IntegerList([1]), "delete_IntegerList", lambda v: v.append(2)),
    (lambda lw: lw.Stats({"a": 1}), "delete_Stats", lambda v: v["a"]),
    (lambda lw: lw.Int64Pair(1, 2), "delete_Int64Pair", lambda v: v.first),
])
def test_deleted_value_is_freed_once_and_never_used_again(lw, raw, make, delete, use):
    value = make(lw)
    assert getattr(raw, delete)(value) is None
    with pytest.raises(ReferenceError):
        use(value)
    assert getattr(raw, delete)(value) is None  # nothing left to delete
    del value
    gc.collect()


def test_deleted_value_used_as_argument_is_a_null_reference(lw, raw):
    size = lw.DataSize(1)
    raw.delete_DataSize(size)
    with pytest.raises(ValueError) as info:
        lw.DataRate(size, lw.Duration(1))
    assert str(info.value) == "invalid null reference in method 'new_DataRate', argument 1 of type 'API::DataSize const &'"


# ---- Containers -----------------------------------------------------------------


@pytest.mark.parametrize("change", [
    lambda l: l.clear(),
    lambda l: l.pop(),
    lambda l: l.reserve(1000),
    lambda l: [l.append(i) for i in range(1000)],
    lambda l: l.swap(type(l)()),
])
def test_list_iterators_survive_any_change_of_their_list(lw, change):
    ints = lw.IntegerList([1, 2, 3])
    iterators = [ints.begin(), ints.end(), ints.rbegin(), ints.iterator()]
    iterators[0].incr(2)
    change(ints)
    size = len(ints)
    for it in iterators:
        for step in (it.value, it.incr, it.decr, it.next, it.previous):
            try:
                result = step()
            except StopIteration:
                continue
            assert isinstance(result, (int, lw.SwigPyIterator))
    assert len(ints) == size


def test_iterator_of_a_deleted_list_raises(lw, raw):
    ints = lw.IntegerList([1])
    it = ints.begin()
    raw.delete_IntegerList(ints)
    with pytest.raises(RuntimeError):
        it.value()


@pytest.mark.parametrize("op", [
    lambda l, other: l.insert(other.begin(), 5),
    lambda l, other: l.insert(other.end(), 2, 5),
    lambda l, other: l.erase(other.begin()),
    lambda l, other: l.erase(l.begin(), other.end()),
    lambda l, other: l.erase(l.end()),
    lambda l, other: l.erase(l.end(), l.begin()),
])
def test_list_positions_must_point_into_the_list(lw, op):
    ints, other = lw.IntegerList([1, 2, 3]), lw.IntegerList([1, 2, 3])
    with pytest.raises(IndexError):
        op(ints, other)
    assert list(ints) == [1, 2, 3] and list(other) == [1, 2, 3]


def test_reverse_iterator_is_not_a_position(lw):
    ints = lw.IntegerList([1])
    with pytest.raises(TypeError):
        ints.insert(ints.rbegin(), 5)


def test_stale_list_position_beyond_the_end_is_refused(lw):
    ints = lw.IntegerList([1, 2, 3])
    it = ints.end()
    ints.clear()
    with pytest.raises(IndexError):
        ints.insert(it, 1)
    assert len(ints) == 0


def test_map_iterator_moves_on_when_its_entry_goes(lw):
    stats = lw.Stats({"a": 1, "b": 2, "c": 3})
    forward, backward = stats.find("b"), stats.rbegin()
    del stats["b"]
    del stats["c"]
    stats["d"] = 4
    assert forward.value() == ("d", 4)
    assert backward.value() == ("a", 1)
    stats.clear()
    for it in (forward, backward):
        with pytest.raises(StopIteration):
            it.value()
        with pytest.raises(StopIteration):
            it.next()


@pytest.mark.parametrize("op", [
    lambda s, other: s.erase(s.end()),
    lambda s, other: s.erase(s.find("c"), s.find("a")),
    lambda s, other: s.erase(other.find("a")),
])
def test_map_positions_must_point_into_the_map(lw, op):
    stats = lw.Stats({"a": 1, "b": 2, "c": 3})
    other = lw.Stats({"a": 1})
    with pytest.raises(IndexError):
        op(stats, other)
    assert stats.keys() == ["a", "b", "c"] and other.keys() == ["a"]


# ---- Wrapped objects ------------------------------------------------------------


def test_instance_that_is_its_own_this_is_a_type_error(lw, raw):
    size = lw.DataSize(1)
    size.this = size
    with pytest.raises(TypeError):
        size.BytesGet()
    raw.DataSize_swiginit(size, raw.new_DataSize(5))  # carries none: it becomes "this"
    assert size.BytesGet() == 5


def test_chains_cannot_be_closed_into_a_loop(lw):
    first, second = lw.DataSize(1), lw.DataSize(2)
    first.this.append(second.this)
    for obj in (first.this, second.this):
        with pytest.raises(ValueError):
            first.this.append(obj)
    with pytest.raises(TypeError):
        first.this.append(5)
    assert first.BytesGet() == 1


def test_registering_a_class_without_allocator_fails_cleanly():
    proc = run_python(
        """
        import loadweaver, _loadweaver as m
        m.ConfigError_swigregister(type(len))
        try:
            m.ParseTimeUnitFromString("x")
        except Exception as e:
            print(type(e).__name__)
        """
    )
    assert "TypeError" in proc.stdout.splitlines()

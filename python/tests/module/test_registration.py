"""Type registration: the registration functions and constructor glue that tie
the class layer to the module. Registration changes process-wide state, so
those cases run in a child interpreter."""

import pytest

from childprocess import run_python


@pytest.mark.parametrize("name", ["DataSize", "Duration", "DataRate", "LoadweaverAPIException", "DomainError",
                                  "TCPConnectionTimout", "IntegerList", "Stats", "Int64Pair"])
def test_constructible_classes_have_glue(raw, name):
    assert hasattr(raw, name + "_swiginit") and hasattr(raw, name + "_swigregister")


@pytest.mark.parametrize("name", ["Loadweaver", "AbstractObject", "SwigPyIterator"])
def test_other_classes_have_registration_only(raw, name):
    assert hasattr(raw, name + "_swigregister") and not hasattr(raw, name + "_swiginit")


def test_results_are_instances_of_their_declared_class(lw):
    assert type(lw.LW()) is lw.Loadweaver
    assert type(lw.IntegerList([1])[0:1]) is lw.IntegerList


@pytest.mark.parametrize("args,text", [
    ((), "swiginit expected 2 arguments, got 0"),
    (("x",), "swiginit expected 2 arguments, got 1"),
    (("x", 1, 2), "swiginit expected 2 arguments, got 3"),
])
def test_glue_argument_count(raw, args, text):
    with pytest.raises(TypeError) as info:
        raw.DataSize_swiginit(*args)
    assert str(info.value) == text


def test_glue_on_a_fresh_instance_stores_any_value(raw):
    class Plain:
        pass

    p = Plain()
    assert raw.DataSize_swiginit(p, 5) is None
    assert p.this == 5


def test_second_glue_call_chains_behind_the_first(lw, raw):
    size = lw.DataSize(1)
    raw.DataSize_swiginit(size, raw.new_Duration(7))
    assert size.BytesGet() == 1
    assert raw.Duration_NanosecondsGet(size) == 7
    assert size.this.next().__repr__().startswith("<Swig Object of type 'API::Duration *'")


def test_glue_refuses_to_chain_a_value_that_is_not_wrapped(lw, raw):
    size = lw.DataSize(1)
    with pytest.raises(TypeError) as info:
        raw.DataSize_swiginit(size, 5)
    assert str(info.value) == "Attempt to append a non SwigPyObject"
    assert size.this.next() is None and size.BytesGet() == 1


def test_registration_forms_and_replacement():
    proc = run_python(
        """
        import _loadweaver as m
        for args in [(), (1, 2)]:
            try:
                m.Loadweaver_swigregister(args)
            except TypeError as e:
                print(e)
        first = m.LW()
        print(type(first).__name__)
        class Base: pass
        m.AbstractObject_swigregister(Base)
        print(type(m.LW()).__name__)
        class Root: pass
        class Root2: pass
        m.Loadweaver_swigregister((Root,))
        before = m.LW()
        m.Loadweaver_swigregister(Root2)
        print(type(before).__name__, type(m.LW()).__name__)
        """
    )
    assert proc.stdout.splitlines() == [
        "swigregister expected 1 arguments, got 0",
        "swigregister expected 1 arguments, got 2",
        "SwigPyObject",
        "SwigPyObject",
        "Root Root2",
    ]


def test_owned_value_of_a_class_without_destroy_function_is_left_with_a_notice():
    proc = run_python(
        """
        import _loadweaver as m
        class Size: pass
        m.DataSize_swigregister(Size)
        value = m.new_DataSize(1)
        print(type(value).__name__, value.own())
        del value
        """
    )
    lines = proc.stdout.splitlines()
    assert lines[0] == "SwigPyObject True"
    assert lines[1].startswith("swig/python detected a memory leak of type 'API::DataSize *'")

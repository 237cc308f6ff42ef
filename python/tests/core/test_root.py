"""The root object and the object base's functions.

Destroying the root is for good in a process, so those cases run in a child
interpreter.
"""

import pytest

from childprocess import run_python


def test_root_is_a_borrowed_loadweaver(lw):
    root = lw.Loadweaver.InstanceGet()
    assert isinstance(root, lw.Loadweaver) and isinstance(root, lw.AbstractObject)
    assert not root.this.own()


def test_root_answers_its_version_and_has_no_parent(lw):
    root = lw.LW()
    assert root.APIVersionGet() == "2.21.0"
    assert root.ParentGet() is None
    assert root.Refresh() is None


# In a fresh interpreter: schedule groups cannot be removed from the root,
# so one this worker's earlier tests made would show in the description.
def test_description_of_the_bare_root():
    proc = run_python("""
        import _loadweaver as raw
        for args in [(), (0,), (99,)]:
            print(repr(raw.AbstractObject_DescriptionGet(raw.LW(), *args)))
    """)
    assert proc.stdout.splitlines() == [repr("Loadweaver: {\n}\n")] * 3


@pytest.mark.parametrize("args,text", [
    (("plain",), "Wrong number or type of arguments for overloaded function 'AbstractObject_DescriptionGet'.\n"
                 "  Possible C/C++ prototypes are:\n"
                 "    API::AbstractObject::DescriptionGet(API::DescriptionFormat)\n"
                 "    API::AbstractObject::DescriptionGet()\n"),
    ((1, 2), "AbstractObject_DescriptionGet expected at most 2 arguments, got 3\nAdditional information:\n"
             "Wrong number or type of arguments for overloaded function 'AbstractObject_DescriptionGet'.\n"
             "  Possible C/C++ prototypes are:\n"
             "    API::AbstractObject::DescriptionGet(API::DescriptionFormat)\n"
             "    API::AbstractObject::DescriptionGet()\n"),
])
def test_description_argument_errors(raw, args, text):
    with pytest.raises(TypeError) as info:
        raw.AbstractObject_DescriptionGet(raw.LW(), *args)
    assert str(info.value) == text


def test_python_cannot_construct_or_delete_api_objects(lw, raw):
    for name in ("new_Loadweaver", "delete_Loadweaver", "new_AbstractObject", "delete_AbstractObject"):
        assert not hasattr(raw, name)
    with pytest.raises(AttributeError):
        lw.Loadweaver()


@pytest.mark.parametrize("function,text", [
    ("AbstractObject_Refresh", "Retrieves the latest data from the server for this object."),
    ("AbstractObject_ParentGet", "Returns the parent object."),
    ("AbstractObject_DescriptionGet", "Gets a textual description for the current object"),
])
def test_documentation_texts(raw, function, text):
    assert getattr(raw, function).__doc__.strip() == text


@pytest.mark.parametrize("function,example", [
    ("InstanceGet", True), ("APIVersionGet", True), ("ServerAdd", True), ("ServerGet", True), ("PortsStart", True),
    ("PortsStop", True), ("SchedulesStart", True), ("SchedulesStop", True), ("ScheduleGroupCreate", True),
    ("ScheduleGroupGet", True), ("ResultsRefresh", True),
    ("DestroyInstance", False), ("ServerRemove", False), ("ServerRemoveAll", False), ("ServerCount", False),
    ("PortsStartAll", False), ("PortsStopAll", False),
])
def test_root_texts_carry_an_example_or_are_absent(raw, function, example):
    doc = getattr(raw, "Loadweaver_" + function).__doc__
    assert ("\nExample:\n" in doc) if example else doc is None


def test_version_and_instance_documentation(raw):
    assert "Added in version 2.6.0." in raw.Loadweaver_APIVersionGet.__doc__
    assert "created on the first call" in raw.Loadweaver_InstanceGet.__doc__
    assert raw.Loadweaver_DestroyInstance.__doc__ is None


def test_after_destroy_the_root_is_gone_for_good():
    proc = run_python(
        """
        import loadweaver as lw
        root = lw.LW()
        lw.Loadweaver.DestroyInstance()
        lw.Loadweaver.DestroyInstance()
        for make in (lw.LW, lw.Loadweaver.InstanceGet):
            try:
                make()
            except RuntimeError as e:
                print(e)
        try:
            root.APIVersionGet()
        except ReferenceError as e:
            print(e)
        """
    )
    assert proc.stdout.splitlines() == [
        "std::runtime_error: LW Instance already destroyed.",
        "std::runtime_error: LW Instance already destroyed.",
        "in method 'Loadweaver_APIVersionGet', argument 1 of type 'API::Loadweaver const *'",
    ]
    assert "Leaks detected" not in proc.stderr


def test_destroy_as_first_call_leaves_the_process_without_root():
    proc = run_python(
        """
        import loadweaver as lw
        lw.Loadweaver.DestroyInstance()
        try:
            lw.LW()
        except RuntimeError as e:
            print(e)
        """
    )
    assert proc.stdout.strip() == "std::runtime_error: LW Instance already destroyed."


def test_exit_finalises_a_live_root_without_leak_report():
    proc = run_python(
        """
        import loadweaver as lw
        root = lw.LW()
        print(root.APIVersionGet())
        """
    )
    assert proc.stdout.strip() == "2.21.0"
    assert proc.stderr == ""

"""Schedule groups from Python, without a server: the status constants and
their texts, the root's groups and the refusals of the status machine.

Groups live until the root goes, so the cases that create them run in a
child interpreter and leave the shared root as it was.
"""

import pytest

from childprocess import run_python


@pytest.mark.parametrize("value,name,text", [
    (0, "Configuration", "configure"), (1, "Prepared", "prepared"), (2, "Started", "started"),
    (3, "Stopped", "stopped"), (4, "Error", "error"),
])
def test_status_constants_and_texts(lw, value, name, text):
    assert getattr(lw, "ScheduleGroupStatus_" + name) == value
    assert lw.ConvertScheduleGroupStatusToString(value) == text


def test_status_text_of_an_unknown_value(lw):
    with pytest.raises(RuntimeError) as error:
        lw.ConvertScheduleGroupStatusToString(5)
    assert "InvalidEnumException\tAPI::ScheduleGroupStatus: 5" in str(error.value)


def test_root_groups_in_creation_order_and_the_empty_group_machine():
    run_python(
        """
        import loadweaver as lw
        root = lw.LW()
        first = root.ScheduleGroupCreate()
        second = root.ScheduleGroupCreate()
        groups = root.ScheduleGroupGet()
        assert isinstance(groups, lw.ScheduleGroupList)
        assert [g.this for g in groups] == [first.this, second.this]
        assert first.ParentGet().this == root.this
        assert first.MembersGet() == () and first.MembersLengthGet() == 0
        assert first.StatusGet() == lw.ScheduleGroupStatus_Configuration
        message = "You must prepare the ScheduleGroup before trying to start it"
        for refused in (first.Start, first.Stop):
            try:
                refused()
                raise SystemExit("not refused")
            except lw.ConfigError as e:
                assert str(e).endswith(message), str(e)
        first.Prepare()
        first.Start()
        first.Prepare()
        first.Start()
        assert first.StatusGet() == lw.ScheduleGroupStatus_Started
        first.Stop()
        assert first.StatusGet() == lw.ScheduleGroupStatus_Stopped
        assert second.StatusGet() == lw.ScheduleGroupStatus_Configuration
        lw.Loadweaver.DestroyInstance()
        """)


@pytest.mark.parametrize("function,forms", [
    ("MembersAdd", ["API::ScheduleGroup::MembersAdd(API::Schedule &)",
                    "API::ScheduleGroup::MembersAdd(API::HTTPClient &)",
                    "API::ScheduleGroup::MembersAdd(API::Stream &)"]),
    ("MembersRemove", ["API::ScheduleGroup::MembersRemove(API::Schedule &)",
                       "API::ScheduleGroup::MembersRemove(API::HTTPClient &)",
                       "API::ScheduleGroup::MembersRemove(API::Stream &)",
                       "API::ScheduleGroup::MembersRemove(API::GroupSchedulableObject &)"]),
])
def test_overload_texts_of_membership(function, forms):
    text = ("Wrong number or type of arguments for overloaded function 'ScheduleGroup_%s'.\n"
            "  Possible C/C++ prototypes are:\n" % function) + "".join("    %s\n" % f for f in forms)
    run_python(
        """
        import loadweaver as lw
        group = lw.LW().ScheduleGroupCreate()
        try:
            getattr(group, "%s")(3)
            raise SystemExit("accepted an integer")
        except TypeError as e:
            assert str(e) == %r, repr(str(e))
        """ % (function, text))


def test_schedules_start_and_stop_of_nothing_and_of_a_python_list(lw):
    root = lw.LW()
    for call in (root.SchedulesStart, root.SchedulesStop):
        assert call(lw.ScheduleList()) is None
        for python_list in ([], [1]):
            with pytest.raises(TypeError):
                call(python_list)

"""Schedule groups against the emulated server: the status machine, one
request per server with its members in order, membership and group
records, and members that are destroyed while a group holds them.

Groups live as long as the root, so these tests leave theirs behind; a
destroyed member drops out of every group by itself, which is what the
removal tests check. The schedules come from the test-support module's
schedulable object."""

import pytest
from lwemu.codec import L, pack_ids

from childprocess import run_python

NOT_PREPARED = "You must prepare the ScheduleGroup before trying to start it"
GROUP_COMMANDS = ("ScheduleGroup.Prepare", "ScheduleGroup.Start", "ScheduleGroup.Stop")


@pytest.fixture
def group(root):
    return root.ScheduleGroupCreate()


def ids_of(emulator, cls):
    return [o["id"] for o in emulator.objects(cls)]


def group_requests(emulator):
    return [(r.command, r.args) for r in emulator.journal() if r.command in GROUP_COMMANDS]


def handles(objects):
    """Identities comparable across types: every object as seen through
    its AbstractObject base, as the group lists its members."""
    import lwtest

    return [lwtest.AsObject(o).this for o in objects]


# ---- Status machine --------------------------------------------------------

def reach(group, status):
    steps = {"Configuration": [], "Prepared": ["Prepare"], "Started": ["Prepare", "Start"],
             "Stopped": ["Prepare", "Start", "Stop"]}[status]
    for step in steps:
        getattr(group, step)()


# From each status, each operation on a group with one stream: the status
# after it, or None when it is refused.
MACHINE = {
    "Configuration": dict(add="Configuration", remove="Configuration", clear="Configuration",
                          Prepare="Prepared", Start=None, Stop=None),
    "Prepared": dict(add="Configuration", remove="Prepared", clear="Prepared",
                     Prepare="Prepared", Start="Started", Stop=None),
    "Started": dict(add=None, remove="Started", clear="Started",
                    Prepare="Prepared", Start=None, Stop="Stopped"),
    "Stopped": dict(add="Configuration", remove="Stopped", clear="Stopped",
                    Prepare="Prepared", Start=None, Stop=None),
}
CASES = [(status, operation, after) for status, row in MACHINE.items() for operation, after in row.items()]


@pytest.mark.parametrize("status,operation,after", CASES, ids=["%s-%s" % c[:2] for c in CASES])
def test_status_machine(lw, port, group, emulator, status, operation, after):
    stream = port.TxStreamAdd()
    group.MembersAdd(stream)
    reach(group, status)
    [stream_id] = ids_of(emulator, "Stream")
    emulator.journal(clear=True)
    act = {"add": lambda: group.MembersAdd(stream), "remove": lambda: group.MembersRemove(stream),
           "clear": group.MembersClear}.get(operation, getattr(group, operation, None))

    if after is None:
        with pytest.raises(lw.ConfigError) as refused:
            act()
        assert str(refused.value).endswith(NOT_PREPARED)
        assert group.StatusGet() == getattr(lw, "ScheduleGroupStatus_" + status)
        assert handles(group.MembersGet()) == handles([stream])
        assert emulator.journal() == []
        return

    act()
    assert group.StatusGet() == getattr(lw, "ScheduleGroupStatus_" + after)
    if operation in ("Prepare", "Start", "Stop"):
        assert group_requests(emulator) == [("ScheduleGroup." + operation, L(pack_ids([stream_id])))]
    else:
        assert emulator.journal() == []
    assert handles(group.MembersGet()) == ([] if operation in ("remove", "clear") else handles([stream]))


def test_an_empty_group_changes_status_without_sending(lw, server, group, emulator):
    emulator.journal(clear=True)
    for step, status in (("Prepare", "Prepared"), ("Start", "Started"), ("Stop", "Stopped")):
        getattr(group, step)()
        assert group.StatusGet() == getattr(lw, "ScheduleGroupStatus_" + status)
    assert emulator.journal() == []


def test_a_refused_request_leaves_the_status(lw, port, group, emulator):
    group.MembersAdd(port.TxStreamAdd())
    group.Prepare()
    emulator.reply_error("ScheduleGroup.Start", "TechnicalError", "busy")
    with pytest.raises(lw.TechnicalError):
        group.Start()
    assert group.StatusGet() == lw.ScheduleGroupStatus_Prepared
    group.Start()
    assert group.StatusGet() == lw.ScheduleGroupStatus_Started


# ---- Requests per server ---------------------------------------------------

def test_streams_and_schedules_go_one_request_per_server_streams_first(lw, lwtest, root, group, emulator,
                                                                      second_emulator):
    first = root.ServerAdd("127.0.0.1", emulator.port)
    second = root.ServerAdd("127.0.0.1", second_emulator.port)
    owner = lwtest.TestSchedulableMake(second.PortCreate("trunk-1-1"))
    try:
        schedule = lwtest.TestScheduleAdd(owner)
        far_stream = second.PortCreate("trunk-1-2").TxStreamAdd()
        near_streams = [first.PortCreate("trunk-1-2").TxStreamAdd() for _ in range(2)]
        # Added schedule first, the second server's stream before the first's.
        for member in [schedule, far_stream] + near_streams:
            group.MembersAdd(member)
        assert handles(group.MembersGet()) == handles([far_stream] + near_streams)
        assert group.MembersLengthGet() == 3

        near = L(pack_ids(ids_of(emulator, "Stream")))
        far = L(pack_ids(ids_of(second_emulator, "Stream") + ids_of(second_emulator, "TestSchedule")))
        for step in ("Prepare", "Start", "Stop"):
            for emu in (emulator, second_emulator):
                emu.journal(clear=True)
            getattr(group, step)()
            assert group_requests(emulator) == [("ScheduleGroup." + step, near)]
            assert group_requests(second_emulator) == [("ScheduleGroup." + step, far)]
        assert [s["data"]["state"] for s in second_emulator.objects("TestSchedule")] == ["stopped"]

        # A refusal by the second server: the first has done its part, the
        # status stays; a refusal by the first: the second hears nothing.
        group.Prepare()
        emulator.journal(clear=True)
        second_emulator.reply_error("ScheduleGroup.Start", "TechnicalError", "no")
        with pytest.raises(lw.TechnicalError):
            group.Start()
        assert group.StatusGet() == lw.ScheduleGroupStatus_Prepared
        assert group_requests(emulator) == [("ScheduleGroup.Start", near)]
        emulator.reply_error("ScheduleGroup.Start", "TechnicalError", "no")
        second_emulator.journal(clear=True)
        with pytest.raises(lw.TechnicalError):
            group.Start()
        assert group_requests(second_emulator) == []
        assert group.StatusGet() == lw.ScheduleGroupStatus_Prepared
    finally:
        lwtest.TestSchedulablesClear()


def test_an_unknown_member_is_refused_by_the_server(lw, port, group, emulator):
    """The emulator refuses an identifier it does not know (here a stream
    the server lost behind the client's back); the group stays as it was."""
    stream = port.TxStreamAdd()
    group.MembersAdd(stream)
    emulator.reply_error("ScheduleGroup.Prepare", "TechnicalError", "Remote object not found: 9")
    with pytest.raises(lw.TechnicalError):
        group.Prepare()
    assert group.StatusGet() == lw.ScheduleGroupStatus_Configuration


# ---- Membership and group records ------------------------------------------

def prepared_ids(emulator, group):
    emulator.journal(clear=True)
    group.Prepare()
    [request] = emulator.journal("ScheduleGroup.Prepare") or [None]
    return None if request is None else request.args


def test_membership_of_streams_in_several_groups(root, port, emulator):
    first, second, third = (root.ScheduleGroupCreate() for _ in range(3))
    stream, other = port.TxStreamAdd(), port.TxStreamAdd()
    stream_id, other_id = ids_of(emulator, "Stream")

    # Added twice: once a member; in two groups: sent by either.
    first.MembersAdd(stream)
    first.MembersAdd(stream)
    second.MembersAdd(stream)
    assert handles(first.MembersGet()) == handles([stream]) and first.MembersLengthGet() == 1
    for group in (first, second):
        assert prepared_ids(emulator, group) == L(pack_ids([stream_id]))

    # Removing a non-member changes nothing.
    first.MembersRemove(other)
    assert handles(first.MembersGet()) == handles([stream])

    # Recording a group does not make a member; recording another one takes
    # the object out of the group recorded before, and only that one.
    stream.SetScheduleGroup(first)
    assert handles(third.MembersGet()) == []
    third.MembersAdd(stream)
    stream.SetScheduleGroup(third)
    assert handles(first.MembersGet()) == [] and handles(second.MembersGet()) == handles([stream])
    # The same group again: nothing is removed.
    stream.SetScheduleGroup(third)
    assert handles(third.MembersGet()) == handles([stream])

    # Removal clears the record, so a later move leaves the group alone.
    third.MembersRemove(stream)
    first.MembersAdd(stream)
    stream.SetScheduleGroup(second)
    assert handles(first.MembersGet()) == handles([stream])

    # UnsetScheduleGroup only forgets the record; membership stays.
    second.MembersAdd(other)
    other.SetScheduleGroup(second)
    other.UnsetScheduleGroup()
    other.SetScheduleGroup(first)
    assert handles(second.MembersGet()) == handles([stream, other])


def test_schedules_are_members_but_not_listed(lwtest, root, port, group, owner, emulator):
    schedules = [lwtest.TestScheduleAdd(owner) for _ in range(2)]
    stream = port.TxStreamAdd()
    for member in schedules + [stream]:
        group.MembersAdd(member)
    assert handles(group.MembersGet()) == handles([stream]) and group.MembersLengthGet() == 1
    sent = ids_of(emulator, "Stream") + ids_of(emulator, "TestSchedule")
    assert prepared_ids(emulator, group) == L(pack_ids(sent))

    # A schedule moved to another group through its record leaves this one.
    other = root.ScheduleGroupCreate()
    schedules[0].SetScheduleGroup(group)
    schedules[0].SetScheduleGroup(other)
    assert prepared_ids(emulator, group) == L(pack_ids(sent[:1] + sent[2:]))
    group.MembersRemove(schedules[1])
    assert prepared_ids(emulator, group) == L(pack_ids(sent[:1]))


# ---- Members destroyed while held ------------------------------------------

def remove_stream(lw, lwtest, server, port, doomed, owner):
    port.TxStreamRemove(doomed)


def remove_port(lw, lwtest, server, port, doomed, owner):
    lwtest.TestSchedulablesClear()
    server.PortDestroy(port)


def remove_schedule(lw, lwtest, server, port, doomed, owner):
    owner.ScheduleRemove(doomed)


def remove_all_schedules(lw, lwtest, server, port, doomed, owner):
    owner.ScheduleRemoveAll()


def destroy_owner(lw, lwtest, server, port, doomed, owner):
    lwtest.TestSchedulableDestroy(owner)


@pytest.mark.parametrize("kind,remove", [
    ("stream", remove_stream), ("stream", remove_port), ("schedule", remove_port),
    ("schedule", remove_schedule), ("schedule", remove_all_schedules), ("schedule", destroy_owner),
])
def test_a_destroyed_member_drops_out(lw, lwtest, server, port, owner, group, emulator, kind, remove):
    survivor = server.PortCreate("trunk-1-3").TxStreamAdd()
    survivor_ids = ids_of(emulator, "Stream")
    doomed = port.TxStreamAdd() if kind == "stream" else lwtest.TestScheduleAdd(owner)
    [doomed_id] = [i for i in ids_of(emulator, "Stream") + ids_of(emulator, "TestSchedule") if i not in survivor_ids]
    group.MembersAdd(doomed)
    group.MembersAdd(survivor)
    expected = survivor_ids + [doomed_id] if kind == "schedule" else [doomed_id] + survivor_ids
    assert prepared_ids(emulator, group) == L(pack_ids(expected))

    remove(lw, lwtest, server, port, doomed, owner)
    with pytest.raises(ReferenceError):
        doomed.ServerGet() if kind == "schedule" else doomed.PortGet()
    assert handles(group.MembersGet()) == handles([survivor]) and group.MembersLengthGet() == 1
    for step in ("Prepare", "Start", "Stop"):
        emulator.journal(clear=True)
        getattr(group, step)()
        assert group_requests(emulator) == [("ScheduleGroup." + step, L(pack_ids(survivor_ids)))]
    group.MembersClear()
    assert group.MembersGet() == ()


def test_a_removed_server_takes_its_members_out_of_the_groups(lw, root, port, group, emulator):
    group.MembersAdd(port.TxStreamAdd())
    root.ServerRemoveAll()
    assert group.MembersGet() == () and group.MembersLengthGet() == 0
    group.Prepare()
    group.Start()
    group.Stop()
    group.MembersClear()


def test_the_root_goes_after_its_servers_with_members_still_in_groups(emulator):
    """The root releases its servers (and every stream and schedule below
    them) before its groups; the groups must not reach for the members."""
    run_python(
        """
        import loadweaver as lw, lwtest
        root = lw.LW()
        server = root.ServerAdd("127.0.0.1", %d)
        port = server.PortCreate("trunk-1-2")
        owner = lwtest.TestSchedulableMake(port)
        schedule = lwtest.TestScheduleAdd(owner)
        stream = port.TxStreamAdd()
        groups = [root.ScheduleGroupCreate() for _ in range(2)]
        for group in groups:
            group.MembersAdd(stream)
            group.MembersAdd(schedule)
        stream.SetScheduleGroup(groups[0])
        schedule.SetScheduleGroup(groups[1])
        groups[0].Prepare()
        lwtest.TestSchedulablesClear()
        lw.Loadweaver.DestroyInstance()
        print("done")
        """ % emulator.port)


def test_arguments_none_and_gone(lw, port, group):
    stream = port.TxStreamAdd()
    for call in (group.MembersAdd, group.MembersRemove, stream.SetScheduleGroup):
        with pytest.raises(ValueError):
            call(None)
    port.TxStreamRemove(stream)
    for call in (lambda: group.MembersAdd(stream), lambda: group.MembersRemove(stream),
                 lambda: stream.SetScheduleGroup(group), stream.UnsetScheduleGroup):
        with pytest.raises(ReferenceError):
            call()

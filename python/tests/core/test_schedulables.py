"""Schedulable objects and their schedules from Python, against the emulated
server: the owner's list (adopt, start, stop, remove), each schedule's
commands, the lookups of owner and server, the root's SchedulesStart and
SchedulesStop, and handles to schedules that are gone.

The owner is the test-support module's schedulable object, which stands in
for the protocol objects that own schedules; its schedules act through the
common "Schedule.*" commands."""

import pytest
from lwemu.codec import I64, L, pack_id


@pytest.fixture
def schedules(lwtest, owner):
    return [lwtest.TestScheduleAdd(owner) for _ in range(3)]


def schedule_ids(emulator):
    return [pack_id(o["id"]) for o in emulator.objects("TestSchedule")]


def requests(emulator):
    return [(r.command, r.args) for r in emulator.journal()]


def handles(objects):
    return [o.this for o in objects]


def test_the_list_in_order_as_a_new_container(lw, lwtest, owner, schedules, emulator):
    listed = owner.ScheduleGet()
    assert isinstance(listed, lw.ScheduleList) and listed.thisown
    assert handles(listed) == handles(schedules)
    assert all(isinstance(s, lw.Schedule) for s in listed)
    owner.ScheduleRemove(schedules[1])
    assert len(listed) == 3  # the copy handed out earlier stays as it was
    assert handles(owner.ScheduleGet()) == handles([schedules[0], schedules[2]])


def test_remove_finalises_a_listed_schedule_and_ignores_a_stranger(lw, lwtest, port, owner, schedules, emulator):
    other = lwtest.TestSchedulableMake(port)
    stranger = lwtest.TestScheduleAdd(other)
    ids = schedule_ids(emulator)
    emulator.journal(clear=True)

    owner.ScheduleRemove(stranger)
    assert emulator.journal() == []
    assert handles(owner.ScheduleGet()) == handles(schedules)
    assert handles(other.ScheduleGet()) == handles([stranger])

    owner.ScheduleRemove(schedules[0])  # the destroy is not waited for
    assert [(r.command, r.args) for r in emulator.wait_requests(1)] == [("Schedule.Destroy", L(ids[0]))]
    with pytest.raises(ReferenceError):
        schedules[0].Start()
    emulator.journal(clear=True)
    owner.ScheduleRemoveAll()
    assert [(r.command, r.args) for r in emulator.wait_requests(2)] == [("Schedule.Destroy", L(i)) for i in ids[1:3]]
    assert len(owner.ScheduleGet()) == 0
    for gone in schedules:
        with pytest.raises(ReferenceError):
            gone.InitialTimeToWaitGet()
    with pytest.raises(ValueError):
        owner.ScheduleRemove(None)


def test_start_and_stop_walk_the_list_and_stop_at_the_first_refusal(lw, owner, schedules, emulator):
    ids = schedule_ids(emulator)
    for walk, command in ((owner.ScheduleStart, "Schedule.Start"), (owner.ScheduleStop, "Schedule.Stop")):
        emulator.journal(clear=True)
        walk()
        assert requests(emulator) == [(command, L(i)) for i in ids]

    emulator.journal(clear=True)
    emulator.reply("Schedule.Start")
    emulator.reply_error("Schedule.Start", "TechnicalError", "busy")
    with pytest.raises(lw.TechnicalError):
        owner.ScheduleStart()
    assert requests(emulator) == [("Schedule.Start", L(i)) for i in ids[:2]]


def test_an_owner_without_schedules_sends_nothing(lwtest, owner, emulator):
    emulator.journal(clear=True)
    owner.ScheduleStart()
    owner.ScheduleStop()
    owner.ScheduleRemoveAll()
    assert emulator.journal() == []


@pytest.mark.parametrize("function,command", [
    ("Prepare", "Schedule.Prepare"), ("Start", "Schedule.Start"), ("Stop", "Schedule.Stop"),
])
def test_each_schedule_command_carries_the_identifier(schedules, emulator, function, command):
    ids = schedule_ids(emulator)
    emulator.journal(clear=True)
    getattr(schedules[1], function)()
    assert requests(emulator) == [(command, L(ids[1]))]


def test_initial_time_to_wait_is_kept_after_the_server_accepted_it(lw, schedules, emulator):
    schedule = schedules[0]
    [ident] = schedule_ids(emulator)[:1]
    emulator.journal(clear=True)
    assert schedule.InitialTimeToWaitGet() == 0
    assert emulator.journal() == []

    schedule.InitialTimeToWaitSet(2500000000)
    assert requests(emulator) == [("Schedule.SetInitialTimeToWait", L(ident, I64(2500000000)))]
    assert schedule.InitialTimeToWaitGet() == 2500000000
    assert emulator.objects("TestSchedule")[0]["data"]["wait"] == 2500000000

    with pytest.raises(lw.ConfigError):  # the emulator refuses a negative wait
        schedule.InitialTimeToWaitSet(-1)
    assert schedule.InitialTimeToWaitGet() == 2500000000
    with pytest.raises(OverflowError):
        schedule.InitialTimeToWaitSet(2 ** 63)


def test_owner_and_server_lookups(lw, server, owner, schedules):
    found = schedules[0].GetSchedulableObject()
    assert type(found) is lw.SchedulableObject and found.this == owner.this
    for lookup in (schedules[0].ServerGet, owner.ServerGet):
        got = lookup()
        assert isinstance(got, lw.LoadweaverServer) and got.this == server.this and not got.thisown


def test_the_delete_functions_leave_their_objects_alive(lw, raw, lwtest, server, port, owner, schedules):
    stream = port.TxStreamAdd()
    interfaces = lw.LoadweaverInterfaceList()
    interfaces.append(server.InterfaceGetByName("trunk-1-1"))
    try:
        made = lwtest.SpeedResultsMake(interfaces, 1)
        result = made[0]
        raw.delete_SchedulableObject(owner)
        raw.delete_GroupSchedulableObject(stream)
        raw.delete_GroupSchedulableObject(schedules[0])
        raw.delete_AbstractRefreshableResult(result)
        assert handles(owner.ScheduleGet()) == handles(schedules)
        assert stream.NumberOfFramesGet() == 100
        schedules[0].Prepare()
        result.Refresh()
        assert list(lwtest.SpeedResultAccepted(made)) == [1]
    finally:
        lwtest.SpeedResultsClear()


def test_the_root_starts_and_stops_schedules_from_a_list(lw, root, owner, schedules, emulator):
    ids = schedule_ids(emulator)
    chosen = lw.ScheduleList()
    chosen.append(schedules[2])
    chosen.append(schedules[0])
    for call, command in ((root.SchedulesStart, "Schedule.Start"), (root.SchedulesStop, "Schedule.Stop")):
        emulator.journal(clear=True)
        call(chosen)
        assert requests(emulator) == [(command, L(ids[2])), (command, L(ids[0]))]

/* Documentation texts of the schedule groups' functions. */

LW_DOC(API::ScheduleGroup::Prepare, "Prepares every member of the group without starting it.

One request goes to each server that holds members. Allowed in every status;
the group is prepared once every server accepted.

Example:
  group.Prepare()
  group.Start()
")
LW_DOC(API::ScheduleGroup::Start, "Starts every member of the group.

The group must have been prepared (Prepare) first; otherwise ConfigError is
raised and nothing is sent.
")
LW_DOC(API::ScheduleGroup::Stop, "Stops every member of a started group.

A group that is not started raises ConfigError and nothing is sent.
")
LW_DOC(API::ScheduleGroup::MembersGet, "Returns the HTTP clients and the streams of the group as a tuple.

Schedules are members but are not listed.
")
LW_DOC(API::ScheduleGroup::StatusGet, "Returns the status of the group (a ScheduleGroupStatus_ constant).")

/* Schedulable objects and schedules. */

LW_DOC(API::SchedulableObject::ScheduleStart, "Starts every schedule of this object, in list order.

Each start is awaited; the first refusal is raised and the schedules after
it are not started.
")
LW_DOC(API::SchedulableObject::ScheduleStop, "Stops every schedule of this object, in list order.

Each stop is awaited; the first refusal is raised and the schedules after it
are not stopped.
")
LW_DOC(API::SchedulableObject::ScheduleRemove, "Removes the given schedule from this object and destroys it.

A schedule this object does not hold is left alone. Handles to a removed
schedule raise ReferenceError.

Parameters:
  schedule: a Schedule of this object
")
LW_DOC(API::SchedulableObject::ScheduleRemoveAll, "Removes and destroys every schedule of this object.")
LW_DOC(API::SchedulableObject::ScheduleGet, "Returns the schedules of this object, in the order they were made.

Returns:
  ScheduleList (a copy: removing schedules later does not change it)
")
LW_DOC(API::SchedulableObject::ServerGet, "Returns the Loadweaver server this object belongs to.")

LW_DOC(API::Schedule::InitialTimeToWaitSet, "Sets the initial time to wait, in nanoseconds.

The scheduled action is carried out this long after the schedule is
started. The value is kept once the server accepted it; a refused value
leaves the previous one.

Parameters:
  nanoseconds: integer (64-bit)

Example:
  schedule.InitialTimeToWaitSet(2000000000)  # 2 seconds after the start
")
LW_DOC(API::Schedule::InitialTimeToWaitGet, "Returns the initial time to wait, in nanoseconds (0 until set).

The scheduled action is carried out this long after the schedule is
started.
")
LW_DOC(API::Schedule::Prepare, "Prepares the scheduled action on the server without starting it.")
LW_DOC(API::Schedule::Start, "Starts the scheduled action.

The action happens once the initial time to wait has passed.
")
LW_DOC(API::Schedule::Stop, "Stops a running scheduled action.

Stopping a schedule that was not started does nothing; the server decides.
")
LW_DOC(API::Schedule::GetSchedulableObject, "Returns the object that owns this schedule.")
LW_DOC(API::Schedule::ServerGet, "Returns the Loadweaver server of this schedule.")

LW_DOC(API::GroupSchedulableObject::SetScheduleGroup, "Records the schedule group of this object.

An object that recorded another group is first removed from that group's
members. Recording a group does not make the object a member: add it with
ScheduleGroup.MembersAdd.

Parameters:
  group: ScheduleGroup
")
LW_DOC(API::GroupSchedulableObject::UnsetScheduleGroup, "Forgets the recorded schedule group.

The object stays a member of every group that holds it.
")

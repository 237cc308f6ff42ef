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

#pragma once
// The small base of every object a schedule group may hold (schedules,
// transmit streams, HTTP clients, mobile streams): the group the object was
// assigned to.
//
// The record never dangles: it is an observer pointer, so a group that goes
// first leaves it null. The object is itself watchable, so the groups that
// hold it as a member drop it when it is destroyed.
//
// Threads: the thread that runs API calls.
#include "api/detail/Proxy.h"

namespace API {

class ScheduleGroup;

class GroupSchedulableObject : public proxy::Proxiable<GroupSchedulableObject> {
public:
    // No group recorded.
    GroupSchedulableObject();
    virtual ~GroupSchedulableObject();
    GroupSchedulableObject(const GroupSchedulableObject&) = delete;
    GroupSchedulableObject& operator=(const GroupSchedulableObject&) = delete;

    // Records `group`. Another group recorded before is told to remove this
    // object from its members first; `group` recorded already: nothing
    // happens. It does not make the object a member of `group`.
    void SetScheduleGroup(ScheduleGroup& group);
    // Forgets the recorded group and nothing else: the object stays in any
    // group's members that hold it.
    void UnsetScheduleGroup();

private:
    proxy::Proxy<ScheduleGroup> fGroup;
};

}  // namespace API

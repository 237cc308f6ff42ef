#pragma once
// The small base of every object a schedule group may hold (schedules,
// transmit streams, HTTP clients, mobile streams): the group the object was
// assigned to.
//
// The record never dangles: it is an observer pointer, so a group that goes
// first leaves it null. Assigning a group (which takes the object out of the
// group recorded before) comes with the schedule groups themselves.
//
// Threads: the thread that runs API calls.
#include "api/detail/Proxy.h"

namespace API {

class ScheduleGroup;

class GroupSchedulableObject {
public:
    // No group recorded.
    GroupSchedulableObject();
    virtual ~GroupSchedulableObject();
    GroupSchedulableObject(const GroupSchedulableObject&) = delete;
    GroupSchedulableObject& operator=(const GroupSchedulableObject&) = delete;

    // Forgets the recorded group and nothing else: the object stays in any
    // group's members that hold it.
    void UnsetScheduleGroup();

private:
    proxy::Proxy<ScheduleGroup> fGroup;
};

}  // namespace API

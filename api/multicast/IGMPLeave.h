#pragma once
// The scheduled counterpart of an IGMP version 1 or 2 session's Leave: the
// server leaves the session's group when the schedule fires.
//
// Mirrors the server schedule "IGMP.CreateLeaveSchedule" made for the session; only
// the session's createSchedule makes one, and its caller owns it. Named
// "IGMPLeave" in descriptions. Everything else is a Schedule's; once the
// session is gone every sending operation raises NullPointerException and
// sends nothing (Schedule::RequireOwner). Deleting it sends nothing.
//
// Threads: the thread that runs API calls; each command blocks it.
#include "api/core/ScheduleHelper.h"

namespace API {

class IGMPv1MemberSession;
class IGMPv2MemberSession;

class IGMPLeave : public ScheduleHelper<IGMPLeave> {
public:
    // Sends "IGMP.CreateLeaveSchedule" with the session's identifier and waits;
    // neither initialises nor adopts the schedule.
    explicit IGMPLeave(IGMPv1MemberSession& session);
    explicit IGMPLeave(IGMPv2MemberSession& session);
    ~IGMPLeave() override;

    bool Initialize() override;
    bool Finalize() override;
};

}  // namespace API

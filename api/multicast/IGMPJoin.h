#pragma once
// The scheduled counterpart of an IGMP version 1 or 2 session's Join: the
// server joins the session's group when the schedule fires.
//
// Mirrors the server schedule "IGMP.CreateJoinSchedule" made for the session; only
// the session's createSchedule makes one, and its caller owns it. Named
// "IgmpJoin" in descriptions. Everything else is a Schedule's; once the
// session is gone every sending operation raises NullPointerException and
// sends nothing (Schedule::RequireOwner). Deleting it sends nothing.
//
// Threads: the thread that runs API calls; each command blocks it.
#include "api/core/ScheduleHelper.h"

namespace API {

class IGMPv1MemberSession;
class IGMPv2MemberSession;

class IGMPJoin : public ScheduleHelper<IGMPJoin> {
public:
    // Sends "IGMP.CreateJoinSchedule" with the session's identifier and waits;
    // neither initialises nor adopts the schedule.
    explicit IGMPJoin(IGMPv1MemberSession& session);
    explicit IGMPJoin(IGMPv2MemberSession& session);
    ~IGMPJoin() override;

    bool Initialize() override;
    bool Finalize() override;
};

}  // namespace API

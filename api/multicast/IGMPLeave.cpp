/*
 * Mirrors an IGMP version 1 or 2 session's leave on the server. Both constructors send the same
 * creation command, and Initialize and Finalize are the Schedule's.
 */
#include "api/multicast/IGMPLeave.h"

#include "api/detail/CreatedId.h"
#include "api/multicast/IGMPv1MemberSession.h"
#include "api/multicast/IGMPv2MemberSession.h"
#include "api/multicast/MulticastCore.h"

namespace API {

using CreateLeaveSchedule = Quandrel::Communication::IGMP::CreateLeaveSchedule;

IGMPLeave::IGMPLeave(IGMPv1MemberSession& session)
    : ScheduleHelper(session, Detail::CreateOn<CreateLeaveSchedule>(session), "IGMPLeave") {}

// Same command as the version 1 constructor; only the session's type differs.
IGMPLeave::IGMPLeave(IGMPv2MemberSession& session)
    : ScheduleHelper(session, Detail::CreateOn<CreateLeaveSchedule>(session), "IGMPLeave") {}

IGMPLeave::~IGMPLeave() = default;

bool IGMPLeave::Initialize() { return Schedule::Initialize(); }

bool IGMPLeave::Finalize() { return Schedule::Finalize(); }

}  // namespace API

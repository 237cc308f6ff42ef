/*
 * Mirrors an IGMP version 1 or 2 session's join on the server. Both constructors send the same
 * creation command, and Initialize and Finalize are the Schedule's.
 */
#include "api/multicast/IGMPJoin.h"

#include "api/detail/CreatedId.h"
#include "api/multicast/IGMPv1MemberSession.h"
#include "api/multicast/IGMPv2MemberSession.h"
#include "api/multicast/MulticastCore.h"

namespace API {

using CreateJoinSchedule = Quandrel::Communication::IGMP::CreateJoinSchedule;

IGMPJoin::IGMPJoin(IGMPv1MemberSession& session)
    : ScheduleHelper(session, Detail::CreateOn<CreateJoinSchedule>(session), "IgmpJoin") {}

// Same command as the version 1 constructor; only the session's type differs.
IGMPJoin::IGMPJoin(IGMPv2MemberSession& session)
    : ScheduleHelper(session, Detail::CreateOn<CreateJoinSchedule>(session), "IgmpJoin") {}

IGMPJoin::~IGMPJoin() = default;

bool IGMPJoin::Initialize() { return Schedule::Initialize(); }

bool IGMPJoin::Finalize() { return Schedule::Finalize(); }

}  // namespace API

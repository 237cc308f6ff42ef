/*
 * Version 1 member session. The constructor only fixes the version in the shared base. Join and
 * Leave each send one awaited command. createSchedule builds the two schedule kinds this version
 * allows.
 */
#include "api/multicast/IGMPv1MemberSession.h"

#include "api/multicast/IGMPJoin.h"
#include "api/multicast/IGMPLeave.h"
#include "api/multicast/MulticastCore.h"

namespace API {

IGMPv1MemberSession::IGMPv1MemberSession(IGMPProtocol& protocol, const Quandrel::RPC::RemoteId& id,
                                         Quandrel::IPv4Address group)
    : IGMPMemberSession(protocol, id, Quandrel::Communication::IGMP::Version::V1, group) {}

IGMPv1MemberSession::~IGMPv1MemberSession() = default;

bool IGMPv1MemberSession::Initialize() { return IGMPMemberSession::Initialize(); }

bool IGMPv1MemberSession::Finalize() { return IGMPMemberSession::Finalize(); }

// Sent on every call; no local membership flag is kept or checked, so repeated joins all reach the
// server.
void IGMPv1MemberSession::Join() { Detail::SendTo<Quandrel::Communication::IGMP::Join>(*this); }

void IGMPv1MemberSession::Leave() { Detail::SendTo<Quandrel::Communication::IGMP::Leave>(*this); }

// typeid comparison is exact, so a class derived from IGMPJoin or IGMPLeave falls through to the
// refusal. The returned schedule is neither initialised nor adopted here.
Schedule* IGMPv1MemberSession::createSchedule(const std::type_info& type) {
    if (type == typeid(IGMPJoin)) return new IGMPJoin(*this);
    if (type == typeid(IGMPLeave)) return new IGMPLeave(*this);
    Detail::RefuseScheduleType("IGMPv1MemberSession", type);
}

}  // namespace API

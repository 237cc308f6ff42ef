/*
 * Version 2 member session, built like version 1. The base gets version 2. Join and Leave each
 * send one awaited command, and createSchedule makes only join and leave schedules.
 */
#include "api/multicast/IGMPv2MemberSession.h"

#include "api/multicast/IGMPJoin.h"
#include "api/multicast/IGMPLeave.h"
#include "api/multicast/MulticastCore.h"

namespace API {

IGMPv2MemberSession::IGMPv2MemberSession(IGMPProtocol& protocol, const Quandrel::RPC::RemoteId& id,
                                         Quandrel::IPv4Address group)
    : IGMPMemberSession(protocol, id, Quandrel::Communication::IGMP::Version::V2, group) {}

IGMPv2MemberSession::~IGMPv2MemberSession() = default;

bool IGMPv2MemberSession::Initialize() { return IGMPMemberSession::Initialize(); }

bool IGMPv2MemberSession::Finalize() { return IGMPMemberSession::Finalize(); }

// Each call reaches the server; nothing here tracks whether the group is already joined.
void IGMPv2MemberSession::Join() { Detail::SendTo<Quandrel::Communication::IGMP::Join>(*this); }

void IGMPv2MemberSession::Leave() { Detail::SendTo<Quandrel::Communication::IGMP::Leave>(*this); }

// The exact type match means subclasses are refused too; the caller owns whatever schedule comes
// back.
Schedule* IGMPv2MemberSession::createSchedule(const std::type_info& type) {
    if (type == typeid(IGMPJoin)) return new IGMPJoin(*this);
    if (type == typeid(IGMPLeave)) return new IGMPLeave(*this);
    Detail::RefuseScheduleType("IGMPv2MemberSession", type);
}

}  // namespace API

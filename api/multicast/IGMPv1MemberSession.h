#pragma once
// An IGMP version 1 member session: one IPv4 multicast group joined and
// left at once (Join, Leave: "IGMP.Join", "IGMP.Leave", each awaited and
// sent every time; whether the host is a member is the server's state), or
// at a scheduled moment through the IGMPJoin and IGMPLeave schedules its
// createSchedule makes. The rest is IGMPMemberSession's.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <typeinfo>

#include "api/detail/Proxy.h"
#include "api/multicast/IGMPMemberSession.h"

namespace API {

class IGMPv1MemberSession : public IGMPMemberSession, public proxy::Proxiable<IGMPv1MemberSession> {
public:
    // Sends nothing: the protocol created the server's session.
    IGMPv1MemberSession(IGMPProtocol& protocol, const Quandrel::RPC::RemoteId& id, Quandrel::IPv4Address group);
    ~IGMPv1MemberSession() override;

    bool Initialize() override;
    bool Finalize() override;

    void Join();
    void Leave();

    // A new IGMPJoin or IGMPLeave of this session (its create command
    // awaited), neither initialised nor adopted: the caller owns it. Any
    // other class raises TechnicalError and sends nothing.
    Schedule* createSchedule(const std::type_info& type) override;
};

}  // namespace API

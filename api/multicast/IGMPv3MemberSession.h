#pragma once
// An IGMP version 3 member session: one IPv4 multicast group listened to
// through a source filter (MulticastListen: "IGMP.IPMulticastListen" with
// the mode and the sources, awaited), at once or at a scheduled moment
// through the IGMPIPMulticastListen schedules its createSchedule makes.
//
// It keeps the mode and the caller's source texts of the last listen the
// server accepted (Include and none at first, assumed, not read back); a
// refused or invalid listen keeps them. The rest is IGMPMemberSession's.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <string>
#include <typeinfo>
#include <vector>

#include "api/detail/Proxy.h"
#include "api/multicast/IGMPMemberSession.h"
#include "api/multicast/MulticastSourceFilter.h"

namespace API {

class IGMPv3MemberSession : public IGMPMemberSession, public proxy::Proxiable<IGMPv3MemberSession> {
public:
    // Sends nothing: the protocol created the server's session.
    IGMPv3MemberSession(IGMPProtocol& protocol, const Quandrel::RPC::RemoteId& id, Quandrel::IPv4Address group);
    ~IGMPv3MemberSession() override;

    // Adds "SourceFilterMode" and "SourceList" to the base's attributes.
    bool Initialize() override;
    // Drops the kept filter first, then the base's Finalize.
    bool Finalize() override;

    // A mode other than Exclude or Include raises
    // PrivateExceptions::ParseEnumException with its number, then a source
    // that is no IPv4 address Quandrel::IPv4Address::ParseError; either
    // before anything is sent.
    void MulticastListen(MulticastSourceFilter mode, const std::vector<std::string>& sources);
    MulticastSourceFilter SourceFilterModeGet() const;
    // A copy of the kept texts, as the caller wrote them.
    std::vector<std::string> SourceListGet() const;

    // A new IGMPIPMulticastListen of this session, owned by the caller;
    // any other class raises TechnicalError and sends nothing.
    Schedule* createSchedule(const std::type_info& type) override;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

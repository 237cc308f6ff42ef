#pragma once
// The IGMP host of a port's IPv4 configuration: mirrors the server's IGMP
// object ("IGMP.Create" on the configuration's identifier) and owns its
// member sessions of versions 1, 2 and 3 (one list, in creation order) and
// its protocol counters (IGMPProtocolInfo, made on first use).
//
// The configuration makes it on its first ProtocolIgmpGet and keeps it until
// its own teardown. Finalize releases the sessions first to last (each
// awaits its "IGMP.DestroySession"), then the counters (awaited), then sends
// "IGMP.Destroy" without waiting; the destructor without Finalize releases
// the same children and sends no "IGMP.Destroy".
//
// Group texts are parsed as dotted-decimal IPv4 addresses before anything is
// sent (Quandrel::IPv4Address::ParseError otherwise) and sent normalised;
// whether an address is a multicast group is the server's to judge.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class IGMPMemberSession;
class IGMPProtocolInfo;
class IGMPv1MemberSession;
class IGMPv2MemberSession;
class IGMPv3MemberSession;
class IPv4Configuration;

class IGMPProtocol : public AbstractObject,
                     public Quandrel::RPC::ClientObject<IGMPProtocol>,
                     public proxy::Proxiable<IGMPProtocol> {
public:
    // Sends "IGMP.Create" and waits; its error leaves no object.
    explicit IGMPProtocol(IPv4Configuration& configuration);
    ~IGMPProtocol() override;

    bool Initialize() override;
    bool Finalize() override;

    // "IGMP.CreateSession" (protocol, version, group), awaited; the new
    // session is listed last.
    IGMPv1MemberSession* SessionV1Add(const std::string& multicastAddress);
    IGMPv2MemberSession* SessionV2Add(const std::string& multicastAddress);
    IGMPv3MemberSession* SessionV3Add(const std::string& multicastAddress);
    // Every session, in creation order.
    std::vector<IGMPMemberSession*> SessionGet();
    // Releases the session when this protocol holds it; else nothing.
    void SessionDestroy(IGMPv1MemberSession& session);
    void SessionDestroy(IGMPv2MemberSession& session);
    void SessionDestroy(IGMPv3MemberSession& session);

    // Made on the first call ("IGMP.ProtocolInfo.Create" and one reading)
    // and kept until ProtocolInfoDestroy.
    IGMPProtocolInfo* ProtocolInfoGet();
    // std::runtime_error when none is held or `info` is another object.
    void ProtocolInfoDestroy(IGMPProtocolInfo& info);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

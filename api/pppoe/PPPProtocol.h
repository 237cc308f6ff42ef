#pragma once
// The PPP layer the traffic server runs over one PPPoE client, and the
// owner of its sub-protocols: the authentication protocols PAP and CHAP and
// the network control protocols IPCP and IPv6CP.
//
// Mirrors the server's PPP object that "PPP.CreateOnTopOfPPPoE" makes on the
// client; the PPPoE client makes it in its Initialize and owns it, callers
// hold borrowed pointers. The server has no destroy command for it, and the
// sub-protocols have no server object at all: they send their commands with
// this object's connection and identifier. The Add operations send nothing;
// there is no way to remove one sub-protocol, they all go with this object,
// IPv6CP first, then IPCP, CHAP and PAP, each list first to last.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class CHAPProtocol;
class IPv4CPProtocol;
class IPv6CPProtocol;
class LoadweaverPort;
class PAPProtocol;
class PPPoEClient;

class PPPProtocol : public AbstractObject,
                    public Quandrel::RPC::ClientObject<PPPProtocol>,
                    public proxy::Proxiable<PPPProtocol> {
public:
    // Sends "PPP.CreateOnTopOfPPPoE" with the client's identifier and waits;
    // an error leaves nothing made.
    explicit PPPProtocol(PPPoEClient& client);
    ~PPPProtocol() override;

    bool Initialize() override;
    bool Finalize() override;

    // Each makes one more object of its kind, listed last; sends nothing.
    PAPProtocol* AuthProtocolPapAdd();
    CHAPProtocol* AuthProtocolChapAdd();
    IPv4CPProtocol* NcpIpcpAdd();
    IPv6CPProtocol* NcpIpv6cpAdd();

    // Copies, first to last, as borrowed pointers; send nothing.
    std::vector<PAPProtocol*> AuthProtocolPapGet() const;
    std::vector<CHAPProtocol*> AuthProtocolChapGet() const;
    std::vector<IPv4CPProtocol*> NcpIpcpGet() const;
    std::vector<IPv6CPProtocol*> NcpIpv6cpGet() const;

    // The port of the PPPoE client.
    const LoadweaverPort* PortGet() const;
    LoadweaverPort* PortGet();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

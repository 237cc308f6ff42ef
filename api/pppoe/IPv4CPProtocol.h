#pragma once
// IPCP of a PPP object: the IPv4 address proposed for the local end of the
// link, and the addresses the last negotiation settled on.
//
// No server object of its own and no local copy (negotiation replaces the
// configured address): every operation is one command to the PPP object
// ("PPP.IPv4CP.*" with the PPP object's identifier first) and every getter
// asks again. Addresses are texts the server judges (BadIPv4Address);
// "0.0.0.0" asks the peer for an address and is sent as it stands. Open and
// Close return once the server took the event, not when the network layer
// came up or went down.
//
// Owned by its PPP object (NcpIpcpAdd); Finalize sends nothing.
// Threads: the thread that runs API calls; nothing is locked.
#include <string>

#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/pppoe/PPPNetworkControlProtocol.h"

namespace API {

class PPPProtocol;

class IPv4CPProtocol : public PPPNetworkControlProtocol, public proxy::Proxiable<IPv4CPProtocol> {
public:
    // Sends nothing.
    explicit IPv4CPProtocol(PPPProtocol& ppp);
    ~IPv4CPProtocol() override;

    // Registers "IPAddress" and "RemoteIPAddress": printing asks the server
    // twice, local address first.
    bool Initialize() override;
    bool Finalize() override;

    std::string IpAddressGet() const;
    void IpAddressSet(const std::string& address);
    std::string IpAddressRemoteGet() const;
    void IpAddressPeerProvided();
    void Open();
    void Close();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

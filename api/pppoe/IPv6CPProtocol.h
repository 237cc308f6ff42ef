#pragma once
// IPv6CP of a PPP object: the interface identifiers of both ends of the
// link (eight two-digit hexadecimal groups separated by colons).
//
// No server object of its own and no local copy: every operation is one
// command to the PPP object ("PPP.IPv6CP.*" with the PPP object's identifier
// first) and every getter asks again. The local identifier is the
// server's (derived from the port's MAC address until negotiated), so there
// is no setter. Open and Close return once the server took the event.
//
// Owned by its PPP object (NcpIpv6cpAdd); Finalize sends nothing.
// Threads: the thread that runs API calls; nothing is locked.
#include <string>

#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/pppoe/PPPNetworkControlProtocol.h"

namespace API {

class PPPProtocol;

class IPv6CPProtocol : public PPPNetworkControlProtocol, public proxy::Proxiable<IPv6CPProtocol> {
public:
    // Sends nothing.
    explicit IPv6CPProtocol(PPPProtocol& ppp);
    ~IPv6CPProtocol() override;

    // Registers "InterfaceIdentifier" and "InterfaceIdentifierRemote":
    // printing asks the server twice, local identifier first.
    bool Initialize() override;
    bool Finalize() override;

    std::string InterfaceIdentifierGet() const;
    std::string InterfaceIdentifierRemoteGet() const;
    void Open();
    void Close();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

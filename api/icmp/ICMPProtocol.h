#pragma once
// The ICMP echo host of a port's IPv4 configuration: a client-side list of
// echo sessions. It has no server object of its own: it picks the echo
// identifiers and creates each session on the port ("ICMPv4.CreateSession"
// with the PORT's identifier), then owns it.
//
// The configuration makes it on its first ProtocolIcmpGet and keeps it;
// scripts get borrowed pointers. Finalize releases the sessions first to
// last, each sending its destroy command without waiting.
//
// Identifiers of SessionAdd() come from one counter per process shared by
// every ICMP protocol object (the ICMPv6 one keeps its own): started at the
// low 16 bits of the first rand() (never seeded here), then counting up and
// wrapping from 65535 to 0; a creation that fails has used its identifier.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"

namespace API {

class ICMPEchoSession;
class IPv4Configuration;
class LoadweaverPort;
class LoadweaverServer;

class ICMPProtocol : public AbstractObject, public proxy::Proxiable<ICMPProtocol> {
public:
    // Sends nothing.
    explicit ICMPProtocol(IPv4Configuration& configuration);
    ~ICMPProtocol() override;

    bool Initialize() override;
    bool Finalize() override;

    // A session with the next identifier of the counter, or with the
    // caller's (any value, sent unchanged; the counter stays). The server
    // creates it, then it is told the session's default settings; should
    // one of them be refused, the session is destroyed again and the error
    // propagates.
    ICMPEchoSession* SessionAdd();
    ICMPEchoSession* SessionAdd(int32_t identifier);
    // The sessions made here, in creation order (the server may run more).
    std::vector<ICMPEchoSession*> SessionGet() const;
    // Releases the session when it is one of this object's; else nothing.
    void SessionDestroy(ICMPEchoSession& session);

    LoadweaverServer* ServerGet();
    LoadweaverPort* PortGet();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

#pragma once
// The ICMPv6 echo host of a port's IPv6 configuration: a client-side list of
// echo sessions. It has no server object of its own: it picks the echo
// identifiers and owns the sessions, each of which creates itself on the
// port ("ICMPv6.CreateSession" with the PORT's identifier).
//
// The configuration makes it on its first ProtocolIcmpGet and keeps it;
// scripts get borrowed pointers. Finalize releases the sessions first to
// last, each waiting for the reply to its destroy command.
//
// Identifiers of SessionAdd() come from one counter per process shared by
// every ICMPv6 protocol object (the ICMP one keeps its own): started at the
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

class ICMPv6EchoSession;
class IPv6Configuration;
class LoadweaverPort;

class ICMPv6Protocol : public AbstractObject, public proxy::Proxiable<ICMPv6Protocol> {
public:
    // Sends nothing.
    explicit ICMPv6Protocol(IPv6Configuration& configuration);
    ~ICMPv6Protocol() override;

    bool Initialize() override;
    bool Finalize() override;

    // A session with the next identifier of the counter, or with the
    // caller's (any value, sent unchanged; the counter stays). The server
    // creates it, then it is told the session's default settings; should
    // one of them be refused, the session is destroyed again and the error
    // propagates.
    ICMPv6EchoSession* SessionAdd();
    ICMPv6EchoSession* SessionAdd(int32_t identifier);
    // The sessions made here, in creation order (the server may run more).
    virtual std::vector<ICMPv6EchoSession*> SessionGet() const;
    // Releases the session when it is one of this object's; else nothing.
    void SessionDestroy(ICMPv6EchoSession& session);

    LoadweaverPort* PortGet();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

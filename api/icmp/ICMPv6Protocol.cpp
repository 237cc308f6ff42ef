/*
 * Connects the ICMPv6 echo host to the shared EchoProtocolRecord for the ICMPv6Echo family. The
 * record holds the configuration and the session list. SessionAdd draws an identifier when none is
 * given. Listing, destroying and the port lookup all forward to the record.
 */
#include "api/icmp/ICMPv6Protocol.h"

#include "api/icmp/EchoCore.h"
#include "api/icmp/ICMPv6EchoSession.h"
#include "api/icmp/ICMPv6EchoSessionInfo.h"
#include "api/icmp/IcmpFamilies.h"
#include "api/port/LoadweaverPort.h"

namespace API {

class ICMPv6Protocol::Impl : public Detail::EchoProtocolRecord<Detail::ICMPv6Echo> {
public:
    static constexpr const char* kFinalized = "ICMPv6Protocol: the protocol object has been removed.";
    using EchoProtocolRecord::EchoProtocolRecord;
};

ICMPv6Protocol::ICMPv6Protocol(IPv6Configuration& configuration)
    : AbstractObject(configuration, "ICMPv6Protocol"), fImpl(configuration) {}

ICMPv6Protocol::~ICMPv6Protocol() = default;

bool ICMPv6Protocol::Initialize() { return AbstractObject::Initialize(); }

bool ICMPv6Protocol::Finalize() {
    // The record, and with it the sessions, goes before the base object is finalized.
    fImpl.Release();
    return AbstractObject::Finalize();
}

ICMPv6EchoSession* ICMPv6Protocol::SessionAdd() {
    // The counter is a template on the family type, so ICMPv4 keeps a separate sequence; the test
    // uses its own tag type to get an untouched counter.
    return SessionAdd(Detail::NextEchoIdentifier<Detail::ICMPv6Echo>());
}

// The session creates its server object itself.
ICMPv6EchoSession* ICMPv6Protocol::SessionAdd(int32_t identifier) { return fImpl->sessions.Create(*this, identifier); }

std::vector<ICMPv6EchoSession*> ICMPv6Protocol::SessionGet() const { return fImpl->sessions.Objects(); }

void ICMPv6Protocol::SessionDestroy(ICMPv6EchoSession& session) { fImpl->sessions.Release(session); }

// The port is reached through the configuration the record keeps.
LoadweaverPort* ICMPv6Protocol::PortGet() { return fImpl->configuration.PortGet(); }

}  // namespace API

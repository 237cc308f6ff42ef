/*
 * Keeps one IPv4 configuration's ICMPv4 echo sessions in its record's child list and reaches the
 * port and server through that configuration. SessionAdd creates the server's session first and
 * only then builds and adopts the object; SessionGet, SessionDestroy and Finalize all work on that
 * list.
 */
#include "api/icmp/ICMPProtocol.h"

#include "api/detail/CreatedId.h"
#include "api/icmp/EchoCore.h"
#include "api/icmp/ICMPEchoSession.h"
#include "api/icmp/ICMPEchoSessionInfo.h"
#include "api/icmp/IcmpFamilies.h"
#include "api/port/LoadweaverPort.h"

namespace API {

class ICMPProtocol::Impl : public Detail::EchoProtocolRecord<Detail::ICMPv4Echo> {
public:
    static constexpr const char* kFinalized = "ICMPProtocol: the protocol object has been removed.";
    using EchoProtocolRecord::EchoProtocolRecord;
};

ICMPProtocol::ICMPProtocol(IPv4Configuration& configuration)
    : AbstractObject(configuration, "ICMPProtocol"), fImpl(configuration) {}

ICMPProtocol::~ICMPProtocol() = default;

bool ICMPProtocol::Initialize() { return AbstractObject::Initialize(); }

bool ICMPProtocol::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

// The identifier is taken from the counter when this argument is evaluated, before the create
// call; a counter at 65535 hands out 65535 and moves on to 0.
ICMPEchoSession* ICMPProtocol::SessionAdd() { return SessionAdd(Detail::NextEchoIdentifier<Detail::ICMPv4Echo>()); }

// The server's session first; the new object only tells it its settings.
ICMPEchoSession* ICMPProtocol::SessionAdd(int32_t identifier) {
    const LoadweaverPort& port = *PortGet();
    const Quandrel::RPC::RemoteId id =
        Detail::CreateOn<Quandrel::Communication::ICMPv4::CreateSession>(port, identifier);
    // A refused creation throws before the object is built, leaving the list unchanged; otherwise
    // the list adopts it and returns a borrowed pointer.
    return fImpl->sessions.Adopt(new ICMPEchoSession(*this, id, identifier));
}

std::vector<ICMPEchoSession*> ICMPProtocol::SessionGet() const { return fImpl->sessions.Objects(); }

void ICMPProtocol::SessionDestroy(ICMPEchoSession& session) { fImpl->sessions.Release(session); }

LoadweaverServer* ICMPProtocol::ServerGet() { return fImpl->configuration.ServerGet(); }

LoadweaverPort* ICMPProtocol::PortGet() { return fImpl->configuration.PortGet(); }

}  // namespace API

/*
 * Reads both IPv6CP interface identifiers and drives Open and Close by sending commands through
 * the owning PPP object. The Impl record holds only that reference, so there is no local state to
 * keep in step with the server.
 */
#include "api/pppoe/IPv6CPProtocol.h"

#include "api/pppoe/PPPSubProtocol.h"
#include "communication/PPPTypes.h"

namespace API {

namespace IPv6CPCmd = Quandrel::Communication::PPP::IPv6CP;

// The PPP object only: every value lives on the server.
class IPv6CPProtocol::Impl {
public:
    static constexpr const char* kFinalized = "IPv6CPProtocol: the PPPoE client has been removed.";
    explicit Impl(PPPProtocol& p) : ppp(p) {}
    PPPProtocol& ppp;
};

IPv6CPProtocol::IPv6CPProtocol(PPPProtocol& ppp) : PPPNetworkControlProtocol(ppp, "IPv6CP"), fImpl(ppp) {}
IPv6CPProtocol::~IPv6CPProtocol() = default;

bool IPv6CPProtocol::Initialize() {
    RegisterAttribute("InterfaceIdentifier", &IPv6CPProtocol::InterfaceIdentifierGet);
    RegisterAttribute("InterfaceIdentifierRemote", &IPv6CPProtocol::InterfaceIdentifierRemoteGet);
    return AbstractObject::Initialize();
}

bool IPv6CPProtocol::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

// The server is asked on each call, so the value can change between calls once negotiation settles
// the identifier.
std::string IPv6CPProtocol::InterfaceIdentifierGet() const {
    return Detail::SendTo<IPv6CPCmd::GetLocalInterfaceId>(fImpl->ppp);
}
std::string IPv6CPProtocol::InterfaceIdentifierRemoteGet() const {
    return Detail::SendTo<IPv6CPCmd::GetRemoteInterfaceId>(fImpl->ppp);
}
void IPv6CPProtocol::Open() { Detail::SendTo<IPv6CPCmd::Open>(fImpl->ppp); }
void IPv6CPProtocol::Close() { Detail::SendTo<IPv6CPCmd::Close>(fImpl->ppp); }

}  // namespace API

/*
 * Forwards every IPCP operation to the server as one command addressed through the owning PPP
 * object. The Impl record holds only that reference, so each getter returns the server's answer at
 * the time of the call and no setter leaves anything behind locally.
 */
#include "api/pppoe/IPv4CPProtocol.h"

#include "api/pppoe/PPPSubProtocol.h"
#include "communication/PPPTypes.h"

namespace API {

namespace IPv4CPCmd = Quandrel::Communication::PPP::IPv4CP;

// The PPP object only: every value lives on the server.
class IPv4CPProtocol::Impl {
public:
    static constexpr const char* kFinalized = "IPv4CPProtocol: the PPPoE client has been removed.";
    explicit Impl(PPPProtocol& p) : ppp(p) {}
    PPPProtocol& ppp;
};

IPv4CPProtocol::IPv4CPProtocol(PPPProtocol& ppp) : PPPNetworkControlProtocol(ppp, "IPv4CP"), fImpl(ppp) {}
IPv4CPProtocol::~IPv4CPProtocol() = default;

bool IPv4CPProtocol::Initialize() {
    RegisterAttribute("IPAddress", &IPv4CPProtocol::IpAddressGet);
    RegisterAttribute("RemoteIPAddress", &IPv4CPProtocol::IpAddressRemoteGet);
    return AbstractObject::Initialize();
}

bool IPv4CPProtocol::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

// Nothing is cached, so two calls can return different addresses if a negotiation finished between
// them.
std::string IPv4CPProtocol::IpAddressGet() const { return Detail::SendTo<IPv4CPCmd::GetLocalIPAddress>(fImpl->ppp); }
void IPv4CPProtocol::IpAddressSet(const std::string& address) {
    Detail::SendTo<IPv4CPCmd::SetLocalIPAddress>(fImpl->ppp, address);
}
std::string IPv4CPProtocol::IpAddressRemoteGet() const {
    return Detail::SendTo<IPv4CPCmd::GetRemoteIPAddress>(fImpl->ppp);
}
// This sends its own command, which carries no address. IpAddressSet passes its text unchanged and
// never turns into this call.
void IPv4CPProtocol::IpAddressPeerProvided() { Detail::SendTo<IPv4CPCmd::SetLocalIPAddressPeerProvided>(fImpl->ppp); }
void IPv4CPProtocol::Open() { Detail::SendTo<IPv4CPCmd::Open>(fImpl->ppp); }
void IPv4CPProtocol::Close() { Detail::SendTo<IPv4CPCmd::Close>(fImpl->ppp); }

}  // namespace API

/*
 * Collects a PAP peer identifier and password locally and sends them to the server as one pair
 * through the owning PPP object, but only once both are present. The Impl record holds the PPP
 * reference and both optional values until Finalize releases it.
 */
#include "api/pppoe/PAPProtocol.h"

#include <optional>

#include "api/pppoe/PPPSubProtocol.h"
#include "communication/PPPTypes.h"

namespace API {

class PAPProtocol::Impl {
public:
    static constexpr const char* kFinalized = "PAPProtocol: the PPPoE client has been removed.";

    explicit Impl(PPPProtocol& p) : ppp(p) {}

    // Sends the pair once both values have been set.
    void sendIfComplete() const {
        // An empty text still engages its optional, so only a value that was never set holds the
        // pair back.
        if (peerId && password) Detail::SendTo<Quandrel::Communication::PPP::PAP::SetConfig>(ppp, *peerId, *password);
    }

    PPPProtocol& ppp;
    std::optional<std::string> peerId;
    std::optional<std::string> password;
};

PAPProtocol::PAPProtocol(PPPProtocol& ppp) : PPPAuthProtocol(ppp, "PAP"), fImpl(ppp) {}

PAPProtocol::~PAPProtocol() = default;

bool PAPProtocol::Initialize() {
    RegisterAttribute("Password", &PAPProtocol::PasswordGet, &Detail::MaskedSecret);
    RegisterAttribute("PeerID", &PAPProtocol::PeerIDGet);
    return AbstractObject::Initialize();
}

bool PAPProtocol::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

void PAPProtocol::PeerIDSet(const std::string& peerId) {
    Impl& impl = fImpl.Get();
    impl.peerId = peerId;
    impl.sendIfComplete();
}

// value_or makes a value that was never set look the same as one set to the empty text.
std::string PAPProtocol::PeerIDGet() const { return fImpl->peerId.value_or(std::string()); }

void PAPProtocol::PasswordSet(const std::string& password) {
    Impl& impl = fImpl.Get();
    impl.password = password;
    impl.sendIfComplete();
}

std::string PAPProtocol::PasswordGet() const { return fImpl->password.value_or(std::string()); }

const PPPProtocol* PAPProtocol::GetPPPProtocol() const { return &fImpl->ppp; }
PPPProtocol* PAPProtocol::GetPPPProtocol() { return &fImpl->ppp; }

}  // namespace API

/*
 * Configures CHAP on the server through the owning PPP object and keeps a copy of the secret. The
 * copy sits with the PPP reference in an Impl record that Finalize releases.
 */
#include "api/pppoe/CHAPProtocol.h"

#include "api/pppoe/PPPSubProtocol.h"
#include "communication/PPPTypes.h"

namespace API {

class CHAPProtocol::Impl {
public:
    static constexpr const char* kFinalized = "CHAPProtocol: the PPPoE client has been removed.";

    explicit Impl(PPPProtocol& p) : ppp(p) {}

    PPPProtocol& ppp;
    std::string secret;
};

CHAPProtocol::CHAPProtocol(PPPProtocol& ppp) : PPPAuthProtocol(ppp, "CHAP"), fImpl(ppp) {}

CHAPProtocol::~CHAPProtocol() = default;

bool CHAPProtocol::Initialize() {
    RegisterAttribute("Secret", &CHAPProtocol::SecretGet, &Detail::MaskedSecret);
    return AbstractObject::Initialize();
}

bool CHAPProtocol::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

void CHAPProtocol::SecretSet(const std::string& secret) {
    Impl& impl = fImpl.Get();
    Detail::SendTo<Quandrel::Communication::PPP::CHAP::SetSecret>(impl.ppp, secret);
    // The secret is stored only after SendTo returns. If the send throws, this line is skipped and
    // SecretGet keeps returning the old secret.
    impl.secret = secret;
}

std::string CHAPProtocol::SecretGet() const { return fImpl->secret; }

const PPPProtocol* CHAPProtocol::GetPPPProtocol() const { return &fImpl->ppp; }
PPPProtocol* CHAPProtocol::GetPPPProtocol() { return &fImpl->ppp; }

}  // namespace API

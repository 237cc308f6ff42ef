#pragma once
// PAP authentication of a PPP object: a peer identifier and a password.
//
// No server object of its own: it configures the PPP object it belongs to
// ("PPP.PAP.SetConfig" with the PPP object's identifier, the peer identifier
// and the password). Both values are kept here. A setter stores its value
// first, then, once both values have been set (an empty text counts),
// sends the pair; so the first request comes from whichever setter
// completes the pair, and every later set sends the pair again. A refused
// request leaves the new value stored.
//
// The description shows "PeerID" as it stands and "Password" masked
// ("********", or "(empty)" for none); nothing logs the password.
//
// Owned by its PPP object (AuthProtocolPapAdd); Finalize sends nothing.
// Threads: the thread that runs API calls; nothing is locked.
#include <string>

#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/pppoe/PPPAuthProtocol.h"

namespace API {

class PPPProtocol;

class PAPProtocol : public PPPAuthProtocol, public proxy::Proxiable<PAPProtocol> {
public:
    // Sends nothing.
    explicit PAPProtocol(PPPProtocol& ppp);
    ~PAPProtocol() override;

    bool Initialize() override;
    bool Finalize() override;

    void PeerIDSet(const std::string& peerId);
    // The empty text when never set.
    std::string PeerIDGet() const;
    void PasswordSet(const std::string& password);
    // The empty text when never set.
    std::string PasswordGet() const;

    const PPPProtocol* GetPPPProtocol() const;
    PPPProtocol* GetPPPProtocol();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

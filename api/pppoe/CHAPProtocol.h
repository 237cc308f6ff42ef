#pragma once
// CHAP authentication of a PPP object: the secret it answers challenges
// with.
//
// No server object of its own: every SecretSet sends "PPP.CHAP.SetSecret"
// with the PPP object's identifier and stores the secret once the server
// accepted it (a refusal keeps the previous one). The description shows
// "Secret" masked ("********", or "(empty)" for none); nothing logs it.
//
// Owned by its PPP object (AuthProtocolChapAdd); Finalize sends nothing.
// Threads: the thread that runs API calls; nothing is locked.
#include <string>

#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/pppoe/PPPAuthProtocol.h"

namespace API {

class PPPProtocol;

class CHAPProtocol : public PPPAuthProtocol, public proxy::Proxiable<CHAPProtocol> {
public:
    // Sends nothing.
    explicit CHAPProtocol(PPPProtocol& ppp);
    ~CHAPProtocol() override;

    bool Initialize() override;
    bool Finalize() override;

    void SecretSet(const std::string& secret);
    // The empty text until a SecretSet succeeded.
    std::string SecretGet() const;

    const PPPProtocol* GetPPPProtocol() const;
    PPPProtocol* GetPPPProtocol();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

#pragma once
// What the PPP sub-protocols (PAP, CHAP, IPCP, IPv6CP) share: they have no
// server object of their own, so every command goes over the PPP object's
// connection with the PPP object's identifier first.
//
// Threads: the thread that runs API calls.
#include <utility>

#include "api/pppoe/PPPProtocol.h"

namespace API {
namespace Detail {

template <class Cmd, class... A>
typename Cmd::result_type SendOnPPP(const PPPProtocol& ppp, A&&... arguments) {
    return ppp.getClient().send<Cmd>(ppp.getRemoteId(), std::forward<A>(arguments)...);
}

// The description text of a secret: never the secret itself.
inline std::string MaskedSecret(const std::string& secret) { return secret.empty() ? std::string() : "********"; }

}  // namespace Detail
}  // namespace API

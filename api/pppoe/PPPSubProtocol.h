#pragma once
// What the PPP sub-protocols (PAP, CHAP, IPCP, IPv6CP) share: they have no
// server object of their own, so every command goes over the PPP object's
// connection with the PPP object's identifier first (Detail::SendTo on the
// PPP object).
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/detail/SendTo.h"
#include "api/pppoe/PPPProtocol.h"

namespace API {
namespace Detail {

// The description text of a secret: never the secret itself.
inline std::string MaskedSecret(const std::string& secret) { return secret.empty() ? std::string() : "********"; }

}  // namespace Detail
}  // namespace API

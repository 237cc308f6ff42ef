#pragma once
// Commands a server may not offer (its handshake does not list them): the two
// answers an API class gives to such a server.
//
//     SendOr<Interface::GetSpeed>(client, 1000000000LL, id)   // a default
//     SendOrRaise<PacketDump::Create>(client, "PacketDump", id)  // an error
//
// Nothing is sent for a command the server does not offer.
//
// Threads: whichever thread may call the client.
#include <string>
#include <type_traits>
#include <utility>

#include "api/core/Exception.h"
#include "rpc/Client.h"

namespace API {
namespace Detail {

// Cmd's reply, or `fallback` from a server that does not offer Cmd. The
// fallback is a value of Cmd's result, or a function that makes one (called
// only then, so a fallback that asks the server itself sends nothing more
// where Cmd is offered).
template <class Cmd, class Fallback, class... A>
typename Cmd::result_type SendOr(const Quandrel::RPC::Client& client, Fallback&& fallback, A&&... arguments) {
    if (client.offers<Cmd>()) return client.send<Cmd>(std::forward<A>(arguments)...);
    if constexpr (std::is_invocable<Fallback>::value)
        return std::forward<Fallback>(fallback)();
    else
        return std::forward<Fallback>(fallback);
}

// Cmd's reply; UnsupportedFeature naming `feature` from a server that does
// not offer Cmd.
template <class Cmd, class... A>
typename Cmd::result_type SendOrRaise(const Quandrel::RPC::Client& client, const std::string& feature,
                                      A&&... arguments) {
    if (!client.offers<Cmd>()) throw UnsupportedFeature(feature);
    return client.send<Cmd>(std::forward<A>(arguments)...);
}

}  // namespace Detail
}  // namespace API

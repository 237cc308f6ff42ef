#pragma once
// The identifier a create command answered, refused when it is none.
//
// A reply that is not an identifier (another kind of node, an empty one)
// decodes to an empty RemoteId, which no later command can carry: packing
// it raises std::bad_cast. An object made with it would fail every call and
// could never be destroyed on the server, so the create refuses it at once
// with that same error, before anything mirrors it (and so before it joins
// its parent's list). The server object the command may have made is
// unknown by any identifier: nothing can be sent for it.
//
//     Detail::CreateOn<Stream::Create>(port)                // most creates
//     Detail::CreatedId(client.send<Device::Create>(name))  // any other reply
//
// Every create whose reply is the new object's identifier goes through one
// of the two, in the argument of the object's client-object base, so a
// refused create leaves nothing behind: no object, no list entry, no slot.
//
// Threads: CreatedId is pure; CreateOn that of its owner, whom it blocks
// until the reply.
#include <typeinfo>
#include <utility>

#include "api/detail/SendTo.h"
#include "rpc/RemoteId.h"

namespace API {
namespace Detail {

inline Quandrel::RPC::RemoteId CreatedId(Quandrel::RPC::RemoteId id) {
    if (id.empty()) throw std::bad_cast();
    return id;
}

// Sends the create command Cmd on `owner`'s server object (SendTo.h) and
// waits: the new object's identifier, refused as CreatedId refuses it.
template <class Cmd, class Owner, class... A>
Quandrel::RPC::RemoteId CreateOn(const Owner& owner, A&&... arguments) {
    return CreatedId(SendTo<Cmd>(owner, std::forward<A>(arguments)...));
}

}  // namespace Detail
}  // namespace API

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
// Pure; any thread.
#include <typeinfo>

#include "rpc/RemoteId.h"

namespace API {
namespace Detail {

inline Quandrel::RPC::RemoteId CreatedId(Quandrel::RPC::RemoteId id) {
    if (id.empty()) throw std::bad_cast();
    return id;
}

}  // namespace Detail
}  // namespace API

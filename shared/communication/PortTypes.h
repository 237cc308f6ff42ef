#pragma once
// The wire vocabulary of a port (area "Port").
#include <string>
#include <tuple>

#include "rpc/RemoteId.h"

namespace Quandrel {
namespace Communication {
namespace Port {

// Creates a port on a port-creation interface for a client identity
// ("user@host"); replies with the new port's identifier.
struct Create {
    using argument_type = std::tuple<RPC::RemoteId, std::string>;
    using result_type = RPC::RemoteId;
};

// Destroys the port; sent without waiting for the reply.
struct Destroy {
    using argument_type = std::tuple<RPC::RemoteId>;
    using result_type = void;
};

}  // namespace Port
}  // namespace Communication
}  // namespace Quandrel

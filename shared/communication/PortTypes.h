#pragma once
// The wire vocabulary of a port (area "Port").
#include <string>

#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace Port {

// Creates a port on a port-creation interface for a client identity
// ("user@host"); replies with the new port's identifier.
struct Create : OnObject<RPC::RemoteId, std::string> {};

// Destroys the port; sent without waiting for the reply.
struct Destroy : OnObject<void> {};

}  // namespace Port
}  // namespace Communication
}  // namespace Quandrel

#pragma once
// The wire vocabulary of a port-creation interface (area "Interface"). Both
// commands are optional: a server that does not list them has 1 Gbit/s
// interfaces on switch 1.
#include <tuple>

#include "rpc/RemoteId.h"

namespace Quandrel {
namespace Communication {
namespace Interface {

// The interface's speed, bits per second.
struct GetSpeed {
    using argument_type = std::tuple<RPC::RemoteId>;
    using result_type = long long;
};

// The switch the interface belongs to.
struct GetSwitchId {
    using argument_type = std::tuple<RPC::RemoteId>;
    using result_type = long long;
};

}  // namespace Interface
}  // namespace Communication
}  // namespace Quandrel

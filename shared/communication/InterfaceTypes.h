#pragma once
// The wire vocabulary of a port-creation interface (area "Interface"). Both
// commands are optional: a server that does not list them has 1 Gbit/s
// interfaces on switch 1.

#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace Interface {

// The interface's speed, bits per second.
struct GetSpeed : OnObject<long long> {};

// The switch the interface belongs to.
struct GetSwitchId : OnObject<long long> {};

}  // namespace Interface
}  // namespace Communication
}  // namespace Quandrel

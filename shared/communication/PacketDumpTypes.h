#pragma once
// The wire vocabulary of a packet dump (area "PacketDump"), which records all
// traffic of a port-creation interface. Servers that cannot dump do not list
// "PacketDump.Create".
#include <string>
#include <tuple>

#include "rpc/RemoteId.h"

namespace Quandrel {
namespace Communication {
namespace PacketDump {

// Creates a dump on a port-creation interface; replies with its identifier.
struct Create {
    using argument_type = std::tuple<RPC::RemoteId>;
    using result_type = RPC::RemoteId;
};

// Destroys the dump; sent without waiting for the reply.
struct Destroy {
    using argument_type = std::tuple<RPC::RemoteId>;
    using result_type = void;
};

struct GetFilter {
    using argument_type = std::tuple<RPC::RemoteId>;
    using result_type = std::string;
};

struct GetSnapshotLength {
    using argument_type = std::tuple<RPC::RemoteId>;
    using result_type = int;
};

}  // namespace PacketDump
}  // namespace Communication
}  // namespace Quandrel

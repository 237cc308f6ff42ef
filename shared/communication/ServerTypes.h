#pragma once
// The wire vocabulary of a traffic server as a whole (area "Server"): its
// interfaces, its users, its clock, starting and stopping many ports with one
// request, and the texts that describe the service.
//
// Each command is an empty type: `argument_type` is what the client packs,
// `result_type` what the reply carries. The wire name is the qualified name
// below Quandrel::Communication with "::" replaced by ".".
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "communication/InterfaceDescriptor.h"
#include "rpc/Map.h"
#include "rpc/RemoteId.h"

namespace Quandrel {
namespace Communication {
namespace Server {

// The physical interfaces, in the server's order.
struct GetInterfaces {
    using argument_type = std::tuple<>;
    using result_type = std::vector<PhysicalInterfaceDescriptor>;
};

// Per port-creation interface, the identity of every client connection that
// has ports there (one entry per connection, so names may repeat).
struct GetUsers {
    using argument_type = std::tuple<>;
    using result_type = std::map<RPC::RemoteId, std::vector<std::string>>;
};

// The server's current time, nanoseconds.
struct GetCurrentTimestamp {
    using argument_type = std::tuple<>;
    using result_type = long long;
};

// Starts (stops) the listed ports together.
struct StartPorts {
    using argument_type = std::tuple<std::vector<RPC::RemoteId>>;
    using result_type = void;
};
struct StopPorts {
    using argument_type = std::tuple<std::vector<RPC::RemoteId>>;
    using result_type = void;
};

// The service description, one text each.
struct GetVersion {
    using argument_type = std::tuple<>;
    using result_type = std::string;
};
// Type and series in one text, separated by a blank (older servers).
struct GetType {
    using argument_type = std::tuple<>;
    using result_type = std::string;
};
struct GetServiceType {
    using argument_type = std::tuple<>;
    using result_type = std::string;
};
struct GetSeries {
    using argument_type = std::tuple<>;
    using result_type = std::string;
};
struct GetMachineId {
    using argument_type = std::tuple<>;
    using result_type = std::string;
};
struct GetServiceID {
    using argument_type = std::tuple<>;
    using result_type = std::string;
};

}  // namespace Server
}  // namespace Communication
}  // namespace Quandrel

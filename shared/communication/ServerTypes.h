#pragma once
// The wire vocabulary of a traffic server as a whole (area "Server"): its
// interfaces, its users, its clock, starting and stopping many ports with one
// request, and the texts that describe the service.
//
// Each command is one line, `struct Name : Command<Result, Arguments...> {};`
// (see rpc/Command.h); it travels as "Server.Name".
#include <map>
#include <string>
#include <vector>

#include "communication/InterfaceDescriptor.h"
#include "rpc/Command.h"
#include "rpc/Map.h"
#include "rpc/RemoteId.h"

namespace Quandrel {
namespace Communication {
namespace Server {

// The physical interfaces, in the server's order.
struct GetInterfaces : Command<std::vector<PhysicalInterfaceDescriptor>> {};

// Per port-creation interface, the identity of every client connection that
// has ports there (one entry per connection, so names may repeat).
struct GetUsers : Command<std::map<RPC::RemoteId, std::vector<std::string>>> {};

// The server's current time, nanoseconds.
struct GetCurrentTimestamp : Command<long long> {};

// Starts (stops) the listed ports together.
struct StartPorts : Command<void, std::vector<RPC::RemoteId>> {};
struct StopPorts : Command<void, std::vector<RPC::RemoteId>> {};

// The service description, one text each.
struct GetVersion : Command<std::string> {};
// Type and series in one text, separated by a blank (older servers).
struct GetType : Command<std::string> {};
struct GetServiceType : Command<std::string> {};
struct GetSeries : Command<std::string> {};
struct GetMachineId : Command<std::string> {};
struct GetServiceID : Command<std::string> {};

}  // namespace Server
}  // namespace Communication
}  // namespace Quandrel

#pragma once
// The wire vocabulary of a relay server as a whole (area "RDDaemon"): its
// clock, its users, the devices registered at it, starting many devices with
// one request, and the texts that describe the service.
//
// Each command is one line (see rpc/Command.h); it travels as
// "RDDaemon.Name". Relay-wide commands carry an empty list or the client's
// identification text ("user@host").
#include <map>
#include <string>
#include <vector>

#include "rpc/Command.h"
#include "rpc/Map.h"
#include "rpc/RemoteId.h"

namespace Quandrel {
namespace Communication {
namespace RDDaemon {

// The relay's current time, nanoseconds.
struct GetCurrentTimestamp : Command<long long> {};

// User UUID -> the names under it: one UUID per client connection that has
// created Roamlets.
struct GetUsers : Command<std::map<std::string, std::vector<std::string>>> {};

// The relay-side objects of the devices the relay reports to this client
// (argument: the client's identification).
struct GetDevices : Command<std::vector<RPC::RemoteId>, std::string> {};
struct GetRegisteredDeviceIdentifiers : Command<std::vector<std::string>> {};
struct GetDeviceListSize : Command<long long> {};
// Starts the listed devices together; the reply is the relay-clock time at
// which they start, nanoseconds.
struct StartMobileDevices : Command<long long, std::vector<RPC::RemoteId>> {};

// The service description, one text each. Older relays send series and type
// in one text, separated by a blank, and offer neither GetSeries nor
// GetServiceID.
struct GetType : Command<std::string> {};
struct GetSeries : Command<std::string> {};
struct GetVersion : Command<std::string> {};
struct GetMachineId : Command<std::string> {};
struct GetServiceID : Command<std::string> {};
struct GetManagementIPAddresses : Command<std::vector<std::string>> {};

}  // namespace RDDaemon
}  // namespace Communication
}  // namespace Quandrel

#pragma once
// The wire vocabulary of a port's IPv6 host (area "IPv6"). "AddIPv6Protocol"
// carries the port's identifier; every other command the identifier it
// answered. The IPv6 object has no destroy command: it goes with its port.
//
// Address lists name each address in full, uncompressed form with a slash
// and its prefix length; the link-local address comes without a prefix.
#include <string>
#include <vector>

#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace IPv6 {

struct AddIPv6Protocol : OnObject<RPC::RemoteId> {};

// Address text without its prefix suffix, then the prefix length.
struct AddManualIP : OnObject<void, std::string, int> {};
struct RemoveManualIP : OnObject<void, std::string> {};
struct ClearManualIPs : OnObject<void> {};
struct GetManualIPs : OnObject<std::vector<std::string>> {};
struct GetStatelessIPs : OnObject<std::vector<std::string>> {};
struct GetDHCPIPs : OnObject<std::vector<std::string>> {};
struct GetLinkLocalIP : OnObject<std::string> {};

struct SetGateway : OnObject<void, std::string> {};
// An empty text when no gateway was set.
struct GetGateway : OnObject<std::string> {};
// The routers learnt from router advertisements.
struct GetRouters : OnObject<std::vector<std::string>> {};

// Also sent without waiting, its reply collected later.
struct StatelessAutoconfiguration : OnObject<void> {};

// The MAC address of a neighbour: always by neighbour discovery, or from the
// neighbour cache first.
struct NeighborDiscovery : OnObject<std::string, std::string> {};
struct Resolve : OnObject<std::string, std::string> {};
// The source address the server would use towards a destination.
struct SelectSourceAddress : OnObject<std::string, std::string> {};

}  // namespace IPv6
}  // namespace Communication
}  // namespace Quandrel

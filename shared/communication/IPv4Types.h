#pragma once
// The wire vocabulary of a port's IPv4 host (area "IPv4"). "AddIPv4Protocol"
// carries the port's identifier; every other command the identifier it
// answered. The IPv4 object has no destroy command: it goes with its port.
// Addresses, netmasks and MAC addresses travel as texts, unchanged.
#include <string>

#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace IPv4 {

struct AddIPv4Protocol : OnObject<RPC::RemoteId> {};

struct SetIP : OnObject<void, std::string> {};
struct SetNetmask : OnObject<void, std::string> {};
struct SetGateway : OnObject<void, std::string> {};
struct GetIP : OnObject<std::string> {};
struct GetNetmask : OnObject<std::string> {};
struct GetGateway : OnObject<std::string> {};

// The MAC address of an IPv4 address. The flag (1 or 0) lets the server
// answer from its per-port ARP cache; 0 forces a fresh ARP exchange. Also
// sent without waiting, its reply collected later.
struct ResolveIP : OnObject<std::string, std::string, int> {};

struct SendGratuitousARPRequest : OnObject<void> {};
struct SendGratuitousARPReply : OnObject<void> {};

}  // namespace IPv4
}  // namespace Communication
}  // namespace Quandrel

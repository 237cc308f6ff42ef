#pragma once
// The wire vocabulary of the PPP layer over a PPPoE client (area "PPP") and
// of its sub-protocols ("PPP.PAP", "PPP.CHAP", "PPP.IPv4CP", "PPP.IPv6CP").
//
// The PPP object is created on the PPPoE client ("CreateOnTopOfPPPoE"
// carries the client's identifier) and has no destroy command. The
// sub-protocols have no server object of their own: each of their commands
// carries the PPP object's identifier first. Addresses and interface
// identifiers travel as the texts the server writes and reads; the server
// judges them (BadIPv4Address).
#include <string>

#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace PPP {

struct CreateOnTopOfPPPoE : OnObject<RPC::RemoteId> {};

namespace PAP {
// Peer identifier, then password.
struct SetConfig : OnObject<void, std::string, std::string> {};
}  // namespace PAP

namespace CHAP {
struct SetSecret : OnObject<void, std::string> {};
}  // namespace CHAP

namespace IPv4CP {
struct GetLocalIPAddress : OnObject<std::string> {};
// "0.0.0.0" is sent as it stands, not as the peer-provided request below.
struct SetLocalIPAddress : OnObject<void, std::string> {};
struct GetRemoteIPAddress : OnObject<std::string> {};
struct SetLocalIPAddressPeerProvided : OnObject<void> {};
struct Open : OnObject<void> {};
struct Close : OnObject<void> {};
}  // namespace IPv4CP

namespace IPv6CP {
// Eight two-digit hexadecimal groups separated by colons.
struct GetLocalInterfaceId : OnObject<std::string> {};
struct GetRemoteInterfaceId : OnObject<std::string> {};
struct Open : OnObject<void> {};
struct Close : OnObject<void> {};
}  // namespace IPv6CP

}  // namespace PPP
}  // namespace Communication
}  // namespace Quandrel

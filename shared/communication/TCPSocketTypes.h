#pragma once
// The wire vocabulary of a TCP socket that the server opens on a port (area
// "TCP.Socket"), through which a tunnel relays one local connection.
//
// Every command but Create carries the socket's identifier first. "Receive"
// answers once bytes have arrived: empty when the remote side finished
// sending; an error once the connection failed.
#include <string>

#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace TCP {
namespace Socket {

// Creates a socket on the port whose identifier it is sent on; replies with
// the socket's identifier.
struct Create : OnObject<RPC::RemoteId> {};
// Destroys the socket; sent without waiting for the reply.
struct Destroy : OnObject<void> {};

struct SetRemotePort : OnObject<void, int> {};
struct SetRemoteAddress : OnObject<void, std::string> {};
// Connects to the remote address and port.
struct Open : OnObject<void> {};

// Bytes towards the remote side, in order.
struct Send : OnObject<void, std::string> {};
// The next bytes from the remote side, as many as the server has.
struct Receive : OnObject<std::string> {};
// Ends the sending direction; sent without waiting for the reply.
struct Shutdown : OnObject<void> {};

}  // namespace Socket
}  // namespace TCP
}  // namespace Communication
}  // namespace Quandrel

#pragma once
// The wire vocabulary of a port's telnet client (area "Telnet.Client").
//
// Every command but Create carries the client's identifier first. The
// session, its buffering and its time-outs live on the server; the server
// refuses configuration while a session is open.
#include <string>
#include <tuple>

#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace Telnet {
namespace Client {

// Bytes the server-side client received and transmitted, on the wire
// [received, transmitted].
struct ByteCounters {
    long long rxBytes = 0;
    long long txBytes = 0;

    std::tuple<long long&, long long&> tie() { return std::tie(rxBytes, txBytes); }
};

// Creates a client on the port whose identifier it is sent on; replies with
// the new client's identifier.
struct Create : OnObject<RPC::RemoteId> {};
// Destroys the client; sent without waiting for the reply.
struct Destroy : OnObject<void> {};

struct SetRemoteAddress : OnObject<void, std::string> {};
struct GetRemoteAddress : OnObject<std::string> {};
struct SetRemotePort : OnObject<void, int> {};
struct GetRemotePort : OnObject<int> {};
struct SetLocalPort : OnObject<void, int> {};
struct GetLocalPort : OnObject<int> {};

// Opens the session; returns while the TCP handshake goes on.
struct Open : OnObject<void> {};
struct Send : OnObject<void, std::string> {};
// Everything received since the previous Receive.
struct Receive : OnObject<std::string> {};
// Closes the session; sent without waiting for the reply.
struct Close : OnObject<void> {};

// The TCP connection state, numbered 1 (CLOSED) to 11 (TIME_WAIT).
struct GetConnectionState : OnObject<int> {};
struct GetByteCounters : OnObject<ByteCounters> {};

}  // namespace Client
}  // namespace Telnet
}  // namespace Communication
}  // namespace Quandrel

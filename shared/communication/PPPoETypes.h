#pragma once
// The wire vocabulary of a port's PPPoE clients (area "PPPoE.Client").
//
// A client is created on the port ("Create" carries the port's identifier)
// and has no destroy command: the server keeps the client, and its session,
// after the library dropped it. Every other command carries the client's
// identifier first. "Start" answers the PPPoE session identifier once the
// session and the PPP layers above it are up; its errors are the server's
// (PPPoEDiscoveryTimeout, SessionUnavailable, LinkEstablishmentTimeout).
#include <string>

#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace PPPoE {
namespace Client {

// The session state, the same numbers as API::PPPoEStatus; read as a plain
// 32-bit number and checked by the client.
enum class Status { Initial = 0, Discovering = 1, Requesting = 2, SessionActive = 3, Terminated = 4 };

struct Create : OnObject<RPC::RemoteId> {};
struct SetServiceName : OnObject<void, std::string> {};
struct Start : OnObject<int> {};
struct GetStatus : OnObject<int> {};
struct Terminate : OnObject<void> {};

}  // namespace Client
}  // namespace PPPoE
}  // namespace Communication
}  // namespace Quandrel

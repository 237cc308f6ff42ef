#pragma once
// The wire vocabulary of a packet dump (area "PacketDump"), which records all
// traffic of a port-creation interface. Servers that cannot dump do not list
// "PacketDump.Create".
#include <string>

#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace PacketDump {

// Creates a dump on a port-creation interface; replies with its identifier.
struct Create : OnObject<RPC::RemoteId> {};

// Destroys the dump; sent without waiting for the reply.
struct Destroy : OnObject<void> {};

struct GetFilter : OnObject<std::string> {};

struct GetSnapshotLength : OnObject<int> {};
struct SetFilter : OnObject<void, std::string> {};
struct SetSnapshotLength : OnObject<void, int> {};

// Starts and stops the recording on the server; Stop is sent without
// waiting for the reply.
struct Start : OnObject<void> {};
struct Stop : OnObject<void> {};
// At most a maximum length of the dump's bytes from an offset; empty when
// the server has nothing beyond the offset yet.
struct DownloadPart : OnObject<std::string, long long, int> {};

}  // namespace PacketDump
}  // namespace Communication
}  // namespace Quandrel

#pragma once
// The wire vocabulary of a port's ICMPv6 echo sessions (area "ICMPv6") and
// of their statistics (area "ICMPv6.SessionInfo").
//
// A session is created on the port ("CreateSession" carries the port's
// identifier and the echo identifier); every other command carries the
// session's identifier first. The server validates every value. The
// statistics have no object of their own: they are read on the session.
#include <string>
#include <tuple>

#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace ICMPv6 {

// The four echo counters, received before transmitted, requests before
// replies.
struct Snapshot {
    long long rxEchoRequests = 0;
    long long rxEchoReplies = 0;
    long long txEchoRequests = 0;
    long long txEchoReplies = 0;

    std::tuple<long long&, long long&, long long&, long long&> tie() {
        return std::tie(rxEchoRequests, rxEchoReplies, txEchoRequests, txEchoReplies);
    }
};

// A reading with the server's time stamp (ns).
struct ICMPv6Result {
    long long timestamp = 0;
    Snapshot snapshot;

    std::tuple<long long&, Snapshot&> tie() { return std::tie(timestamp, snapshot); }
};

struct CreateSession : OnObject<RPC::RemoteId, int> {};
struct DestroySession : OnObject<void> {};
struct SetDestinationIP : OnObject<void, std::string> {};
struct SetDataSize : OnObject<void, int> {};
struct SetHopLimit : OnObject<void, int> {};
struct SetTrafficClass : OnObject<void, int> {};
struct SetEchoLoopInterval : OnObject<void, long long> {};
struct SetEchoLoopCount : OnObject<void, long long> {};
struct SendEchoRequest : OnObject<void> {};
struct StartEchoLoop : OnObject<void> {};
struct StopEchoLoop : OnObject<void> {};
struct ClearStats : OnObject<void> {};
// The reading of servers that lack the cumulative one: no time stamp.
struct GetStats : OnObject<Snapshot> {};

namespace SessionInfo {
// Batched as "<name>/Batch" where the server lists it.
struct GetCumulativeSnapshot : OnObject<ICMPv6Result> {};
}  // namespace SessionInfo

}  // namespace ICMPv6
}  // namespace Communication
}  // namespace Quandrel

#pragma once
// The wire vocabulary of the TCP connection behind one HTTP exchange (area
// "TCP.SessionInfo"): its live state, segment size and congestion-avoidance
// algorithm, and its TCP counters as a cumulative snapshot and as a history
// of interval and cumulative samples with their sampling settings.
//
// Create takes the identifier of the exchange's HTTP session information;
// every other command carries the TCP session information's identifier
// first. The area has no destroy command: the server object goes with its
// HTTP session information. The snapshot and the history have no server
// objects of their own. The buffer-length read lacks the word "Interval"
// that its write carries.
#include <string>

#include "communication/ResultRecords.h"
#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace TCP {
namespace SessionInfo {

// Replies with the new TCP session information's identifier.
struct Create : OnObject<RPC::RemoteId> {};

// The state number (1 CLOSED to 11 TIME_WAIT), the segment size in bytes and
// the algorithm's text ("newreno", ...).
struct GetConnectionState : OnObject<int> {};
struct GetMaximumSegmentSize : OnObject<int> {};
struct GetCongestionAvoidanceAlgorithm : OnObject<std::string> {};

// The counters (batched as "<name>/Batch").
struct GetCumulativeSnapshot : OnObject<Snapshot> {};
struct GetCombinedSnapshotHistory : OnObject<History> {};

// The sampling of the history: nanoseconds, samples kept by the server.
struct GetIntervalDuration : OnObject<long long> {};
struct SetIntervalDuration : OnObject<void, long long> {};
struct GetBufferLength : OnObject<long long> {};
struct SetIntervalBufferLength : OnObject<void, long long> {};

}  // namespace SessionInfo
}  // namespace TCP
}  // namespace Communication
}  // namespace Quandrel

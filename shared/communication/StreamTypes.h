#pragma once
// The wire vocabulary of a port's transmit streams (area "Stream"): creation
// under the port, the three configured values, start and stop, the counters'
// reset, the two timing settings the timing modifiers send, and the reads of
// the stream's results: its counters, its history of samples with the two
// sampling settings, and whether it transmits.
//
// Every command but "Stream.Create" carries the stream's identifier first.
// A stream's frames are created under it by "Frame.Create" (FrameTypes.h)
// and go with it.
#include <string>

#include "communication/RangedValue.h"
#include "communication/ResultRecords.h"
#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace Stream {

// Creates a stream on the port whose identifier it is sent on; replies with
// the new stream's identifier.
struct Create : OnObject<RPC::RemoteId> {};

// Destroys the stream and its frames; sent without waiting for the reply.
struct Destroy : OnObject<void> {};

// A Roamlet's stream (created under the Roamlet's identifier): the UDP
// source port ("local") and destination port and address ("remote") of its
// datagrams, and their type-of-service byte. Ports below 1 are refused
// before they are sent.
struct SetLocalPort : OnObject<void, RangedValue<int, 1, 2147483647>> {};
struct GetLocalPort : OnObject<int> {};
struct SetRemotePort : OnObject<void, RangedValue<int, 1, 2147483647>> {};
struct GetRemotePort : OnObject<int> {};
struct SetRemoteAddress : OnObject<void, std::string> {};
struct GetRemoteAddress : OnObject<std::string> {};
struct SetTypeOfService : OnObject<void, int> {};

// -1 frames: send until stopped. Durations in nanoseconds.
struct SetNumberOfFrames : OnObject<void, long long> {};
struct SetInterFrameGap : OnObject<void, long long> {};
struct SetInitialTimeToWait : OnObject<void, long long> {};

struct Start : OnObject<void> {};
struct Stop : OnObject<void> {};

// The stream's own counters; each frame's have their own command.
struct ClearCounters : OnObject<void> {};

// Timing settings: inter-burst gap (ns) and burst size; the variance of the
// gap. The last one sent is in force; no command removes one.
struct SetMultipleBurstModifier : OnObject<void, long long, long long> {};
struct SetNormalDistributionModifier : OnObject<void, long long> {};

// Results. Each read has a batched form, "<name>/Batch" (Batch.h), where
// the server lists it. The history reply holds the samples closed since the
// last read plus the running one; the sampling interval is in nanoseconds,
// the buffer length in samples.
struct GetCounters : OnObject<StreamResult> {};
struct GetHistoryCounters : OnObject<History> {};
struct GetIntervalDuration : OnObject<long long> {};
struct SetIntervalDuration : OnObject<void, long long> {};
struct GetIntervalBufferLength : OnObject<long long> {};
struct SetIntervalBufferLength : OnObject<void, long long> {};
struct GetRuntimeStatus : OnObject<RuntimeStatusResult> {};

}  // namespace Stream
}  // namespace Communication
}  // namespace Quandrel

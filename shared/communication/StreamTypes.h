#pragma once
// The wire vocabulary of a port's transmit streams (area "Stream"): creation
// under the port, the three configured values, start and stop, the counters'
// reset, and the two timing settings the timing modifiers send.
//
// Every command but "Stream.Create" carries the stream's identifier first.
// A stream's frames are created under it by "Frame.Create" (FrameTypes.h)
// and go with it.
#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace Stream {

// Creates a stream on the port whose identifier it is sent on; replies with
// the new stream's identifier.
struct Create : OnObject<RPC::RemoteId> {};

// Destroys the stream and its frames; sent without waiting for the reply.
struct Destroy : OnObject<void> {};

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

}  // namespace Stream
}  // namespace Communication
}  // namespace Quandrel

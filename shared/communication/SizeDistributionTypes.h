#pragma once
// The wire vocabulary of a port's size-distribution triggers (area
// "SizeDistribution"): creation under the port, the receive filter, the
// counters' reset and destruction. The trigger counts the matching frames
// per frame size from the moment it exists; there is no start or stop, and
// the area keeps no history.
//
// Every command but "SizeDistribution.Create" carries the trigger's
// identifier first. The filter is a BPF text the server compiles; one it
// cannot is refused with the server error "BadFilter".
#include <string>

#include "communication/ResultRecords.h"
#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace SizeDistribution {

// Creates a size-distribution trigger on the port whose identifier it is
// sent on; replies with the new trigger's identifier.
struct Create : OnObject<RPC::RemoteId> {};

// Destroys the trigger; sent without waiting for the reply.
struct Destroy : OnObject<void> {};

// The empty text matches every frame. Setting a filter clears nothing.
struct SetFilter : OnObject<void, std::string> {};

struct ClearCounters : OnObject<void> {};

// The counters with the packets per frame size (batched:
// "SizeDistribution.GetCounters/Batch").
struct GetCounters : OnObject<SizeDistributionCounters> {};

}  // namespace SizeDistribution
}  // namespace Communication
}  // namespace Quandrel

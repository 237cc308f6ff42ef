#pragma once
// The wire vocabulary of a port's basic triggers (area "Trigger"): creation
// under the port, the receive filter, the counters' reset and destruction.
// The trigger counts the received frames its filter matches from the moment
// it exists; there is no start or stop.
//
// Every command but "Trigger.CreateBasic" carries the trigger's identifier
// first. The filter is a BPF text the server compiles; one it cannot is
// refused with the server error "BadFilter".
#include <string>

#include "communication/RangedValue.h"
#include "communication/ResultRecords.h"
#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace Trigger {

// Creates a basic trigger on the port whose identifier it is sent on;
// replies with the new trigger's identifier.
struct CreateBasic : OnObject<RPC::RemoteId> {};

// Destroys the trigger; sent without waiting for the reply.
struct Destroy : OnObject<void> {};

// The empty text matches every frame.
struct SetFilter : OnObject<void, std::string> {};

struct ClearCounters : OnObject<void> {};

// A Roamlet's trigger (created under the Roamlet's identifier): the filter is
// its fields, and it listens for a duration (ns). Ports and durations below
// 1 are refused before they are sent, and in a reply.
struct SetFilterSourceAddress : OnObject<void, std::string> {};
struct GetFilterSourceAddress : OnObject<std::string> {};
struct SetFilterSourceUdpPort : OnObject<void, RangedValue<int, 1, 2147483647>> {};
struct GetFilterSourceUdpPort : OnObject<RangedValue<int, 1, 2147483647>> {};
struct SetFilterDestinationUdpPort : OnObject<void, RangedValue<int, 1, 2147483647>> {};
struct GetFilterDestinationUdpPort : OnObject<RangedValue<int, 1, 2147483647>> {};
struct SetDuration : OnObject<void, RangedValue<long long, 1ll, 9223372036854775807ll>> {};
struct GetDuration : OnObject<RangedValue<long long, 1ll, 9223372036854775807ll>> {};

// The counters (batched: "Trigger.GetCounters/Batch", one record per id),
// the sample history and its two sampling settings (ns; samples kept).
struct GetCounters : OnObject<Result> {};
struct GetHistoryCounters : OnObject<History> {};
struct GetIntervalDuration : OnObject<long long> {};
struct SetIntervalDuration : OnObject<void, long long> {};
struct GetIntervalBufferLength : OnObject<long long> {};
struct SetIntervalBufferLength : OnObject<void, long long> {};

}  // namespace Trigger
}  // namespace Communication
}  // namespace Quandrel

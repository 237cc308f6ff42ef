#pragma once
// The wire vocabulary of a port's latency analysers: the basic latency
// analyser (area "Latency.Basic") and the latency distribution analyser, the
// tracker (area "Latency.Tracker"). Both read the time-stamp tag that a
// transmit stream writes into its frames.
//
// Every command but the two creates carries the analyser's identifier
// first. The filter is a BPF text the server compiles; one it cannot is
// refused with the server error "BadFilter". A tag format travels as
// LIST[INT32 tag type, INT32 format code], tag metrics as LIST[INT32
// length, INT32 alignment] (PacketTagSupport.h), a tag position as the INT32
// holding the bits of its unsigned 32-bit value (bytes counted back from the
// end of the frame). The default commands carry no value: the server
// applies its own (format "TimeStamp-10Nanoseconds", metrics of length 8
// and alignment 1, the position equal to the tag length).
#include <string>
#include <utility>

#include "communication/PacketTagSupport.h"
#include "communication/RangedValue.h"
#include "communication/ResultRecords.h"
#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace Latency {
namespace Basic {

// Creates a basic latency analyser on the port whose identifier it is sent
// on; replies with the new analyser's identifier.
struct Create : OnObject<RPC::RemoteId> {};

// Destroys the analyser; sent without waiting for the reply.
struct Destroy : OnObject<void> {};

struct SetFilter : OnObject<void, std::string> {};
struct ClearCounters : OnObject<void> {};

// A Roamlet's basic latency analyser (created under the Roamlet's identifier): the filter is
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


// The receive tag, which has no identifier of its own.
struct SetTagFormat : OnObject<void, packet::TagFormat> {};
struct SetTagMetrics : OnObject<void, packet::TagMetrics> {};
struct SetTagPosition : OnObject<void, int> {};
struct SetDefaultTagFormat : OnObject<void> {};
struct SetDefaultTagMetrics : OnObject<void> {};
struct SetDefaultTagPosition : OnObject<void> {};
struct GetTagFormat : OnObject<packet::TagFormat> {};
struct GetTagMetrics : OnObject<packet::TagMetrics> {};
struct GetTagPosition : OnObject<int> {};

// The counters (batched: "Latency.Basic.GetCounters/Batch"), the sample
// history and its two sampling settings (ns; samples kept).
struct GetCounters : OnObject<Result> {};
struct GetHistoryCounters : OnObject<History> {};
struct GetIntervalDuration : OnObject<long long> {};
struct SetIntervalDuration : OnObject<void, long long> {};
struct GetIntervalBufferLength : OnObject<long long> {};
struct SetIntervalBufferLength : OnObject<void, long long> {};

}  // namespace Basic

namespace Tracker {

// Creates a latency distribution analyser on the port whose identifier it
// is sent on; replies with the new analyser's identifier.
struct Create : OnObject<RPC::RemoteId> {};

// Destroys the analyser; sent without waiting for the reply.
struct Destroy : OnObject<void> {};

// The range [minimum, maximum) in nanoseconds that the buckets divide:
// LIST[INT64 minimum, INT64 maximum]. A new tracker reports 0 to 1 s. The
// server refuses a range it cannot use with "InvalidRangeBoundaries".
struct GetRange : OnObject<std::pair<long long, long long>> {};
struct SetRange : OnObject<void, long long, long long> {};
// What the server made of the range: one bucket's width (ns), the count.
struct GetBucketWidth : OnObject<long long> {};
struct GetBucketCount : OnObject<int> {};

// Setting a filter clears nothing; Reset clears the counters.
struct SetFilter : OnObject<void, std::string> {};
struct Reset : OnObject<void> {};

// A Roamlet's latency distribution analyser (created under the Roamlet's identifier): the filter is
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


// The receive tag, as in Latency.Basic.
struct SetTagFormat : OnObject<void, packet::TagFormat> {};
struct SetTagMetrics : OnObject<void, packet::TagMetrics> {};
struct SetTagPosition : OnObject<void, int> {};
struct SetDefaultTagFormat : OnObject<void> {};
struct SetDefaultTagMetrics : OnObject<void> {};
struct SetDefaultTagPosition : OnObject<void> {};
struct GetTagFormat : OnObject<packet::TagFormat> {};
struct GetTagMetrics : OnObject<packet::TagMetrics> {};
struct GetTagPosition : OnObject<int> {};

// The counters with the packets per bucket, and the sampled history with a
// bucket list per sample (ResultRecords.h), each with its "/Batch" form;
// the sampling interval (ns) and buffer length (samples).
struct GetCounters : OnObject<Result> {};
struct GetHistoryCounters : OnObject<ResultHistory> {};
struct GetIntervalDuration : OnObject<long long> {};
struct SetIntervalDuration : OnObject<void, long long> {};
struct GetIntervalBufferLength : OnObject<long long> {};
struct SetIntervalBufferLength : OnObject<void, long long> {};

}  // namespace Tracker
}  // namespace Latency
}  // namespace Communication
}  // namespace Quandrel

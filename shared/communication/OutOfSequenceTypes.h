#pragma once
// The wire vocabulary of a port's out-of-sequence analysers (area
// "OutOfSequence"): creation under the port, the receive filter, the
// counters' reset, the receive tag and destruction. The analyser reads the
// sequence-number tag that a transmit stream writes into its frames.
//
// Every command but "OutOfSequence.Create" carries the analyser's
// identifier first. Filters, tag formats, metrics and positions travel as in
// the latency areas (LatencyTypes.h); the server's defaults are format
// "SequenceNumber-0_CRC", metrics of length 8 and alignment 1, and the
// position equal to the tag length.
#include <string>

#include "communication/PacketTagSupport.h"
#include "communication/ResultRecords.h"
#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace OutOfSequence {

// Creates an out-of-sequence analyser on the port whose identifier it is
// sent on; replies with the new analyser's identifier.
struct Create : OnObject<RPC::RemoteId> {};

// Destroys the analyser; sent without waiting for the reply.
struct Destroy : OnObject<void> {};

struct SetFilter : OnObject<void, std::string> {};
struct ClearCounters : OnObject<void> {};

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

// The counters and the sampled history (ResultRecords.h), each with its
// "/Batch" form; the sampling interval (ns) and buffer length (samples).
struct GetCounters : OnObject<Result> {};
struct GetHistoryCounters : OnObject<History> {};
struct GetIntervalDuration : OnObject<long long> {};
struct SetIntervalDuration : OnObject<void, long long> {};
struct GetIntervalBufferLength : OnObject<long long> {};
struct SetIntervalBufferLength : OnObject<void, long long> {};

}  // namespace OutOfSequence
}  // namespace Communication
}  // namespace Quandrel

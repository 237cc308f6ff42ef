#pragma once
// The wire vocabulary of a port's frame capture (area "Capture").
//
// Every command but Add carries the capture's identifier first. The server
// keeps the frames it captured between Start and Stop until Clear; a client
// downloads them by index with GetFrames (batched: "Capture.GetFrames/Batch",
// three arrays of identifiers, starts and counts).
#include <string>

#include "communication/ResultRecords.h"
#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace Capture {

// Creates a capture on the port whose identifier it is sent on; replies
// with the capture's identifier.
struct Add : OnObject<RPC::RemoteId> {};
// Destroys the capture; sent without waiting for the reply.
struct Destroy : OnObject<void> {};

// A BPF filter text, compiled by the server.
struct SetFilter : OnObject<void, std::string> {};
struct Start : OnObject<void> {};
struct Stop : OnObject<void> {};
// Drops the frames held and the counters.
struct Clear : OnObject<void> {};

struct GetStatus : OnObject<StatusMap> {};
// Frames from a start index, at most a count of them.
struct GetFrames : OnObject<CaptureResult, long long, long long> {};

}  // namespace Capture
}  // namespace Communication
}  // namespace Quandrel

#pragma once
// The wire vocabulary of a port (area "Port"): its creation, its settings,
// start and stop, its counters, its MAC address (the Ethernet configuration
// has no server object of its own) and its capabilities.
//
// Every command but "Port.Create" carries the port's identifier first.
#include <string>

#include "communication/Capabilities.h"
#include "communication/PortResultRecords.h"
#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace Port {

// Creates a port on a port-creation interface for a client identity
// ("user@host"); replies with the new port's identifier.
struct Create : OnObject<RPC::RemoteId, std::string> {};

// Destroys the port; sent without waiting for the reply.
struct Destroy : OnObject<void> {};

// The MDL (largest frame, header included, FCS excluded) travels as a signed
// 32-bit integer holding the unsigned value's bits.
struct SetMDL : OnObject<void, int> {};
struct GetMDL : OnObject<int> {};
struct GetMaximumMDL : OnObject<int> {};

// Start (stop) every stream and schedulable object of the port.
struct Start : OnObject<void> {};
struct Stop : OnObject<void> {};

struct ResetCounters : OnObject<void> {};

// Receive results. Each read has a batched form, "<name>/Batch" (Batch.h),
// where the server lists it. The history reply holds the samples closed
// since the last read plus the running one; the sampling interval is in
// nanoseconds, the interval count (buffer length) in samples.
struct GetCounters : OnObject<Result> {};
struct GetHistoryCounters : OnObject<History> {};
struct GetIntervalDuration : OnObject<long long> {};
struct SetIntervalDuration : OnObject<void, long long> {};
struct GetIntervalCount : OnObject<long long> {};
struct SetIntervalCount : OnObject<void, long long> {};

// The MAC address text exactly as the caller wrote it; the server judges it.
struct SetMAC : OnObject<void, std::string> {};

// Optional: only servers that list it answer with their own records.
struct CapabilitiesGet : OnObject<CapabilityList> {};

}  // namespace Port
}  // namespace Communication
}  // namespace Quandrel

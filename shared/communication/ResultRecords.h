#pragma once
// Result records: the snapshots and histories that servers return for the
// traffic areas, read by the record rule (one LIST node, members in the
// order declared here) and copied by value into the result objects.
//
// All time stamps are signed 64-bit nanoseconds. A history travels interval
// list first, cumulative list second. `tie()` lists the members in wire
// order; it is what the packing rules use.
//
// Plain data: a filled record belongs to the object that asked for it and
// is used by one thread at a time.
#include <cstddef>
#include <map>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "communication/CounterMap.h"
#include "communication/CounterTypes.h"
#include "rpc/DirectReply.h"
#include "rpc/Map.h"
#include "rpc/Pack.h"

namespace Quandrel {
namespace Communication {

// A snapshot of one counter map: the shape shared by the Frame, Stream,
// Trigger, Latency::Basic and OutOfSequence results.
template <class Map>
struct CounterResult {
    long long timestamp;
    Map counters;

    CounterResult() : timestamp(0) {}
    CounterResult(long long timestamp, Map counters) : timestamp(timestamp), counters(std::move(counters)) {}

    std::tuple<long long&, Map&> tie() { return std::tie(timestamp, counters); }
};

}  // namespace Communication

namespace RPC {

// Replies read straight from their bytes into the records (DirectReply.h):
// the batched reads of counter snapshots ("<Area>.GetCounters/Batch"), LIST
// of records LIST [INT64 [time stamp], LIST [INT32 identifiers, INT64
// values]], the histories of such maps (below), and the latency
// distribution reads, single, batched and history, whose records carry
// arrays of tens of thousands of bucket counts; the batched history reads
// ("<Area>.GetHistoryCounters/Batch") follow from the single ones. A record
// the tree way reads differently or refuses (an extra element or member,
// more than N counters, arrays of two lengths) sends the whole reply the
// tree way.
template <class Id, std::size_t N>
struct DirectReply<std::vector<Communication::CounterResult<Communication::StaticMap<Id, long long, N>>>,
                   std::enable_if_t<std::is_enum<Id>::value>>
    : DirectReplyOf<std::vector<Communication::CounterResult<Communication::StaticMap<Id, long long, N>>>> {};

}  // namespace RPC

namespace Communication {

// Lists of per-interval and cumulative samples of one counter map.
template <class Map>
struct CounterHistory {
    long long timestamp;
    std::vector<Map> interval;
    std::vector<Map> cumulative;

    CounterHistory() : timestamp(0) {}
    CounterHistory(long long timestamp, std::vector<Map> interval, std::vector<Map> cumulative)
        : timestamp(timestamp), interval(std::move(interval)), cumulative(std::move(cumulative)) {}

    std::tuple<long long&, std::vector<Map>&, std::vector<Map>&> tie() {
        return std::tie(timestamp, interval, cumulative);
    }
};

}  // namespace Communication

namespace RPC {
// A history of fixed counter maps is read straight from the reply bytes
// (DirectReply.h): LIST [INT64 [time stamp], LIST of interval maps, LIST of
// cumulative maps].
template <class Map>
struct DirectReply<Communication::CounterHistory<Map>, std::enable_if_t<DirectRead<Map>::value>>
    : DirectReplyOf<Communication::CounterHistory<Map>> {};
}  // namespace RPC

namespace Communication {

namespace Frame {
typedef StaticMap<CounterId, long long, 16> CounterMap;
typedef CounterResult<CounterMap> Result;
typedef CounterHistory<CounterMap> History;

// A frame-size modifier's counters with the packet count per frame size.
struct FrameSizeModifierResult {
    long long timestamp;
    CounterMap counters;
    std::map<int, long long> sizes;

    FrameSizeModifierResult() : timestamp(0) {}

    std::tuple<long long&, CounterMap&, std::map<int, long long>&> tie() {
        return std::tie(timestamp, counters, sizes);
    }
};
}  // namespace Frame

namespace Stream {
typedef StaticMap<CounterId, long long, 16> CounterMap;
typedef CounterResult<CounterMap> StreamResult;
typedef CounterHistory<CounterMap> History;

// A stream's transmit state. A reply adds its entries to the defaults, so an
// entry the server omits keeps its default value.
struct RuntimeStatusResult {
    typedef std::map<RuntimeStatusId, int> StatusMap;

    long long timestamp;
    StatusMap status;

    // Time stamp: now (system clock, ns since the epoch); status inactive,
    // no error, no error source.
    RuntimeStatusResult();

    // For the side that fills the record; the client only reads it.
    void setActive(bool active);
    void setError(TransmitErrorStatus errorStatus, TransmitErrorSource errorSource);

    std::tuple<long long&, StatusMap&> tie() { return std::tie(timestamp, status); }
};
}  // namespace Stream

namespace Trigger {
typedef StaticMap<CounterId, long long, 16> CounterMap;
typedef CounterResult<CounterMap> Result;
typedef CounterHistory<CounterMap> History;
}  // namespace Trigger

namespace SizeDistribution {
typedef StaticMap<CounterId, long long, 17> CounterMap;

struct SizeDistributionCounters {
    long long timestamp;
    CounterMap counters;
    std::map<int, long long> sizes;  // frame size -> packet count

    SizeDistributionCounters() : timestamp(0) {}

    std::tuple<long long&, CounterMap&, std::map<int, long long>&> tie() {
        return std::tie(timestamp, counters, sizes);
    }
};
}  // namespace SizeDistribution

namespace Latency {
namespace Basic {
typedef StaticMap<CounterId, long long, 21> CounterMap;
typedef CounterResult<CounterMap> Result;
typedef CounterHistory<CounterMap> History;
}  // namespace Basic

namespace Tracker {
typedef StaticMap<CounterId, long long, 28> CounterMap;

struct Result {
    long long timestamp;
    CounterMap counters;
    std::vector<long long> buckets;  // packet count per latency bucket

    Result() : timestamp(0) {}

    std::tuple<long long&, CounterMap&, std::vector<long long>&> tie() {
        return std::tie(timestamp, counters, buckets);
    }
};

struct ResultHistory {
    long long timestamp;
    std::vector<CounterMap> interval;
    std::vector<CounterMap> cumulative;
    std::vector<std::vector<long long> > intervalBuckets;
    std::vector<std::vector<long long> > cumulativeBuckets;

    ResultHistory() : timestamp(0) {}

    std::tuple<long long&, std::vector<CounterMap>&, std::vector<CounterMap>&, std::vector<std::vector<long long> >&,
               std::vector<std::vector<long long> >&>
    tie() {
        return std::tie(timestamp, interval, cumulative, intervalBuckets, cumulativeBuckets);
    }
};
}  // namespace Tracker
}  // namespace Latency
}  // namespace Communication

namespace RPC {
template <>
struct DirectReply<Communication::Latency::Tracker::Result> : DirectReplyOf<Communication::Latency::Tracker::Result> {};
// The history: time stamp, interval maps, cumulative maps, then one LIST of
// bucket arrays (INT64 nodes) per kind.
template <>
struct DirectReply<Communication::Latency::Tracker::ResultHistory>
    : DirectReplyOf<Communication::Latency::Tracker::ResultHistory> {};
}  // namespace RPC

namespace Communication {

namespace OutOfSequence {
typedef StaticMap<CounterId, long long, 20> CounterMap;
typedef CounterResult<CounterMap> Result;
typedef CounterHistory<CounterMap> History;
}  // namespace OutOfSequence

namespace HTTP {
namespace MultiClient {
typedef FastMap<CounterId, long long> CounterMap;
typedef CounterHistory<CounterMap> History;
}  // namespace MultiClient

namespace SessionInfo {
// One exchange's counters: its snapshot (the reply's time stamp, then the
// map) and its history of interval and cumulative maps.
typedef FastMap<CounterId, long long> CounterMap;
typedef CounterResult<CounterMap> Result;
typedef CounterHistory<CounterMap> History;
}  // namespace SessionInfo
}  // namespace HTTP

namespace TCP {
namespace SessionInfo {
// The counters of one TCP session: what an ordered map of them holds, in
// flat arrays (SortedMap, CounterMap.h), without a capacity limit. Read by
// the map rule of rpc/Map.h, which adds to its target: a record is always
// decoded into a fresh one.
typedef SortedMap<CounterId, long long> CounterMap;
typedef CounterResult<CounterMap> Snapshot;
typedef CounterHistory<CounterMap> History;
}  // namespace SessionInfo
}  // namespace TCP

}  // namespace Communication

namespace RPC {

// The batched snapshots of growable counter maps, sorted (the TCP session
// counters) or as sent (the HTTP session counters), read straight from the
// reply bytes by the map rules of CounterMap.h; so are their histories (the
// rule of CounterHistory above).
template <class Id>
struct DirectReply<std::vector<Communication::CounterResult<Communication::SortedMap<Id, long long>>>,
                   std::enable_if_t<std::is_enum<Id>::value>>
    : DirectReplyOf<std::vector<Communication::CounterResult<Communication::SortedMap<Id, long long>>>> {};
template <class Id>
struct DirectReply<std::vector<Communication::CounterResult<Communication::FastMap<Id, long long>>>,
                   std::enable_if_t<std::is_enum<Id>::value>>
    : DirectReplyOf<std::vector<Communication::CounterResult<Communication::FastMap<Id, long long>>>> {};

}  // namespace RPC

namespace Communication {

namespace Capture {
// Reply of "Capture.GetStatus".
typedef FastMap<StatusInfoId, long long> StatusMap;

// One captured frame and the time it was received.
struct FrameInfo {
    long long timestamp;
    std::vector<unsigned char> bytes;

    FrameInfo() : timestamp(0) {}

    std::tuple<long long&, std::vector<unsigned char>&> tie() { return std::tie(timestamp, bytes); }
};

struct CaptureResult {
    long long timestamp;  // when the server took the result
    std::vector<FrameInfo> frames;

    CaptureResult() : timestamp(0) {}

    std::tuple<long long&, std::vector<FrameInfo>&> tie() { return std::tie(timestamp, frames); }
};
}  // namespace Capture

}  // namespace Communication

namespace RPC {
// Captured frames, single and batched, read straight from the reply bytes:
// LIST [INT64 [time stamp], LIST of LIST [INT64 [time], STRING [bytes]]],
// each frame's bytes copied once from the reply into the frame.
template <>
struct DirectReply<Communication::Capture::CaptureResult> : DirectReplyOf<Communication::Capture::CaptureResult> {};
}  // namespace RPC

}  // namespace Quandrel

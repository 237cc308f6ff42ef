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

namespace Detail {

// The direct readers' rules (DirectReply.h), one per shape that result
// replies carry; each returns false for a node in any other form, or one
// the tree way refuses.

// A counter map LIST [INT32 identifiers, INT64 values], into an empty map:
// at most N counters, the two arrays of one length.
template <class Id, std::size_t N>
bool ReadCounterMap(WireCursor map, Communication::StaticMap<Id, long long, N>& out) {
    WireCursor ids(nullptr, nullptr), values(nullptr, nullptr);
    if (!map.kind(RecursiveAttribute::LIST) || !map.child(ids) || !map.child(values) || !map.atEnd()) return false;
    auto& keys = out.keys;
    auto& counts = out.values;
    return ids.kind(RecursiveAttribute::INT32) && ids.int32s([&keys](int v) {
               if (keys.size() == N) return false;
               keys.push_back(static_cast<Id>(v));
               return true;
           }) &&
           values.kind(RecursiveAttribute::INT64) && values.int64s([&counts](long long v) {
               if (counts.size() == N) return false;
               counts.push_back(v);
               return true;
           }) &&
           keys.size() == counts.size();
}

// An INT64 array into an empty vector.
inline bool ReadInt64s(WireCursor array, std::vector<long long>& out) {
    return array.kind(RecursiveAttribute::INT64) && array.int64s([&out](long long v) {
        out.push_back(v);
        return true;
    });
}

// A LIST of elements, each read by `read(cursor, element)`; counted first,
// so that the elements are made in place once. What `out` held is gone.
template <class T, class Read>
bool ReadEach(WireCursor list, std::vector<T>& out, Read read) {
    if (!list.kind(RecursiveAttribute::LIST)) return false;
    std::size_t count = 0;
    WireCursor element(nullptr, nullptr);
    for (WireCursor counting = list; !counting.atEnd(); ++count)
        if (!counting.child(element)) return false;
    out.clear();
    out.resize(count);
    for (T& e : out)
        if (!list.child(element) || !read(element, e)) return false;
    return true;
}

// A record: a LIST of exactly one element per member, member i read by
// `members[i](cursor)`, first to last.
template <class... Members>
bool ReadRecord(WireCursor record, Members... members) {
    if (!record.kind(RecursiveAttribute::LIST)) return false;
    WireCursor member(nullptr, nullptr);
    return ((record.child(member) && members(member)) && ...) && record.atEnd();
}

}  // namespace Detail

// A batched read of counter snapshots ("<Area>.GetCounters/Batch") read
// straight from the reply bytes into the records (DirectReply.h): the
// payload is a LIST of records LIST [INT64 [time stamp], LIST [INT32
// identifiers, INT64 values]]. A record the tree way reads differently or
// refuses (an extra element or member, more than N counters, arrays of two
// lengths) sends the whole reply the tree way.
template <class Id, std::size_t N>
struct DirectReply<std::vector<Communication::CounterResult<Communication::StaticMap<Id, long long, N>>>,
                   std::enable_if_t<std::is_enum<Id>::value>> : std::true_type {
    using Record = Communication::CounterResult<Communication::StaticMap<Id, long long, N>>;

    static bool read(const char* data, std::size_t size, std::vector<Record>& out) {
        WireCursor payload(nullptr, nullptr);
        return WireCursor::successPayload(data, size, payload) && Detail::ReadEach(payload, out, readRecord);
    }

private:
    static bool readRecord(WireCursor record, Record& out) {
        return Detail::ReadRecord(
            record, [&out](WireCursor timestamp) { return timestamp.int64(out.timestamp); },
            [&out](WireCursor map) { return Detail::ReadCounterMap(map, out.counters); });
    }
};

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
}  // namespace HTTP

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

namespace Detail {

// A history record, LIST [INT64 [time stamp], LIST of interval maps, LIST of
// cumulative maps, ...], with `readMap(cursor, map)` reading one map and
// `rest` the members that follow, if any.
template <class History, class ReadMap, class... Rest>
bool ReadHistory(WireCursor history, History& out, ReadMap readMap, Rest... rest) {
    return ReadRecord(
        history, [&out](WireCursor timestamp) { return timestamp.int64(out.timestamp); },
        [&](WireCursor maps) { return ReadEach(maps, out.interval, readMap); },
        [&](WireCursor maps) { return ReadEach(maps, out.cumulative, readMap); }, rest...);
}

// A successful reply whose payload `read(cursor, out)` reads.
template <class T, class Read>
bool ReadPayload(const char* data, std::size_t size, T& out, Read read) {
    WireCursor payload(nullptr, nullptr);
    return WireCursor::successPayload(data, size, payload) && read(payload, out);
}

// Whether a direct reader also reads one value from its node
// (`readValue(cursor, value)`), so that the batched reply can be read too.
template <class Reader, class = void>
struct ReadsValue : std::false_type {};
template <class Reader>
struct ReadsValue<Reader, std::void_t<decltype(&Reader::readValue)>> : std::true_type {};

}  // namespace Detail

// A history read ("<Area>.GetHistoryCounters") straight from the reply
// bytes: a server that returns its whole sample buffer at every read sends
// thousands of maps, whose tree would be most of the refresh. Read as the
// batched snapshots are (above), the whole reply the tree way when any part
// is not in the form read here.
template <class Id, std::size_t N>
struct DirectReply<Communication::CounterHistory<Communication::StaticMap<Id, long long, N>>,
                   std::enable_if_t<std::is_enum<Id>::value>> : std::true_type {
    using History = Communication::CounterHistory<Communication::StaticMap<Id, long long, N>>;

    static bool readValue(WireCursor history, History& out) {
        return Detail::ReadHistory(history, out, Detail::ReadCounterMap<Id, N>);
    }
    static bool read(const char* data, std::size_t size, History& out) {
        return Detail::ReadPayload(data, size, out, readValue);
    }
};

// The latency distribution's history, with its two lists of bucket lists
// (INT64 arrays) after the maps.
template <>
struct DirectReply<Communication::Latency::Tracker::ResultHistory> : std::true_type {
    using History = Communication::Latency::Tracker::ResultHistory;

    static bool readValue(WireCursor history, History& out) {
        using Id = Communication::Latency::Tracker::CounterId;
        constexpr std::size_t N = 28;
        static_assert(std::is_same<Communication::Latency::Tracker::CounterMap,
                                   Communication::StaticMap<Id, long long, N>>::value,
                      "the tracker's counter map");
        return Detail::ReadHistory(
            history, out, Detail::ReadCounterMap<Id, N>,
            [&out](WireCursor lists) { return Detail::ReadEach(lists, out.intervalBuckets, Detail::ReadInt64s); },
            [&out](WireCursor lists) { return Detail::ReadEach(lists, out.cumulativeBuckets, Detail::ReadInt64s); });
    }
    static bool read(const char* data, std::size_t size, History& out) {
        return Detail::ReadPayload(data, size, out, readValue);
    }
};

// The batched read of a history ("<Area>.GetHistoryCounters/Batch"), or of
// any result whose direct reader reads one value: a LIST of the values.
template <class T>
struct DirectReply<std::vector<T>, std::enable_if_t<Detail::ReadsValue<DirectReply<T>>::value>> : std::true_type {
    static bool read(const char* data, std::size_t size, std::vector<T>& out) {
        return Detail::ReadPayload(data, size, out, [](WireCursor values, std::vector<T>& each) {
            return Detail::ReadEach(values, each, DirectReply<T>::readValue);
        });
    }
};

}  // namespace RPC
}  // namespace Quandrel

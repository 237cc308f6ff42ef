#pragma once
// The receive counters of a port as the traffic server reports them: two
// counter maps (Trigger counter identifiers), unicast first and broadcast
// second, on their own, with the server's time of the read, or as a history
// of such pairs. Read by the record rule (one LIST node, members in the
// order declared here); `tie()` lists the members in wire order.
//
// Plain data: a filled record belongs to the object that asked for it and
// is used by one thread at a time.
#include <tuple>
#include <utility>
#include <vector>

#include "communication/ResultRecords.h"

namespace Quandrel {
namespace Communication {
namespace Port {

typedef Trigger::CounterMap CounterMap;

// One pair of receive counter maps.
struct Snapshot {
    CounterMap unicast;
    CounterMap broadcast;

    Snapshot() = default;
    Snapshot(CounterMap unicast, CounterMap broadcast)
        : unicast(std::move(unicast)), broadcast(std::move(broadcast)) {}

    std::tuple<CounterMap&, CounterMap&> tie() { return std::tie(unicast, broadcast); }
};

// The reply of one port's counter read.
struct Result {
    long long timestamp;
    Snapshot counters;

    Result() : timestamp(0) {}
    Result(long long timestamp, Snapshot counters) : timestamp(timestamp), counters(std::move(counters)) {}

    std::tuple<long long&, Snapshot&> tie() { return std::tie(timestamp, counters); }
};

// The sampled pairs: interval list first, cumulative list second.
struct History {
    long long timestamp;
    std::vector<Snapshot> interval;
    std::vector<Snapshot> cumulative;

    History() : timestamp(0) {}
    History(long long timestamp, std::vector<Snapshot> interval, std::vector<Snapshot> cumulative)
        : timestamp(timestamp), interval(std::move(interval)), cumulative(std::move(cumulative)) {}

    std::tuple<long long&, std::vector<Snapshot>&, std::vector<Snapshot>&> tie() {
        return std::tie(timestamp, interval, cumulative);
    }
};

}  // namespace Port
}  // namespace Communication

namespace RPC {
// A batched read ("Port.GetCounters/Batch") is read straight from the reply
// bytes (DirectReply.h): LIST of records LIST [INT64 [time stamp], LIST
// [unicast map, broadcast map]], each map LIST [INT32 identifiers, INT64
// values].
template <>
struct DirectReply<std::vector<Communication::Port::Result>> : DirectReplyOf<std::vector<Communication::Port::Result>> {};
// A history of such pairs, alone or batched: LIST [INT64 [time stamp], LIST
// of interval pairs, LIST of cumulative pairs], each pair LIST [unicast,
// broadcast].
template <>
struct DirectReply<Communication::Port::History> : DirectReplyOf<Communication::Port::History> {};
}  // namespace RPC
}  // namespace Quandrel

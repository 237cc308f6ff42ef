// The direct readers of replies against the tree way (parse, code,
// Extract), over tables of reply bodies: a body a direct reader takes must
// give the records the tree way gives, and every body the tree way refuses,
// or reads by a rule the direct reader does not follow, must be left to the
// tree way, so that the client raises the errors it always did. The shapes:
// batched counter snapshots, a port's pair of maps (batched), a latency
// distribution's counters with its bucket array (single and batched), and
// the histories of each, single and batched.
#include <gtest/gtest.h>

#include <climits>
#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include "Nodes.h"
#include "communication/PortResultRecords.h"
#include "communication/ResultRecords.h"
#include "rpc/Command.h"
#include "rpc/DirectReply.h"

using namespace Quandrel::RPC;
namespace Comm = Quandrel::Communication;
using nodes::I32;
using nodes::I64;
using nodes::List;
using nodes::Str;

namespace {

using Record = Comm::Stream::StreamResult;
using Records = std::vector<Record>;
using Reader = DirectReply<Records>;
// DirectReply<T>::value reports whether T has a direct reader; the batched vector of stream
// results has one.
static_assert(Reader::value, "the batched counter reply has a direct reader");
// A single stream result has no direct reader, so such replies are decoded only through the tree.
static_assert(!DirectReply<Record>::value, "single replies keep the tree way");

// The client's tree way for a successful reply; other codes raise as the
// client's own decoding does (the type of the error is what is compared).
template <class T = Records>
T TreeWay(const std::string& body) {
    // Decodes the whole body into a tree first. Element 0 is the result code and element 1 is the
    // payload, which is read only when the code is RESULT_SUCCESS.
    const RecursiveAttribute reply = Deserialize(body);
    const auto& elements = reply.elements<RecursiveAttribute>();
    const int code = Extract<int>(elements.at(0));
    // Any other code becomes a domain_error, and the batched test compares only the type of this
    // error.
    if (code != RESULT_SUCCESS) throw std::domain_error("code " + std::to_string(code));
    return Extract<T>(elements.at(1));
}

// Bytes from hex text ("08 02 1A").
std::string Bytes(const std::string& hex) {
    // Takes two characters at a time as one hex byte and skips single spaces. Pairs therefore need
    // no separator (the two concatenated literals below join as "0E08" and still read as 0E then
    // 08), and a lone trailing character is dropped.
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return out;
}

// Wraps a payload in the successful reply frame, a list of the success code and the payload, for
// bodies built by hand from nodes.
std::string Reply(const RecursiveAttribute& payload) { return Serialize(List({I32({RESULT_SUCCESS}), payload})); }

// Builds one batched record as the list [INT64 timestamp, [INT32 ids, INT64 values]]; callers can
// make the two arrays differ in length.
RecursiveAttribute Rec(long long timestamp, std::vector<int> ids, std::vector<long long> values) {
    return List({I64({timestamp}), List({I32(std::move(ids)), I64(std::move(values))})});
}

template <class T = Records>
std::string Canonical(const T& value) {
    // Packs the value the way the typed encoder does and puts it behind the success code, which
    // yields the bodies listed as what servers send.
    return Serialize(Pack(std::make_tuple(static_cast<int>(RESULT_SUCCESS), Pack(value))));
}

Record Make(long long timestamp, std::vector<std::pair<int, long long>> counters) {
    Record r;
    r.timestamp = timestamp;
    // Indexing the map by the cast id means a repeated id keeps its last value.
    for (const auto& c : counters) r.counters[static_cast<Comm::Stream::CounterId>(c.first)] = c.second;
    return r;
}

// Pairs a reply body with whether the direct reader is expected to take it; a body with direct
// false has to be left for the tree way.
struct Case {
    const char* name;
    std::string body;
    bool direct;  // the direct reader takes it
};

// A value as the structural text of its packed tree: equal values, equal
// texts, and a failure shows where they part.
template <class T>
std::string Shown(const T& value) {
    // Compares through the structural text of the packed tree, so types need no operator==, and a
    // mismatch prints both texts side by side.
    return nodes::Show(Pack(value));
}

// Reads every case body both ways: the direct reader must take exactly the
// bodies marked so, and give for them what the tree way gives.
template <class T>
void ExpectAsTreeWay(const std::vector<Case>& cases) {
    // Runs the tree way only on the bodies the direct reader takes; for those the tree way must
    // not throw, and an ASSERT failure there ends the loop for the rest of the cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T direct;
        const bool taken = DirectReply<T>::read(c.body.data(), c.body.size(), direct);
        EXPECT_EQ(taken, c.direct);
        if (!taken) continue;
        T tree;
        ASSERT_NO_THROW(tree = TreeWay<T>(c.body));
        EXPECT_EQ(Shown(direct), Shown(tree));
    }
}

std::vector<Case> Cases() {
    // One record whose map holds ids 0 to 15 with values i*1000, sixteen counters in all, which
    // this reader takes.
    std::vector<Record> sixteen(1);
    for (int i = 0; i < 16; ++i) sixteen[0].counters[static_cast<Comm::Stream::CounterId>(i)] = i * 1000LL;
    // Seventeen ids with equal values are listed with the bodies the tree way refuses, and the
    // direct reader must leave them too.
    std::vector<int> seventeenIds;
    std::vector<long long> seventeenValues;
    for (int i = 0; i < 17; ++i) {
        seventeenIds.push_back(i);
        seventeenValues.push_back(i);
    }
    // A valid body kept whole, so that cutting its last byte or appending a zero byte gives the
    // "truncated" and "trailing byte" cases.
    const std::string good = Reply(List({Rec(5, {1, 2}, {10, 20})}));
    return {
        // What servers send.
        {"no records", Canonical({}), true},
        {"one record", Canonical({Make(1700000000000000000LL, {{1, 1000000}, {170, 64000000}})}), true},
        {"empty counter map", Canonical({Make(7, {})}), true},
        {"extremes", Canonical({Make(LLONG_MIN, {{-1, LLONG_MAX}, {INT_MAX, LLONG_MIN}, {INT_MIN, -1}, {0, 0}})}), true},
        {"three records", Canonical({Make(1, {{1, 1}}), Make(2, {}), Make(3, {{2, 2}, {3, 3}})}), true},
        {"sixteen counters", Canonical(sixteen), true},
        // Valid for the tree way, in another form or shape: left to it.
        {"extra member", Reply(List({List({I64({1}), List({I32({1}), I64({2})}), I32({9})})})), false},
        {"two time stamps", Reply(List({List({I64({1, 2}), List({I32({1}), I64({2})})})})), false},
        {"extra array in the map", Reply(List({List({I64({1}), List({I32({1}), I64({2}), I64({3})})})})), false},
        {"extra reply element", Serialize(List({I32({RESULT_SUCCESS}), List({}), I32({0})})), false},
        {"two codes", Serialize(List({I32({RESULT_SUCCESS, 7}), List({})})), false},
        {"empty packed fields", Bytes("08 01 12 05 08 02 1A 01 64 12 1D 08 01 12 19 08 01 12 05 08 03 22 01 05 12 0E"
                                       "08 01 12 04 08 02 1A 00 12 04 08 03 22 00"),
         false},
        {"fields out of order", Bytes("12 05 08 02 1A 01 64 08 01 12 02 08 01"), false},
        {"unpacked code", Bytes("08 01 12 04 08 02 18 64 12 02 08 01"), false},
        {"padded varint", Bytes("08 01 12 06 08 02 1A 02 E4 00 12 02 08 01"), true},
        // Refused by the tree way: left to it for its error.
        {"error reply", Serialize(List({I32({RESULT_EXCEPTION}), List({Str({"E"}), Str({"m"})})})), false},
        {"other code", Serialize(List({I32({7}), List({})})), false},
        {"missing payload", Serialize(List({I32({RESULT_SUCCESS})})), false},
        {"payload not a list", Reply(I64({1})), false},
        {"record not a list", Reply(List({I64({1})})), false},
        {"missing map", Reply(List({List({I64({1})})})), false},
        {"time stamp as INT32", Reply(List({List({I32({1}), List({I32({1}), I64({2})})})})), false},
        {"no time stamp value", Reply(List({List({I64({}), List({I32({1}), I64({2})})})})), false},
        {"ids as INT64", Reply(List({List({I64({1}), List({I64({1}), I64({2})})})})), false},
        {"values as INT32", Reply(List({List({I64({1}), List({I32({1}), I32({2})})})})), false},
        {"arrays of two lengths", Reply(List({Rec(1, {1, 2}, {3})})), false},
        {"seventeen counters", Reply(List({Rec(1, seventeenIds, seventeenValues)})), false},
        {"missing values", Reply(List({List({I64({1}), List({I32({1})})})})), false},
        {"truncated", good.substr(0, good.size() - 1), false},
        {"trailing byte", good + std::string(1, '\0'), false},
        {"unknown type", Bytes("08 06"), false},
        {"empty body", std::string(), false},
        {"length past the end", Bytes("08 01 12 7F 08 02"), false},
        {"eleven-byte varint", Bytes("08 01 12 0E 08 02 1A 0A FF FF FF FF FF FF FF FF FF FF 01 12 02 08 01"),
         false},
    };
}

TEST(DirectReply, BatchedCounterRepliesReadAsTheTreeWayReadsThem) {
    // Unlike ExpectAsTreeWay, this runs the tree way on every body and turns a thrown exception
    // into its dynamic type name. Only bodies the direct reader takes have to decode there without
    // error and yield equal records.
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Records direct;
        const bool taken = Reader::read(c.body.data(), c.body.size(), direct);
        EXPECT_EQ(taken, c.direct);
        Records tree;
        std::string treeError;
        try {
            tree = TreeWay(c.body);
        } catch (const std::exception& e) {
            // typeid of a reference to a polymorphic exception names the type actually thrown,
            // such as std::domain_error, and not std::exception.
            treeError = typeid(e).name();
        }
        if (taken) {
            ASSERT_EQ(treeError, "");
            ASSERT_EQ(direct.size(), tree.size());
            for (std::size_t i = 0; i < tree.size(); ++i) {
                EXPECT_EQ(direct[i].timestamp, tree[i].timestamp) << i;
                // Compares timestamp and counters field by field, and the index in the message
                // shows which record differs.
                EXPECT_TRUE(direct[i].counters == tree[i].counters) << i;
            }
        }
    }
}

// A body taken whole leaves exactly its records, none from an earlier use of
// the same vector.
TEST(DirectReply, ReplacesWhatTheVectorHeld) {
    // Starts with three default records, so a direct read that appended instead of replacing would
    // leave more than one.
    Records out(3);
    const std::string body = Canonical({Make(9, {{1, 2}})});
    ASSERT_TRUE(Reader::read(body.data(), body.size(), out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].timestamp, 9);
    EXPECT_EQ(*out[0].counters.find(static_cast<Comm::Stream::CounterId>(1)), 2);
}

// ---- The other shapes: a port's pair of maps, a latency distribution ----

namespace otherShapes {

using PortRecords = std::vector<Comm::Port::Result>;
using Tracker = Comm::Latency::Tracker::Result;
using Trackers = std::vector<Tracker>;
// Port records, a single latency distribution and a batch of distributions all have direct
// readers.
static_assert(DirectReply<PortRecords>::value && DirectReply<Tracker>::value && DirectReply<Trackers>::value,
              "these replies have direct readers");

// Hand-written wire bytes: a field of length-delimited payload, a varint.
std::string Varint(unsigned long long v) {
    // Writes seven bits per byte, lowest first, with the high bit set on every byte but the last.
    // For example 300 gives 0xAC 0x02, and 0 gives the single byte 0x00.
    std::string out;
    for (; v >= 0x80; v >>= 7) out.push_back(static_cast<char>((v & 0x7F) | 0x80));
    out.push_back(static_cast<char>(v));
    return out;
}
// The key byte, then the payload length as a varint, then the payload. For example Delimited(0x22,
// Varint(5)) gives 22 01 05.
std::string Delimited(char key, const std::string& payload) { return key + Varint(payload.size()) + payload; }
std::string Node(RecursiveAttribute::Kind kind, const std::string& fields) {
    // A node is the byte 0x08 followed by the kind as one byte, then the node's fields; the kind
    // must fit in a single byte.
    return std::string{0x08, static_cast<char>(kind)} + fields;
}
std::string ListOf(const std::vector<std::string>& children) {
    std::string fields;
    // Each child goes under key 0x12 with its length, in the order given, and the result is
    // wrapped as a LIST node.
    for (const auto& child : children) fields += Delimited(0x12, child);
    return Node(RecursiveAttribute::LIST, fields);
}
// A tracker reply whose bucket node is given as bytes.
std::string TrackerReply(const std::string& bucketNode) {
    // Builds a successful reply of one record: timestamp 5, a map with id 1 set to 7, and then the
    // caller's bucket node as the third member. This lets a test inject bucket encodings that the
    // packer would not produce.
    const std::string timestamp = Node(RecursiveAttribute::INT64, Delimited(0x22, Varint(5)));
    const std::string map = ListOf({Node(RecursiveAttribute::INT32, Delimited(0x1A, Varint(1))),
                                    Node(RecursiveAttribute::INT64, Delimited(0x22, Varint(7)))});
    return ListOf({Node(RecursiveAttribute::INT32, Delimited(0x1A, Varint(RESULT_SUCCESS))),
                   ListOf({timestamp, map, bucketNode})});
}

Comm::Port::Result Port(long long timestamp, std::vector<std::pair<int, long long>> unicast,
                        std::vector<std::pair<int, long long>> broadcast) {
    Comm::Port::Result r;
    r.timestamp = timestamp;
    for (const auto& c : unicast) r.counters.unicast[static_cast<Comm::Trigger::CounterId>(c.first)] = c.second;
    for (const auto& c : broadcast) r.counters.broadcast[static_cast<Comm::Trigger::CounterId>(c.first)] = c.second;
    return r;
}

// BucketCount is set to the number of buckets and PacketCount to a fixed 1000000. Two
// distributions with the same inputs therefore compare equal.
Tracker Distribution(long long timestamp, std::vector<long long> buckets) {
    Tracker r;
    r.timestamp = timestamp;
    r.counters[Comm::Latency::Tracker::BucketCount] = static_cast<long long>(buckets.size());
    r.counters[Comm::Latency::Tracker::PacketCount] = 1000000;
    r.buckets = std::move(buckets);
    return r;
}

// Bucket counts of every varint length, both signs and the extremes.
std::vector<long long> ManyBuckets() {
    std::vector<long long> buckets;
    // For i%7==0 the count is 0; otherwise it is i*i times (i%3-1), so i=3 gives -9, i=4 gives 0
    // and i=5 gives 25. The largest, 9998² = 99960004, fits easily in a long long.
    for (int i = 0; i < 10000; ++i) buckets.push_back(i % 7 == 0 ? 0 : static_cast<long long>(i) * i * (i % 3 - 1));
    // For shifts 0, 7, …, 56, each value 2^shift, one less and its negation sits on a boundary
    // where the varint grows a byte. With LLONG_MAX and LLONG_MIN the list holds 10029 counts.
    for (int shift = 0; shift < 63; shift += 7) {
        buckets.push_back(1LL << shift);
        buckets.push_back((1LL << shift) - 1);
        buckets.push_back(-(1LL << shift));
    }
    buckets.push_back(LLONG_MAX);
    buckets.push_back(LLONG_MIN);
    return buckets;
}

TEST(DirectReply, PortPairsReadAsTheTreeWayReadsThem) {
    std::vector<std::pair<int, long long>> sixteen;
    std::vector<int> seventeenIds;
    std::vector<long long> seventeenValues;
    for (int i = 0; i < 17; ++i) {
        // Sixteen counters with ids 0 to 15 and values i*1000-3 (so id 0 holds -3), beside the
        // seventeen ids 0 to 16.
        if (i < 16) sixteen.push_back({i, i * 1000LL - 3});
        seventeenIds.push_back(i);
        seventeenValues.push_back(i);
    }
    // A valid map node with ids 1 and 170, reused to build the wrongly shaped pairs below.
    const RecursiveAttribute map = List({I32({1, 170}), I64({10, 1000000000})});
    // Builds a one-record payload with timestamp 1 whose member 2 is the given unicast and
    // broadcast nodes, so that each case can break just one side.
    const auto pair = [](RecursiveAttribute unicast, RecursiveAttribute broadcast) {
        return List({List({I64({1}), List({std::move(unicast), std::move(broadcast)})})});
    };
    ExpectAsTreeWay<PortRecords>({
        // What servers send.
        {"no records", Canonical(PortRecords{}), true},
        {"both maps", Canonical(PortRecords{Port(1700000000000000000LL, {{1, 5}, {170, 1000000000}}, {{1, 2}})}),
         true},
        {"empty maps", Canonical(PortRecords{Port(3, {}, {})}), true},
        {"sixteen counters a side, extremes",
         Canonical(PortRecords{Port(LLONG_MIN, sixteen, sixteen), Port(LLONG_MAX, {{INT_MIN, LLONG_MIN}}, {})}), true},
        // Valid for the tree way, in another shape: left to it.
        {"a third map", Reply(List({List({I64({1}), List({map, map, map})})})), false},
        {"an extra member", Reply(List({List({I64({1}), List({map, map}), I32({0})})})), false},
        // Refused by the tree way: left to it for its error.
        {"one map", Reply(List({List({I64({1}), List({map})})})), false},
        {"seventeen broadcast counters", Reply(pair(map, List({I32(seventeenIds), I64(seventeenValues)}))), false},
        {"broadcast arrays of two lengths", Reply(pair(map, List({I32({1, 2}), I64({3})}))), false},
        {"unicast identifiers as INT64", Reply(pair(List({I64({1}), I64({2})}), map)), false},
        {"maps not a list", Reply(List({List({I64({1}), I64({2})})})), false},
        {"error reply", Serialize(List({I32({RESULT_EXCEPTION}), List({Str({"E"}), Str({"m"})})})), false},
    });
}

TEST(DirectReply, LatencyDistributionsReadAsTheTreeWayReadsThem) {
    // A record with timestamp 9 and a one-counter map, whose third member is the given bucket
    // node.
    const auto withBuckets = [](RecursiveAttribute buckets) {
        return Reply(List({I64({9}), List({I32({1}), I64({2})}), std::move(buckets)}));
    };
    // The single distribution cases are reused for the batch below only in the sense of shape; the
    // batch list builds its own bodies.
    const std::vector<Case> single = {
        // What servers send.
        {"many buckets", Canonical(Distribution(1700000000000000000LL, ManyBuckets())), true},
        {"no buckets", Canonical(Distribution(2, {})), true},
        {"padded bucket varint", TrackerReply(Node(RecursiveAttribute::INT64, Delimited(0x22, Bytes("E4 00 05")))),
         true},
        // Valid for the tree way, in another form or shape: left to it.
        {"unpacked buckets", TrackerReply(Node(RecursiveAttribute::INT64, Bytes("20 64 20 05"))), false},
        {"empty packed buckets", TrackerReply(Node(RecursiveAttribute::INT64, Bytes("22 00"))), false},
        {"an extra member", Reply(List({I64({9}), List({I32({1}), I64({2})}), I64({1}), I64({2})})), false},
        // Refused by the tree way: left to it for its error.
        {"buckets as INT32", withBuckets(I32({1, 2})), false},
        {"no bucket member", Reply(List({I64({9}), List({I32({1}), I64({2})})})), false},
        {"bucket varint cut short", TrackerReply(Node(RecursiveAttribute::INT64, Delimited(0x22, Bytes("05 E4")))),
         false},
        {"eleven-byte bucket varint",
         TrackerReply(Node(RecursiveAttribute::INT64, Delimited(0x22, Bytes("FF FF FF FF FF FF FF FF FF FF 01")))),
         false},
        {"bucket field past the node", TrackerReply(Node(RecursiveAttribute::INT64, Bytes("22 03 05"))), false},
        {"bucket field short of the node", TrackerReply(Node(RecursiveAttribute::INT64, Bytes("22 01 05 06"))),
         false},
    };
    // Runs the single-record cases; the batch that follows shows that one record the direct reader
    // leaves sends the whole batch to the tree way.
    ExpectAsTreeWay<Tracker>(single);
    // The same records in a batch; a record the direct reader leaves sends
    // the whole batch the tree way.
    ExpectAsTreeWay<Trackers>({
        {"no records", Canonical(Trackers{}), true},
        {"three records", Canonical(Trackers{Distribution(1, ManyBuckets()), Distribution(2, {}),
                                             Distribution(3, {4, 5, 6})}),
         true},
        {"one record in another form",
         Reply(List({Pack(Distribution(1, {1})), List({I64({9}), List({I32({1}), I64({2})}), I64({1}), I64({2})})})),
         false},
    });
}

TEST(DirectReply, HistoriesReadAsTheTreeWayReadsThem) {
    using TriggerHistory = Comm::Trigger::History;
    using PortHistory = Comm::Port::History;
    using TrackerHistory = Comm::Latency::Tracker::ResultHistory;
    // Trigger, port and latency histories all have direct readers.
    static_assert(DirectReply<TriggerHistory>::value && DirectReply<PortHistory>::value &&
                      DirectReply<TrackerHistory>::value,
                  "histories have direct readers");
    // HTTP multi-client and TCP session histories, whose maps are not limited to a fixed count,
    // also have direct readers.
    static_assert(DirectReply<Comm::HTTP::MultiClient::History>::value &&
                      DirectReply<Comm::TCP::SessionInfo::History>::value,
                  "histories of growable maps have direct readers");

    // A sample with the Timestamp counter at 20 and PacketCount at LLONG_MIN, so the extreme
    // negative value is carried through history lists.
    Comm::Trigger::CounterMap sample;
    sample[Comm::Trigger::Timestamp] = 20;
    sample[Comm::Trigger::PacketCount] = LLONG_MIN;
    // A valid map node with id 120 set to 20, used to build histories that have too many or too
    // few members.
    const RecursiveAttribute map = List({I32({120}), I64({20})});
    ExpectAsTreeWay<TriggerHistory>({
        {"empty", Canonical(TriggerHistory()), true},
        {"two lists", Canonical(TriggerHistory(7, {sample}, {sample, Comm::Trigger::CounterMap()})), true},
        {"a fourth member", Reply(List({I64({7}), List({map}), List({map}), I64({1})})), false},
        {"no cumulative list", Reply(List({I64({7}), List({map})})), false},
        {"a sample of two lengths", Reply(List({I64({7}), List({List({I32({1, 2}), I64({3})})}), List({})})), false},
    });

    // Takes only the counter pair from a port record: unicast {120: 20} and broadcast {120: 20, 1:
    // 3}.
    const Comm::Port::Snapshot pair = Port(0, {{120, 20}}, {{120, 20}, {1, 3}}).counters;
    ExpectAsTreeWay<PortHistory>({
        {"empty", Canonical(PortHistory()), true},
        {"pairs", Canonical(PortHistory(9, {pair, pair}, {pair})), true},
        {"a pair of one map", Reply(List({I64({9}), List({List({map})}), List({})})), false},
    });

    // A history with one interval map and two cumulative maps, and bucket lists of matching
    // counts: one large list, then an empty list and {1, 2, 3}.
    TrackerHistory tracker;
    tracker.timestamp = 11;
    tracker.interval = {Distribution(1, {}).counters};
    tracker.cumulative = {Distribution(2, {}).counters, Distribution(3, {}).counters};
    tracker.intervalBuckets = {ManyBuckets()};
    tracker.cumulativeBuckets = {{}, {1, 2, 3}};
    // Fills the five history members in order: timestamp 11, interval maps, cumulative maps,
    // interval buckets, and then the caller's node as the cumulative bucket lists.
    const auto trackerReply = [&map](RecursiveAttribute cumulativeBuckets) {
        return Reply(List({I64({11}), List({map}), List({map}), List({I64({1})}), std::move(cumulativeBuckets)}));
    };
    ExpectAsTreeWay<TrackerHistory>({
        {"empty", Canonical(TrackerHistory()), true},
        {"maps and buckets", Canonical(tracker), true},
        // Bucket lists are not paired with maps when read: as many as sent.
        {"more bucket lists than maps", trackerReply(List({I64({1}), I64({2}), I64({})})), true},
        {"bucket list as INT32", trackerReply(List({I32({1})})), false},
        {"bucket lists not a list", trackerReply(I64({1})), false},
    });
}

// Reading into records that were used before leaves only what the body
// holds: no counter, bucket or record of the earlier use survives.
TEST(DirectReply, ReadsReplaceEveryArrayTheyFill) {
    // A distribution used before, with three buckets and an extra Jitter counter; after the read
    // it must equal a fresh Distribution(2, {5}), so neither the old buckets nor Jitter remain.
    Tracker used = Distribution(1, {7, 8, 9});
    used.counters[Comm::Latency::Tracker::Jitter] = 4;
    const std::string one = Canonical(Distribution(2, {5}));
    ASSERT_TRUE(DirectReply<Tracker>::read(one.data(), one.size(), used));
    EXPECT_EQ(Shown(used), Shown(Distribution(2, {5})));

    // Three used records read from a one-record batch must leave exactly that one record.
    Trackers records(3, Distribution(1, {7, 8, 9}));
    const std::string batch = Canonical(Trackers{Distribution(4, {})});
    ASSERT_TRUE(DirectReply<Trackers>::read(batch.data(), batch.size(), records));
    EXPECT_EQ(Shown(records), Shown(Trackers{Distribution(4, {})}));
}

}  // namespace otherShapes

// ---- History replies ----

namespace history_replies {

using Trigger = Comm::Trigger::History;
using Port = Comm::Port::History;
using Tracker = Comm::Latency::Tracker::ResultHistory;
static_assert(DirectReply<Trigger>::value && DirectReply<Port>::value && DirectReply<Tracker>::value,
              "history replies have direct readers");

template <class Map>
Map MapOf(std::vector<std::pair<int, long long>> counters) {
    Map m;
    // Assigns through the map's key type; when an id repeats, the later pair overwrites the
    // earlier one.
    for (const auto& c : counters) m[static_cast<typename Map::key_type>(c.first)] = c.second;
    return m;
}

// A map node from raw arrays, so lengths and ids need not agree with any valid map.
RecursiveAttribute MapNode(std::vector<int> ids, std::vector<long long> values) {
    return List({I32(std::move(ids)), I64(std::move(values))});
}

TEST(DirectReply, CounterHistoriesReadAsTheTreeWayReadsThem) {
    using Map = Comm::Trigger::CounterMap;
    Map sixteen;
    // Sixteen counters with ids 0 to 15, the most that is taken per map.
    for (int i = 0; i < 16; ++i) sixteen[static_cast<Comm::Trigger::CounterId>(i)] = i * 1000LL;
    // Seventeen copies of id 1: the count alone is too large, even though only one distinct id
    // appears.
    std::vector<int> seventeen(17, 1);
    // b holds a counter under INT_MIN and the values LLONG_MIN and LLONG_MAX, which carry the
    // extremes of both arrays through history lists.
    const Map a = MapOf<Map>({{120, 10}, {100, 1}}), b = MapOf<Map>({{120, LLONG_MIN}, {INT_MIN, LLONG_MAX}});
    ExpectAsTreeWay<Trigger>({
        {"empty lists", Canonical(Trigger(5, {}, {})), true},
        {"samples in both lists", Canonical(Trigger(1700000000000000000LL, {a, b}, {b, Map(), a})), true},
        {"sixteen counters", Canonical(Trigger(1, {sixteen}, {sixteen})), true},
        {"extra member", Reply(List({I64({1}), List({}), List({}), I32({9})})), false},
        {"extra array in a map", Reply(List({I64({1}), List({List({I32({1}), I64({2}), I64({3})})}), List({})})),
         false},
        {"a sample not a map", Reply(List({I64({1}), List({}), List({I64({1})})})), false},
        {"seventeen counters",
         Reply(List({I64({1}), List({MapNode(seventeen, std::vector<long long>(17, 1))}), List({})})), false},
        {"arrays of two lengths", Reply(List({I64({1}), List({}), List({MapNode({1, 2}, {3})})})), false},
        {"time stamp as INT32", Reply(List({I32({1}), List({}), List({})})), false},
        {"cumulative list missing", Reply(List({I64({1}), List({})})), false},
        {"error reply", Serialize(List({I32({RESULT_EXCEPTION}), List({Str({"E"}), Str({"m"})})})), false},
    });
}

TEST(DirectReply, PortHistoriesReadAsTheTreeWayReadsThem) {
    using Map = Comm::Port::CounterMap;
    // A pair of unicast and broadcast maps that share ids but differ in the value for 100.
    const Comm::Port::Snapshot pair(MapOf<Map>({{120, 10}, {100, 5}}), MapOf<Map>({{120, 10}, {100, 0}}));
    const RecursiveAttribute map = MapNode({120}, {10});
    ExpectAsTreeWay<Port>({
        {"empty lists", Canonical(Port(1, {}, {})), true},
        {"pairs in both lists", Canonical(Port(2, {pair, pair}, {Comm::Port::Snapshot(), pair})), true},
        {"a sample of one map", Reply(List({I64({1}), List({List({map})}), List({})})), false},
        {"a sample of three maps", Reply(List({I64({1}), List({List({map, map, map})}), List({})})), false},
        {"a broadcast map of two lengths",
         Reply(List({I64({1}), List({}), List({List({map, MapNode({120, 100}, {10})})})})), false},
    });
}

TEST(DirectReply, LatencyDistributionHistoriesReadAsTheTreeWayReadsThem) {
    using Map = Comm::Latency::Tracker::CounterMap;
    // One interval map with one bucket list, but two cumulative maps with three bucket lists; a
    // direct read must keep the counts as sent.
    Tracker full;
    full.timestamp = 3;
    full.interval = {MapOf<Map>({{120, 10}, {250, 3}})};
    full.cumulative = {MapOf<Map>({{120, 10}}), Map()};
    full.intervalBuckets = {{1, 2, 3}};
    full.cumulativeBuckets = {{}, {LLONG_MAX, LLONG_MIN}, {7}};  // not paired by count: the merge's concern
    // A list holding one valid map node, used for both map lists in the malformed cases.
    const RecursiveAttribute maps = List({MapNode({120}, {10})});
    ExpectAsTreeWay<Tracker>({
        {"empty", Canonical(Tracker()), true},
        {"maps and bucket lists", Canonical(full), true},
        {"bucket lists missing", Reply(List({I64({1}), maps, maps})), false},
        {"buckets as INT32", Reply(List({I64({1}), maps, maps, List({I32({1})}), List({})})), false},
        {"a bucket list as a LIST", Reply(List({I64({1}), maps, maps, List({}), List({List({})})})), false},
    });
}

TEST(DirectReply, BatchedHistoryRepliesReadAsTheTreeWayReadsThem) {
    using TMap = Comm::Trigger::CounterMap;
    using PMap = Comm::Port::CounterMap;
    // Each history kind is given one populated history and checked in a batch of two.
    const Trigger trigger(4, {MapOf<TMap>({{120, 10}})}, {MapOf<TMap>({{120, 10}, {100, 2}})});
    const Port port(4, {Comm::Port::Snapshot(MapOf<PMap>({{120, 10}}), PMap())}, {});
    // Only the cumulative side is set, with one map and one bucket list; the timestamp and
    // interval lists keep their defaults.
    Tracker tracker;
    tracker.cumulative = {MapOf<Comm::Latency::Tracker::CounterMap>({{120, 10}})};
    tracker.cumulativeBuckets = {{5, 6}};
    // A three-member history is complete for a trigger but lacks both bucket lists for a latency
    // history, which is why the last case expects the tree way.
    const RecursiveAttribute empty = List({I64({1}), List({}), List({})});
    ExpectAsTreeWay<std::vector<Trigger>>({
        {"no histories", Canonical(std::vector<Trigger>{}), true},
        {"two histories", Canonical(std::vector<Trigger>{trigger, Trigger()}), true},
        {"one with an extra member", Reply(List({empty, List({I64({1}), List({}), List({}), I32({9})})})), false},
        {"one not a list", Reply(List({empty, I64({1})})), false},
    });
    ExpectAsTreeWay<std::vector<Port>>({
        {"two histories", Canonical(std::vector<Port>{port, port}), true},
        {"a sample of one map", Reply(List({List({I64({1}), List({List({MapNode({120}, {10})})}), List({})})})),
         false},
    });
    ExpectAsTreeWay<std::vector<Tracker>>({
        {"two histories", Canonical(std::vector<Tracker>{Tracker(), tracker}), true},
        {"bucket lists missing", Reply(List({empty})), false},
    });
}

// Growable maps, kept as sent (the HTTP session counters) or in an ordered
// map's form (the TCP session counters): any number of counters; ids out of
// order or repeated read as the tree way reads them (kept as sent, or
// sorted with the later of two equal ids winning).
TEST(DirectReply, GrowableCounterMapsReadAsTheTreeWayReadsThem) {
    using Sent = Comm::HTTP::SessionInfo::Result;
    using Sorted = Comm::TCP::SessionInfo::Snapshot;
    // Ids 100 to 199 with values LLONG_MAX-i, a hundred counters, far above the sixteen allowed
    // for fixed maps.
    std::vector<int> manyIds;
    std::vector<long long> manyValues;
    for (int i = 0; i < 100; ++i) {
        manyIds.push_back(100 + i);
        manyValues.push_back(LLONG_MAX - i);
    }
    // The same bodies are checked against both kinds of map: kept as sent, and sorted into an
    // ordered map.
    const std::vector<Case> cases = {
        {"no records", Reply(List({})), true},
        {"a hundred counters", Reply(List({Rec(5, manyIds, manyValues), Rec(6, {}, {})})), true},
        {"ids out of order", Reply(List({Rec(1, {130, 100, 120}, {3, 1, 2})})), true},
        {"a repeated id", Reply(List({Rec(1, {100, 120, 100}, {1, 2, 3}), Rec(2, {7, 7}, {1, 2})})), true},
        {"arrays of two lengths", Reply(List({Rec(1, {100, 120}, {1})})), false},
        {"more values than ids", Reply(List({Rec(1, {100}, {1, 2})})), false},
        {"extra array in the map", Reply(List({List({I64({1}), List({I32({1}), I64({2}), I64({3})})})})), false},
        {"ids as INT64", Reply(List({List({I64({1}), List({I64({1}), I64({2})})})})), false},
    };
    {
        SCOPED_TRACE("as sent");
        ExpectAsTreeWay<std::vector<Sent>>(cases);
    }
    {
        SCOPED_TRACE("sorted");
        ExpectAsTreeWay<std::vector<Sorted>>(cases);
    }
    // The sorted form is the ordered map's, not the order sent.
    const std::string body = Reply(List({Rec(1, {130, 100, 130, 120}, {3, 1, 4, 2})}));
    std::vector<Sorted> read;
    ASSERT_TRUE(DirectReply<std::vector<Sorted>>::read(body.data(), body.size(), read));
    ASSERT_EQ(read.size(), 1u);
    // The sorted form is ordered by id, and for 130 it keeps 4, the later of the two values.
    EXPECT_EQ(Shown(read[0].counters),
              Shown(MapOf<Comm::TCP::SessionInfo::CounterMap>({{100, 1}, {120, 2}, {130, 4}})));

    using SentHistory = Comm::HTTP::SessionInfo::History;
    using SortedHistory = Comm::TCP::SessionInfo::History;
    // History bodies for both map kinds; the sample whose two arrays differ in length is left to
    // the tree way.
    const std::vector<Case> histories = {
        {"empty lists", Reply(List({I64({5}), List({}), List({})})), true},
        {"samples in both lists",
         Reply(List({I64({5}), List({MapNode(manyIds, manyValues)}),
                     List({MapNode({120, 100, 120}, {1, 2, 3}), MapNode({}, {})})})),
         true},
        {"a sample of two lengths", Reply(List({I64({5}), List({}), List({MapNode({1, 2}, {3})})})), false},
    };
    {
        SCOPED_TRACE("history as sent");
        ExpectAsTreeWay<SentHistory>(histories);
    }
    {
        SCOPED_TRACE("sorted history");
        ExpectAsTreeWay<SortedHistory>(histories);
    }
}

// Captured frames: each frame's bytes one string, of any length; a bytes
// node of another count or kind goes the tree way (which reads the first
// string, or raises).
TEST(DirectReply, CapturedFramesReadAsTheTreeWayReadsThem) {
    using Frames = Comm::Capture::CaptureResult;
    // Four frames of 0, 1, 64 and 1514 bytes. Each timestamp is its size minus one, so the empty
    // frame has -1. Byte i is i*7 cut to eight bits, so byte 40 is 280 mod 256 = 24.
    Frames frames;
    frames.timestamp = 9;
    for (std::size_t size : {0, 1, 64, 1514}) {
        Comm::Capture::FrameInfo frame;
        frame.timestamp = static_cast<long long>(size) - 1;
        for (std::size_t i = 0; i < size; ++i) frame.bytes.push_back(static_cast<unsigned char>(i * 7));
        frames.frames.push_back(frame);
    }
    // A result with timestamp 9 holding one frame whose timestamp is 1 and whose bytes are the
    // given node.
    const auto withBytes = [](RecursiveAttribute bytes) {
        return Reply(List({I64({9}), List({List({I64({1}), std::move(bytes)})})}));
    };
    // The constructor with an explicit length of 4 keeps the embedded zero byte, which a plain C
    // string would end at.
    const std::vector<Case> cases = {
        {"no frames", Canonical(Frames()), true},
        {"frames of every size", Canonical(frames), true},
        {"bytes 0x00 to 0xFF", withBytes(Str({std::string("\x00\x7F\x80\xFF", 4)})), true},
        {"two strings", withBytes(Str({"ab", "c"})), false},
        {"no string", withBytes(Str({})), false},
        {"bytes as INT32", withBytes(I32({1})), false},
        {"a frame with an extra member", Reply(List({I64({9}), List({List({I64({1}), Str({"a"}), I64({2})})})})),
         false},
    };
    ExpectAsTreeWay<Frames>(cases);
    // In a batch, one frame result in a form the direct reader leaves sends the whole vector to
    // the tree way.
    ExpectAsTreeWay<std::vector<Frames>>({
        {"two results", Canonical(std::vector<Frames>{frames, Frames()}), true},
        {"one in another form",
         Reply(List({Pack(Frames()), List({I64({9}), List({List({I64({1}), Str({"ab", "c"})})})})})), false},
    });
}

}  // namespace history_replies

}  // namespace

// Result records read from replies, and the errors of the messaging vocabulary.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <typeinfo>

#include "Nodes.h"
#include "communication/Exception.h"
#include "communication/ResultRecords.h"

using namespace Quandrel;
using namespace Quandrel::Communication;
using namespace nodes;
using RPC::Unpack;

namespace {

// Builds the counter node a reply carries: a two-element list of parallel identifier (32-bit) and
// value (64-bit) lists. Pair i is ids[i] with values[i], so both vectors need the same length.
RecursiveAttribute CounterNode(std::vector<int> ids, std::vector<long long> values) {
    return List({I32(std::move(ids)), I64(std::move(values))});
}

// Each snapshot record unpacks from a list with the timestamp first, as a one-element 64-bit list,
// and a counter node second. The latency and size records read one more element after that.
TEST(ResultRecords, ASnapshotReadsTimestampAndCounters) {
    Frame::Result r;
    // Two pairs give two counters, and the second is read back through Frame::IntervalDuration, so
    // the counter map is keyed by identifier.
    Unpack(List({I64({77}), CounterNode({100, 170}, {5, 1000000000})}), r);
    EXPECT_EQ(r.timestamp, 77);
    ASSERT_EQ(r.counters.size(), 2u);
    EXPECT_EQ(r.counters[Frame::IntervalDuration], 1000000000);

    Latency::Tracker::Result t;
    // The third element, a 64-bit list, is copied into buckets in order, zeros included.
    Unpack(List({I64({1}), CounterNode({250}, {3}), I64({4, 0, 9})}), t);
    EXPECT_EQ(t.counters[Latency::Tracker::BucketCount], 3);
    EXPECT_EQ(t.buckets, (std::vector<long long>{4, 0, 9}));

    SizeDistribution::SizeDistributionCounters s;
    // The size element is itself a pair of parallel lists turned into a map: {64, 1518} with {10,
    // 20} gives {64: 10, 1518: 20}.
    Unpack(List({I64({2}), CounterNode({180}, {6}), List({I32({64, 1518}), I64({10, 20})})}), s);
    EXPECT_EQ(s.counters[SizeDistribution::PacketCountAboveMaximum], 6);
    EXPECT_EQ(s.sizes, (std::map<int, long long>{{64, 10}, {1518, 20}}));

    Frame::FrameSizeModifierResult f;
    // Empty identifier and value lists yield an empty counter map without failing, and the size
    // map is still read.
    Unpack(List({I64({3}), CounterNode({}, {}), List({I32({128}), I64({1})})}), f);
    EXPECT_TRUE(f.counters.empty());
    EXPECT_EQ(f.sizes.at(128), 1);
}

// History records hold the timestamp, then a list of interval counter nodes, then a list of
// cumulative ones; the sizes 2 and 1 below tell the two lists apart.
TEST(ResultRecords, AHistoryCarriesTheIntervalListFirst) {
    Trigger::History empty;
    Unpack(List({I64({42}), List({}), List({})}), empty);
    EXPECT_EQ(empty.timestamp, 42);
    EXPECT_TRUE(empty.interval.empty());
    EXPECT_TRUE(empty.cumulative.empty());

    OutOfSequence::History h;
    Unpack(List({I64({9}), List({CounterNode({170}, {1}), CounterNode({170}, {2})}), List({CounterNode({170}, {3})})}),
           h);
    ASSERT_EQ(h.interval.size(), 2u);
    ASSERT_EQ(h.cumulative.size(), 1u);
    EXPECT_EQ(h.interval[1][OutOfSequence::OutOfSequenceCount], 2);
    EXPECT_EQ(h.cumulative[0][OutOfSequence::OutOfSequenceCount], 3);

    Latency::Tracker::ResultHistory t;
    // A latency history adds two bucket lists after the counter lists. An empty inner list becomes
    // an empty vector in its place, so positions stay aligned.
    Unpack(List({I64({1}), List({CounterNode({}, {})}), List({}), List({I64({1, 2})}), List({I64({}), I64({3})})}),
           t);
    EXPECT_EQ(t.interval.size(), 1u);
    EXPECT_EQ(t.intervalBuckets, (std::vector<std::vector<long long>>{{1, 2}}));
    EXPECT_EQ(t.cumulativeBuckets, (std::vector<std::vector<long long>>{{}, {3}}));

    HTTP::MultiClient::History m;
    Unpack(List({I64({5}), List({CounterNode({550, 700}, {2, 64})}), List({})}), m);
    ASSERT_EQ(m.interval.size(), 1u);
    EXPECT_EQ(*m.interval[0].find(HTTP::MultiClient::ConnectionTableSize), 64);
}

TEST(ResultRecords, ABatchedReplyIsAListOfRecordsInOrder) {
    std::vector<Stream::StreamResult> results;
    // A vector of records unpacks from a list of record lists, element i becoming results[i].
    Unpack(List({List({I64({1}), CounterNode({100}, {10})}), List({I64({2}), CounterNode({100}, {20})})}), results);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].timestamp, 1);
    EXPECT_EQ(results[1].counters[Stream::PacketCount], 20);
}

// None of the three failing Unpack calls may change the timestamp 5 or the Jitter counter 3; both
// are compared with this copy at the end.
TEST(ResultRecords, AMalformedReplyFailsAndLeavesTheRecordAsItWas) {
    Latency::Basic::Result r(5, Latency::Basic::CounterMap());
    r.counters[Latency::Basic::Jitter] = 3;
    const Latency::Basic::Result before = r;

    // A list holding only the timestamp has no counter node, and reading past its end raises
    // std::out_of_range.
    EXPECT_THROW(Unpack(List({I64({1})}), r), std::out_of_range);  // counters missing
    // A bare 64-bit list where a list is expected raises std::bad_cast.
    EXPECT_THROW(Unpack(I64({1}), r), std::bad_cast);
    std::vector<int> ids;
    for (int i = 0; i < 22; ++i) ids.push_back(100 + i);
    try {
        // Twenty-two distinct identifiers exceed the counter map's fixed capacity. The container's
        // own message is compared exactly.
        Unpack(List({I64({1}), CounterNode(ids, std::vector<long long>(22, 0))}), r);
        FAIL() << "accepted 22 counters";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "StaticVector::assign: given range exceeds capacity.");
    }
    EXPECT_EQ(r.timestamp, before.timestamp);
    EXPECT_TRUE(r.counters == before.counters);
}

// A result is built from its timestamp and then its counters, and a history from its timestamp,
// interval and cumulative vectors. A default result has timestamp 0 and no counters.
TEST(ResultRecords, ConstructorsTakeEveryMemberInOrder) {
    Frame::CounterMap counters;
    counters[Frame::ByteCount] = 64;
    const Frame::Result r(11, counters);
    EXPECT_EQ(r.timestamp, 11);
    EXPECT_TRUE(r.counters == counters);

    std::vector<Frame::CounterMap> interval(2), cumulative(1, counters);
    const Frame::History h(12, std::move(interval), std::move(cumulative));
    EXPECT_EQ(h.interval.size(), 2u);
    EXPECT_TRUE(h.cumulative.at(0) == counters);

    const Trigger::Result d;
    EXPECT_EQ(d.timestamp, 0);
    EXPECT_TRUE(d.counters.empty());
}

TEST(RuntimeStatus, DefaultsAreInactiveWithoutErrorStampedNow) {
    using Stream::RuntimeStatusId;
    // The time is taken before construction, so a status stamped at construction, in nanoseconds
    // since the epoch, is at least this value.
    const long long before = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    Stream::RuntimeStatusResult fresh;
    EXPECT_GE(fresh.timestamp, before);
    // A fresh status holds all three entries: TransmitStatus 1 and both error entries 0.
    EXPECT_EQ(fresh.status, (Stream::RuntimeStatusResult::StatusMap{
                                {RuntimeStatusId::TransmitStatus, 1},
                                {RuntimeStatusId::TransmitErrorStatus, 0},
                                {RuntimeStatusId::TransmitErrorSource, 0},
                            }));

    // The status map holds 32-bit values.
    Stream::RuntimeStatusResult r;
    EXPECT_THROW(Unpack(List({I64({123}), List({I32({1}), I64({2})})}), r), std::bad_cast);
}

TEST(RuntimeStatus, AReplyOnlyOverridesTheEntriesItCarries) {
    using Stream::RuntimeStatusId;
    Stream::RuntimeStatusResult r;
    // The pair (1, 2) overrides only TransmitStatus, and the other entries keep their defaults.
    Unpack(List({I64({123}), List({I32({1}), I32({2})})}), r);
    EXPECT_EQ(r.timestamp, 123);
    EXPECT_EQ(r.status.at(RuntimeStatusId::TransmitStatus), 2);
    EXPECT_EQ(r.status.at(RuntimeStatusId::TransmitErrorStatus), 0);
    EXPECT_EQ(r.status.at(RuntimeStatusId::TransmitErrorSource), 0);

    // The checks below show the stored codes: false is 1 for TransmitStatus, and the two
    // enumerators are 1 and 2.
    r.setActive(false);
    r.setError(Stream::TransmitErrorStatus::OutOfResources, Stream::TransmitErrorSource::SchedulingConflict);
    EXPECT_EQ(r.status.at(RuntimeStatusId::TransmitStatus), 1);
    EXPECT_EQ(r.status.at(RuntimeStatusId::TransmitErrorStatus), 1);
    EXPECT_EQ(r.status.at(RuntimeStatusId::TransmitErrorSource), 2);

    Stream::RuntimeStatusResult back;
    // A Pack then Unpack round trip restores the timestamp and the whole status map.
    Unpack(RPC::Pack(r), back);
    EXPECT_EQ(back.timestamp, 123);
    EXPECT_EQ(back.status, r.status);
}

TEST(CaptureRecords, FramesKeepTheirBytesAndOrder) {
    Capture::CaptureResult c;
    // Each frame is a list of its own timestamp and a string. The bytes are kept as they are, a
    // zero byte included, and an empty string gives an empty byte vector.
    Unpack(List({I64({100}), List({List({I64({1}), Str({std::string("\x00\xff", 2)})}), List({I64({2}), Str({""})})})}),
           c);
    EXPECT_EQ(c.timestamp, 100);
    ASSERT_EQ(c.frames.size(), 2u);
    EXPECT_EQ(c.frames[0].bytes, (std::vector<unsigned char>{0x00, 0xff}));
    EXPECT_EQ(c.frames[1].timestamp, 2);
    EXPECT_TRUE(c.frames[1].bytes.empty());

    Capture::StatusMap status;
    Unpack(List({I32({140, 120}), I64({1, 0})}), status);
    EXPECT_EQ(*status.find(Capture::State), 1);
}

// InvalidConfig keeps its argument as text in the message and lists its type names from most
// general to most specific. what() returns the last of them, and the object is also a
// Communication::Exception.
TEST(VocabularyErrors, InvalidConfigCarriesTheValueAndItsTypeNames) {
    try {
        throw InvalidConfig(-5);
    } catch (const RPC::Exception& e) {
        EXPECT_EQ(e.getMessage(), "-5");
        EXPECT_EQ(e.getTypeNames(), (std::vector<std::string>{"DomainError", "ConfigError", "InvalidConfig"}));
        EXPECT_STREQ(e.what(), "InvalidConfig");
        EXPECT_NE(dynamic_cast<const Communication::Exception*>(&e), nullptr);
    }
    const Communication::Exception base;
    EXPECT_TRUE(base.getMessage().empty());
    EXPECT_TRUE(base.getTypeNames().empty());
}

}  // namespace

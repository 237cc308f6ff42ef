// Reading keyed reply data: ordinary maps, fixed-capacity and growable
// counter maps, and lists of counter maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Nodes.h"
#include "communication/CounterMap.h"
#include "communication/CounterTypes.h"
#include "rpc/Map.h"
#include "rpc/RemoteId.h"

using namespace Quandrel;
using namespace Quandrel::Communication;
using namespace nodes;
using RPC::RemoteId;
using RPC::Unpack;

namespace {

// Fixed capacity of 16: the tests below show that reading a 17th identifier or value throws
// std::out_of_range and leaves the map as it was.
typedef StaticMap<Frame::CounterId, long long, 16> FrameMap;
// The growable counterpart with no capacity limit; a list of these is read with 40 entries further
// down.
typedef FastMap<Frame::CounterId, long long> FrameFastMap;

// Ids(n) gives 100, 110, 120 and so on, and Values(n) gives 1000, 1001 and so on. Paired by
// position, identifier 100 + 10*i holds 1000 + i. For example, in a map read from 16 of each,
// identifier 150 holds 1005, and the last identifier is 250.
std::vector<int> Ids(int n) {
    std::vector<int> ids;
    for (int i = 0; i < n; ++i) ids.push_back(100 + 10 * i);
    return ids;
}
std::vector<long long> Values(int n) {
    std::vector<long long> values;
    for (int i = 0; i < n; ++i) values.push_back(1000 + i);
    return values;
}

// Turns an outcome into text, so one comparison checks both that a call threw and which message it
// carried. Anything not derived from std::exception still propagates, and a call that returns
// normally yields "no error".
template <class Fn>
std::string ErrorText(Fn fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

// Reading into a std::map merges rather than clears. Tracing keys 128, 64, 128 with values 5, 6,
// 8: 128 gets 5, then 64 goes from 1 to 6, then 128 is overwritten with 8. 9000 is absent from the
// reply and keeps 7.
TEST(OrdinaryMap, ReadsEntriesInArrayOrderLaterDuplicateWinsAndKeepsOtherEntries) {
    std::map<int, long long> sizes{{64, 1}, {9000, 7}};
    Unpack(List({I32({128, 64, 128}), I64({5, 6, 8})}), sizes);
    EXPECT_EQ(sizes, (std::map<int, long long>{{64, 6}, {128, 8}, {9000, 7}}));
}

// The counts are compared before anything is inserted. Otherwise key 1 would have become 5 here
// instead of staying 1.
TEST(OrdinaryMap, UnequalArrayCountsAreRefusedAndLeaveTheTargetUntouched) {
    std::map<int, long long> sizes{{1, 1}};
    EXPECT_EQ(ErrorText([&] { Unpack(List({I32({1, 2, 3}), I64({5, 6})}), sizes); }),
              "Deserialization failed for std::map: number of keys != number of values.");
    EXPECT_EQ(sizes, (std::map<int, long long>{{1, 1}}));
}

TEST(OrdinaryMap, ReadsEveryReplyShapeThatCarriesOne) {
    // DHCPv4 options: option code -> text.
    std::map<long long, std::string> options;
    // The arrays carry 53 before 1, but std::map orders by key, so the comparison does not depend
    // on arrival order.
    Unpack(List({I64({53, 1}), Str({"ack", "mask"})}), options);
    EXPECT_EQ(options, (std::map<long long, std::string>{{1, "mask"}, {53, "ack"}}));

    // DHCPv6 statistics: a value and counters by name.
    std::tuple<long long, std::map<std::string, long long>> stats;
    // A reply member can itself be a list, read in turn into the nested map.
    Unpack(List({I64({42}), List({Str({"rx", "tx"}), I64({3, 4})})}), stats);
    EXPECT_EQ(std::get<0>(stats), 42);
    EXPECT_EQ(std::get<1>(stats), (std::map<std::string, long long>{{"rx", 3}, {"tx", 4}}));

    // Users per server-side object, ordered by identifier.
    std::map<RemoteId, std::vector<std::string>> users;
    // RemoteId keys are ordered, so -2 comes first. An empty STRING array reads as an empty vector
    // rather than being skipped.
    Unpack(List({I64({9, -2}), List({Str({"ann", "bob"}), Str({})})}), users);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users.begin()->first, RemoteId(-2));
    EXPECT_TRUE(users.begin()->second.empty());
    EXPECT_EQ(users.at(RemoteId(9)), (std::vector<std::string>{"ann", "bob"}));

    std::map<std::string, std::vector<std::string>> relayUsers;
    Unpack(List({Str({"dev"}), List({Str({"carol"})})}), relayUsers);
    EXPECT_EQ(relayUsers.at("dev"), std::vector<std::string>{"carol"});

    // A latency range: two INT64 members read into a pair.
    std::pair<long long, long long> range;
    // A pair is read from a two-element list, one member from each one-element INT64 array.
    Unpack(List({I64({10}), I64({20})}), range);
    EXPECT_EQ(range, std::make_pair(10LL, 20LL));
}

TEST(CounterMaps, EmptyArraysGiveEmptyMapsOfEveryKind) {
    // The same empty reply suits every map kind. For the fixed map, values is checked too, since
    // keys and values are stored side by side.
    const auto empty = List({I32({}), I64({})});
    std::map<int, long long> ordinary;
    FrameMap fixed;
    FrameFastMap growable;
    Unpack(empty, ordinary);
    Unpack(empty, fixed);
    Unpack(empty, growable);
    EXPECT_TRUE(ordinary.empty());
    EXPECT_TRUE(fixed.empty());
    EXPECT_EQ(fixed.values.size(), 0u);
    EXPECT_TRUE(growable.empty());
}

TEST(CounterMaps, KeepArrivalOrderAndPairByPosition) {
    FrameMap m;
    // Unlike std::map, counter maps keep identifiers in arrival order (160 stays first) and pair
    // each with the value at the same position. find returns a pointer to the stored value, or
    // nullptr when the identifier is absent.
    Unpack(List({I32({160, 100, 175}), I64({1518, 7, -1})}), m);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m.keys[0], Frame::FramesizeMaximum);
    EXPECT_EQ(m.keys[2], static_cast<Frame::CounterId>(175));  // unlisted ids are kept as sent
    ASSERT_NE(m.find(Frame::PacketCount), nullptr);
    EXPECT_EQ(*m.find(Frame::PacketCount), 7);
    EXPECT_EQ(m.find(Frame::ByteCount), nullptr);

    FrameFastMap f;
    Unpack(List({I32({160, 100}), I64({1518, 7})}), f);
    EXPECT_EQ(f.keys, (std::vector<Frame::CounterId>{Frame::FramesizeMaximum, Frame::PacketCount}));
    ASSERT_NE(f.find(Frame::PacketCount), nullptr);
    EXPECT_EQ(*f.find(Frame::PacketCount), 7);
    EXPECT_EQ(f.find(Frame::Timestamp), nullptr);
}

// Exactly 16 entries fit; every case below goes over by one on at least one side.
TEST(CounterMaps, AFixedMapTakesUpToItsCapacityAndRefusesMore) {
    FrameMap full;
    Unpack(List({I32(Ids(16)), I64(Values(16))}), full);
    EXPECT_EQ(full.size(), 16u);

    struct Case {
        const char* name;
        int ids, values;
    };
    // The last case has unequal counts (17 against 16), yet reports the capacity message, not the
    // count mismatch. So capacity is checked first.
    const Case cases[] = {{"17 identifiers", 17, 17}, {"17 values", 16, 17}, {"17 identifiers only", 17, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a copy of the full map, so any partial write would make the
        // equality check fail.
        FrameMap m = full;
        EXPECT_EQ(ErrorText([&] { Unpack(List({I32(Ids(c.ids)), I64(Values(c.values))}), m); }),
                  "StaticVector::assign: given range exceeds capacity.");
        EXPECT_TRUE(m == full);
    }
    // The capacity refusal is a std::out_of_range, which is what callers can catch by type.
    try {
        FrameMap m;
        Unpack(List({I32(Ids(17)), I64(Values(17))}), m);
        FAIL() << "accepted";
    } catch (const std::out_of_range&) {
    }
}

// Identifier and value arrays of different lengths would pair an identifier
// with a value that does not exist; such a reply is refused whole.
TEST(CounterMaps, ArraysOfDifferentLengthAreRefusedWithoutTouchingTheTarget) {
    // One more identifier than values; every reader below must refuse this reply with the same
    // counter-map text.
    const auto reply = List({I32(Ids(8)), I64(Values(7))});
    const std::string text = "Deserialization failed for counter map: number of keys != number of values.";

    FrameMap fixed;
    // A pre-existing entry must survive the failed read, with keys and values both still of size
    // one.
    fixed[Frame::Timestamp] = 5;
    EXPECT_EQ(ErrorText([&] { Unpack(reply, fixed); }), text);
    EXPECT_EQ(fixed.size(), 1u);
    EXPECT_EQ(fixed.values.size(), 1u);

    FrameFastMap growable;
    EXPECT_EQ(ErrorText([&] { Unpack(reply, growable); }), text);
    EXPECT_TRUE(growable.empty());

    // A bare tuple or pair of two arrays is held to the same equal-length rule and gives the same
    // text, shown here with zero identifiers against one value.
    std::tuple<StaticVector<Frame::CounterId, 16>, StaticVector<long long, 16>> arrays;
    EXPECT_EQ(ErrorText([&] { Unpack(reply, arrays); }), text);
    std::pair<StaticVector<Frame::CounterId, 16>, StaticVector<long long, 16>> pair;
    EXPECT_EQ(ErrorText([&] { Unpack(List({I32({}), I64({1})}), pair); }), text);

    std::vector<FrameMap> history;
    // The first child is valid and the second is not; the refusal of one child fails the whole
    // list read.
    EXPECT_EQ(ErrorText([&] { Unpack(List({List({I32({100}), I64({1})}), reply}), history); }), text);
}

TEST(CounterMaps, MalformedNodesFailAsTheReadingRulesSay) {
    FrameMap m;
    // A list missing its second array, or an empty list, gives out_of_range. A node that is not a
    // list, or arrays of the wrong element type, give bad_cast.
    EXPECT_THROW(Unpack(List({I32({100})}), m), std::out_of_range);
    EXPECT_THROW(Unpack(List({}), m), std::out_of_range);
    EXPECT_THROW(Unpack(I32({100}), m), std::bad_cast);
    EXPECT_THROW(Unpack(List({I64({100}), I64({1})}), m), std::bad_cast);  // ids must be INT32
    EXPECT_THROW(Unpack(List({I32({100}), I32({1})}), m), std::bad_cast);  // values must be INT64
    // Moving out of an attribute leaves the source empty, and reading an empty one throws with its
    // own message.
    RecursiveAttribute moved = List({});
    RecursiveAttribute taken(std::move(moved));
    EXPECT_EQ(ErrorText([&] { Unpack(moved, m); }), "Tried to read from empty RecursiveAttribute.");
    std::map<int, long long> ordinary;
    EXPECT_THROW(Unpack(List({I32({100})}), ordinary), std::out_of_range);

    // Elements after the two arrays are ignored.
    Unpack(List({I32({100}), I64({9}), Str({"extra"})}), m);
    EXPECT_EQ(m[Frame::PacketCount], 9);
}

TEST(CounterMaps, AListOfMapsReadsEachChildIntoAFreshMapInOrder) {
    std::vector<FrameMap> maps;
    // Every child fills its own new map, in list order, so an empty child yields an empty map at
    // its position rather than being dropped.
    Unpack(List({List({I32({100, 110}), I64({1, 2})}), List({I32({}), I64({})}), List({I32({120}), I64({3})})}),
           maps);
    ASSERT_EQ(maps.size(), 3u);
    EXPECT_EQ(maps[0].size(), 2u);
    EXPECT_TRUE(maps[1].empty());
    EXPECT_EQ(maps[2][Frame::Timestamp], 3);

    std::vector<FrameFastMap> fast;
    Unpack(List({List({I32(Ids(40)), I64(Values(40))})}), fast);  // no capacity limit
    ASSERT_EQ(fast.size(), 1u);
    EXPECT_EQ(fast[0].size(), 40u);
}

// operator[] looks up the identifier and, when it is absent, appends it with a zero value. That is
// why += 1 on a new identifier stores 1, and why keys sit in order of first use.
TEST(StaticMapIndex, FindsOrAppendsAndAFullMapRefusesNewIdentifiers) {
    FrameMap m;
    m[Frame::ByteCount] = 10;
    m[Frame::PacketCount] += 1;
    EXPECT_EQ(m.keys[0], Frame::ByteCount);
    EXPECT_EQ(m.keys[1], Frame::PacketCount);
    EXPECT_EQ(m.values[1], 1);

    FrameMap full;
    Unpack(List({I32(Ids(16)), I64(Values(16))}), full);
    const FrameMap before = full;
    // Identifier 150 is already present at position 5 with 1005, so indexing it changes nothing
    // even on a full map.
    EXPECT_EQ(full[static_cast<Frame::CounterId>(150)], 1005);  // present: stored value, no change
    EXPECT_TRUE(full == before);
    // A new identifier on a full map throws before appending, and the map stays equal to its copy.
    EXPECT_EQ(ErrorText([&] { full[static_cast<Frame::CounterId>(5)]; }), "StaticVector Capacity exceeded.");
    EXPECT_TRUE(full == before);
}

// A sorted map holds what the ordered map would: read by its rule (adding
// to what it held, the later of equal ids winning, unequal arrays refused
// with its text and nothing changed), indexed in place, `at` refusing an
// absent id.
TEST(SortedMap, HoldsWhatTheOrderedMapHolds) {
    // SortedMap keeps keys in ascending order while merging like std::map. Tracing the third read:
    // 10000 and 1 are added to the existing 64 and 9000, giving keys 1, 64, 9000, 10000.
    typedef SortedMap<Frame::CounterId, long long> Sorted;
    const std::vector<std::pair<RecursiveAttribute, std::map<int, long long>>> reads = {
        {List({I32({}), I64({})}), {{64, 1}, {9000, 7}}},
        {List({I32({128, 64, 128}), I64({5, 6, 8})}), {{64, 6}, {128, 8}, {9000, 7}}},
        {List({I32({10000, 1}), I64({2, 3})}), {{1, 3}, {64, 1}, {9000, 7}, {10000, 2}}},
    };
    for (const auto& read : reads) {
        SCOPED_TRACE(Show(read.first));
        Sorted sorted;
        sorted[static_cast<Frame::CounterId>(9000)] = 7;
        sorted[static_cast<Frame::CounterId>(64)] = 1;
        Unpack(read.first, sorted);
        std::map<int, long long> held;
        // Copying into a std::map lets one comparison check contents regardless of layout, while
        // the next lines check the order and the matching lengths.
        for (std::size_t i = 0; i < sorted.size(); ++i) held[static_cast<int>(sorted.keys[i])] = sorted.values[i];
        EXPECT_EQ(held, read.second);
        EXPECT_TRUE(std::is_sorted(sorted.keys.begin(), sorted.keys.end()));
        EXPECT_EQ(sorted.keys.size(), sorted.values.size());
    }

    Sorted one;
    one[Frame::PacketCount] = 1;
    const Sorted before = one;
    // A sorted map reports the std::map text, not the counter-map one, and stays equal to its
    // earlier copy.
    EXPECT_EQ(ErrorText([&] { Unpack(List({I32({1, 2, 3}), I64({5, 6})}), one); }),
              "Deserialization failed for std::map: number of keys != number of values.");
    EXPECT_TRUE(one == before);
    EXPECT_EQ(one.at(Frame::PacketCount), 1);
    EXPECT_THROW(one.at(Frame::ByteCount), std::out_of_range);
}

// assign replaces all contents rather than appending, so after assigning {9}, index 1 is out of
// range.
TEST(StaticVector, AssignReplacesAndPushBackStopsAtCapacity) {
    StaticVector<int, 3> v;
    const int three[] = {1, 2, 3};
    v.assign(three, three + 3);
    const int one[] = {9};
    v.assign(one, one + 1);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v.at(0), 9);
    EXPECT_THROW(v.at(1), std::out_of_range);
    v.push_back(8);
    v.push_back(7);
    // A push beyond capacity and an oversized assign both throw, and both leave the contents
    // unchanged, as the final check on {9, 8, 7} shows.
    EXPECT_EQ(ErrorText([&] { v.push_back(6); }), "StaticVector Capacity exceeded.");
    const int four[] = {1, 2, 3, 4};
    EXPECT_EQ(ErrorText([&] { v.assign(four, four + 4); }), "StaticVector::assign: given range exceeds capacity.");
    EXPECT_EQ((std::vector<int>(v.begin(), v.end())), (std::vector<int>{9, 8, 7}));
}

TEST(CounterMaps, PackToTheShapeTheyAreReadFrom) {
    FrameMap m;
    m[Frame::PacketCount] = 3;
    m[Frame::ByteCount] = 192;
    // Packing writes INT32 identifiers then INT64 values in stored order, the same shape Unpack
    // reads, so packing and then reading gives an equal map.
    EXPECT_EQ(Show(RPC::Pack(m)), "LIST[INT32[100,110],INT64[3,192]]");
    FrameMap back;
    Unpack(RPC::Pack(m), back);
    EXPECT_TRUE(back == m);

    std::map<std::string, long long> ordinary{{"b", 2}, {"a", 1}};
    // std::map packs in key order, so "a" precedes "b" whichever order the entries were written
    // in.
    EXPECT_EQ(Show(RPC::Pack(ordinary)), "LIST[STRING[\"a\",\"b\"],INT64[1,2]]");
}

}  // namespace

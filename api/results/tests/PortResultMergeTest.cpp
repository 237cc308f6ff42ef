// The two rules of the port results that need no server: the combined
// ("all") receive counters merged from a unicast and a broadcast map, with
// their warnings, and the ordered insert of history samples, with its
// warnings. Warnings are read from a capturing log sink.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "api/core/PrivateExceptions.h"
#include "api/results/LoadweaverPortResultRxData.h"
#include "api/results/detail/OrderedInsert.h"
#include "api/results/detail/RxCounterMerge.h"
#include "communication/PortResultRecords.h"
#include "rpc/tests/LogCapture.h"

namespace {
namespace port_result_merge {

using Map = Quandrel::Communication::Port::CounterMap;
using Id = Quandrel::Communication::Trigger::CounterId;
using Quandrel::Logging::WARNING;
namespace Text = API::Detail::RxMergeText;

// Counters pushes each pair onto the parallel keys and values vectors in the given order, with no
// sorting and no removal of duplicates, so the merge sees the entries exactly as a row lists them.
Map Counters(std::vector<std::pair<int, long long>> entries) {
    Map m;
    for (const auto& e : entries) {
        m.keys.push_back(static_cast<Id>(e.first));
        m.values.push_back(e.second);
    }
    return m;
}

// Entries reads the map back as pairs in stored order, so a comparison with an expected list also
// checks the order of the merged keys, e.g. 100, 110, 120 before 170.
std::vector<std::pair<int, long long>> Entries(const Map& m) {
    std::vector<std::pair<int, long long>> out;
    for (std::size_t i = 0; i < m.size(); ++i) out.emplace_back(static_cast<int>(m.keys[i]), m.values[i]);
    return out;
}

// Only WARNING records are kept, in the order the sink captured them, so a row's expected warnings
// are checked for both text and sequence.
std::vector<std::string> Warnings(LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& r : log.records())
        if (r.first == WARNING) out.push_back(r.second);
    return out;
}

// The interval source of a merge: counts its calls, answers `value`.
struct Interval {
    // 777 reaches the merged map only when neither input carries counter 170; the row "interval in
    // neither map" expects exactly {170, 777}.
    long long value = 777;
    // The table expects 1 for the row where neither map has the interval and 0 for every other
    // row, so the source is consulted only as a last resort.
    int calls = 0;
    long long operator()() {
        ++calls;
        return value;
    }
};

// Complete maps, so that only the counters a case names can warn.
const std::vector<std::pair<int, long long>> kQuiet = {{120, 1000}, {170, 500}};

// One table row: the two input maps, the whole merged map in its expected order, the expected
// warning texts in order, and the expected number of interval-source calls.
struct MergeCase {
    const char* name;
    std::vector<std::pair<int, long long>> unicast, broadcast;
    std::vector<std::pair<int, long long>> expected;  // the merged map, whole
    std::vector<std::string> warnings;
    int intervalCalls;
};

// With puts the extra entries first and appends base after them. For example, With({{100, 10}})
// gives {{100, 10}, {120, 1000}, {170, 500}}. Both sides of a row then share the same timestamp
// and interval, so neither counter can warn unless the row overrides it.
std::vector<std::pair<int, long long>> With(std::vector<std::pair<int, long long>> extra,
                                            const std::vector<std::pair<int, long long>>& base = kQuiet) {
    extra.insert(extra.end(), base.begin(), base.end());
    return extra;
}

// The rows trace each rule: packets and bytes add (640 + 128 = 768); counter 130 keeps the smaller
// value and 140 the larger (5 vs 3 gives 3, 9 vs 11 gives 11), compared as signed (-5 vs 3). A
// counter on one side only is copied. A missing 100, 110 or 120 becomes 0 with kOldServer. A
// timestamp on one side takes that value with kOldServerTimestamp. Unequal or both-zero timestamps
// and intervals keep the unicast value and warn. Sums wrap, so LLONG_MAX + 1 gives LLONG_MIN.
TEST(RxCounterMerge, Table) {
    const std::vector<MergeCase> cases = {
        {"sums", With({{100, 10}, {110, 640}}), With({{100, 2}, {110, 128}}),
         {{100, 12}, {110, 768}, {120, 1000}, {170, 500}}, {}, 0},
        {"first is the smaller, last the larger",
         With({{100, 1}, {110, 1}, {130, 5}, {140, 9}}), With({{100, 1}, {110, 1}, {130, 3}, {140, 11}}),
         {{100, 2}, {110, 2}, {120, 1000}, {130, 3}, {140, 11}, {170, 500}}, {}, 0},
        {"sizes, one side only", With({{100, 1}, {110, 1}, {160, 1514}}), With({{100, 1}, {110, 1}, {150, 64}}),
         {{100, 2}, {110, 2}, {120, 1000}, {150, 64}, {160, 1514}, {170, 500}}, {}, 0},
        {"signed comparison", With({{100, 1}, {110, 1}, {150, -5}, {160, -5}}),
         With({{100, 1}, {110, 1}, {150, 3}, {160, 3}}),
         {{100, 2}, {110, 2}, {120, 1000}, {150, -5}, {160, 3}, {170, 500}}, {}, 0},
        {"no packets, bytes or timestamp anywhere: A three times", {{170, 500}}, {{170, 500}},
         {{100, 0}, {110, 0}, {120, 0}, {170, 500}}, {Text::kOldServer, Text::kOldServer, Text::kOldServer}, 0},
        {"timestamp only broadcast: B", {{100, 1}, {110, 1}, {170, 5}}, {{100, 1}, {110, 1}, {120, 1200}, {170, 5}},
         {{100, 2}, {110, 2}, {120, 1200}, {170, 5}}, {Text::kOldServerTimestamp}, 0},
        {"timestamp 0 on both: B, 0", {{100, 1}, {110, 1}, {120, 0}, {170, 5}},
         {{100, 1}, {110, 1}, {120, 0}, {170, 5}}, {{100, 2}, {110, 2}, {120, 0}, {170, 5}},
         {Text::kOldServerTimestamp}, 0},
        {"timestamps differ: C, the unicast one", {{100, 1}, {110, 1}, {120, 1000}, {170, 5}},
         {{100, 1}, {110, 1}, {120, 1200}, {170, 5}}, {{100, 2}, {110, 2}, {120, 1000}, {170, 5}},
         {Text::kTimestampMismatch}, 0},
        {"intervals differ: D, the unicast one", {{100, 1}, {110, 1}, {120, 9}, {170, 5}},
         {{100, 1}, {110, 1}, {120, 9}, {170, 7}}, {{100, 2}, {110, 2}, {120, 9}, {170, 5}},
         {Text::kIntervalMismatch}, 0},
        {"intervals both 0: D, 0", {{100, 1}, {110, 1}, {120, 9}, {170, 0}},
         {{100, 1}, {110, 1}, {120, 9}, {170, 0}}, {{100, 2}, {110, 2}, {120, 9}, {170, 0}},
         {Text::kIntervalMismatch}, 0},
        {"interval only broadcast", {{100, 1}, {110, 1}, {120, 9}}, {{100, 1}, {110, 1}, {120, 9}, {170, 7}},
         {{100, 2}, {110, 2}, {120, 9}, {170, 7}}, {}, 0},
        {"interval unicast, broadcast 0", {{100, 1}, {110, 1}, {120, 9}, {170, 5}},
         {{100, 1}, {110, 1}, {120, 9}, {170, 0}}, {{100, 2}, {110, 2}, {120, 9}, {170, 5}}, {}, 0},
        {"interval in neither map: asked once", {{100, 1}, {110, 1}, {120, 9}}, {{100, 1}, {110, 1}, {120, 9}},
         {{100, 2}, {110, 2}, {120, 9}, {170, 777}}, {}, 1},
        {"warnings in counter order: B, A for bytes, A for packets", {{120, 5}, {170, 5}}, {{170, 5}},
         {{100, 0}, {110, 0}, {120, 5}, {170, 5}},
         {Text::kOldServerTimestamp, Text::kOldServer, Text::kOldServer}, 0},
        {"wrapping sums at the 64-bit limits", With({{100, LLONG_MAX}, {110, LLONG_MIN}}),
         With({{100, 1}, {110, -1}}), {{100, LLONG_MIN}, {110, LLONG_MAX}, {120, 1000}, {170, 500}}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture per row keeps each row's warnings apart from those of earlier rows.
        LogCapture log(WARNING);
        // A fresh Interval per row, so calls counts only this row's merge.
        Interval interval;
        // std::ref makes the merge call this very Interval, not a copy, so interval.calls reflects
        // the calls made inside MergeRxCounters.
        const Map merged = API::Detail::MergeRxCounters(Counters(c.unicast), Counters(c.broadcast), std::ref(interval));
        EXPECT_EQ(Entries(merged), c.expected);
        EXPECT_EQ(Warnings(log), c.warnings);
        EXPECT_EQ(interval.calls, c.intervalCalls);
    }
}

// Neither map has counter 170, so the merge has to call the source. Its exception leaves
// MergeRxCounters as the same std::runtime_error and no merged map is returned.
TEST(RxCounterMerge, AFailingIntervalSourceLeavesTheMergeWithItsError) {
    auto failing = []() -> long long { throw std::runtime_error("no interval"); };
    EXPECT_THROW(API::Detail::MergeRxCounters(Counters({{100, 1}}), Counters({{100, 1}}), failing),
                 std::runtime_error);
}

// Both maps are empty, which in the table gives three kOldServer warnings, yet a capture at ERROR
// level records nothing at all.
TEST(RxCounterMerge, WarningsAreNotBuiltBelowTheThreshold) {
    LogCapture log(Quandrel::Logging::ERROR);
    Interval interval;
    API::Detail::MergeRxCounters(Counters({}), Counters({}), std::ref(interval));
    EXPECT_TRUE(log.records().empty());
}

// Ints are cast to CounterType even outside the enum's values: 0, 1 and 2 have names and every
// other tested value, including INT_MIN and INT_MAX, converts to "UNKNOWN".
TEST(ConvertCounterType, NamesTheThreeKindsAndEveryOtherValueUnknown) {
    using Set = API::LoadweaverPortResultRxData;
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "RxBroadcast"}, {1, "RxUnicast"}, {2, "RxAll"}, {3, "UNKNOWN"},
        {-1, "UNKNOWN"},    {7, "UNKNOWN"},   {INT_MIN, "UNKNOWN"}, {INT_MAX, "UNKNOWN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(API::ConvertCounterType(static_cast<Set::CounterType>(c.first)), c.second) << c.first;
}

// ---- Ordered insert ----

struct Sample {
    long long timestamp;
    // False makes TimestampGet throw CounterUnavailable, as a real sample does when the timestamp
    // counter is missing.
    bool hasTimestamp = true;
    int generation = 0;  // which incoming sample it holds the counters of
    long long TimestampGet() const {
        if (!hasTimestamp) throw API::PrivateExceptions::CounterUnavailable(Id::Timestamp);
        return timestamp;
    }
    // Only generation is copied, so a stored sample updated in place keeps its own timestamp and
    // address but shows which incoming sample was merged into it.
    void UpdateCounters(const Sample& other) { generation = other.generation; }
};

// The list element Place works on: it owns the sample through a shared_ptr and exposes the raw
// pointer through Get.
struct Holder {
    std::shared_ptr<Sample> sample;
    Sample* Get() const { return sample.get(); }
};

// adopted counts how often Place called the adopt callback, which happens only for a sample that
// is stored as a new list entry. generation numbers the Receive calls from 1.
struct History {
    std::vector<Holder> list;
    int adopted = 0;
    int generation = 0;
    // The sample gets the next generation number before Place sees it, so the first Receive gives
    // generation 1 and the fourth gives 4.
    void Receive(long long timestamp, bool hasTimestamp = true) {
        auto sample = std::make_unique<Sample>(Sample{timestamp, hasTimestamp, ++generation});
        // The callback turns the unique_ptr into the Holder that Place stores. A sample merged
        // into an existing entry or dropped never reaches it.
        API::Detail::OrderedInsert::Place(list, std::move(sample), [this](std::unique_ptr<Sample> s) {
            ++adopted;
            return Holder{std::shared_ptr<Sample>(std::move(s))};
        });
    }
    std::vector<long long> Keys() const {
        std::vector<long long> out;
        for (const auto& h : list) out.push_back(h.Get()->timestamp);
        return out;
    }
};

// E is the expected warning for an incoming stamp older than a stored one, naming the next newer
// stored stamp: 25 against 10, 20, 30 gives E(25, 30).
std::string E(long long incoming, long long stored) {
    return "LoadweaverPort History: Cannot insert received snapshot @ " + std::to_string(incoming) +
           "[ns] before stored snapshot @ " + std::to_string(stored) + "[ns]";
}
// F is the expected warning when the incoming stamp is older than the first stored one, e.g. F(5,
// 10).
std::string F(long long incoming, long long stored) {
    return "LoadweaverPort History: Cannot insert received snapshot @ " + std::to_string(incoming) +
           "[ns] before first stored snapshot @ " + std::to_string(stored) + "[ns]";
}

// Trace from 10, 20, 30 (generations 1 to 3): 30 updates the last entry (generation 4) and 20 the
// middle one (5). 40 is appended (6). 25 is dropped with E(25, 30) and 5 is dropped with F(5, 10).
TEST(OrderedInsert, KeepsTheListInTimeOrderUpdatingEqualAndDroppingOlder) {
    LogCapture log(WARNING);
    History h;
    for (long long t : {10, 20, 30}) h.Receive(t);
    ASSERT_EQ(h.Keys(), (std::vector<long long>{10, 20, 30}));
    Sample* newest = h.list[2].Get();
    Sample* middle = h.list[1].Get();

    struct Step {
        long long incoming;
        std::vector<long long> keys;
        std::vector<std::string> warnings;
    };
    const std::vector<Step> steps = {
        {30, {10, 20, 30}, {}},          // the newest updated in place
        {20, {10, 20, 30}, {}},          // the middle one too
        {40, {10, 20, 30, 40}, {}},      // newer than all: appended
        {25, {10, 20, 30, 40}, {E(25, 30)}},
        {5, {10, 20, 30, 40}, {F(5, 10)}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.incoming);
        // Records from earlier steps stay in the capture, so only those added after this count
        // belong to this step.
        const std::size_t before = log.records().size();
        h.Receive(step.incoming);
        EXPECT_EQ(h.Keys(), step.keys);
        const auto records = log.records();
        std::vector<std::string> fresh;
        for (std::size_t i = before; i < records.size(); ++i) fresh.push_back(records[i].second);
        EXPECT_EQ(fresh, step.warnings);
    }
    EXPECT_EQ(h.list[2].Get(), newest);
    EXPECT_EQ(newest->generation, 4);
    EXPECT_EQ(h.list[1].Get(), middle);
    EXPECT_EQ(middle->generation, 5);
    // Four adoptions: the three initial stamps plus 40. The two updates and two drops never call
    // the adopt callback.
    EXPECT_EQ(h.adopted, 4);  // 10, 20, 30, 40: the dropped and merged ones never were
}

// After 100 stamps (10 to 1000, generations 1 to 100), arrivals are numbered stored + 1 onward.
// 1000 (+3) and 10 (+8) match stored stamps and update them, even at the list's start. 1010 (+5)
// and 1020 (+10) are newer than all and are appended. Each other arrival is dropped with a warning
// against the next newer stamp.
TEST(OrderedInsert, AnOutOfOrderReplyAgainstALongListWarnsInArrivalOrder) {
    LogCapture log(WARNING);
    History h;
    std::vector<long long> keys;
    for (long long t = 10; t <= 1000; t += 10) {
        h.Receive(t);
        keys.push_back(t);
    }
    // Equals 100 here: one generation per stored stamp.
    const int stored = h.generation;
    // Each arrival against the list as it stands after the ones before it.
    for (long long t : {5, 15, 1000, 555, 1010, 995, 1005, 10, 1, 1020, 1015}) h.Receive(t);
    keys.insert(keys.end(), {1010, 1020});
    EXPECT_EQ(h.Keys(), keys);
    EXPECT_EQ(Warnings(log), (std::vector<std::string>{F(5, 10), E(15, 20), E(555, 560), E(995, 1000),
                                                       E(1005, 1010), F(1, 10), E(1015, 1020)}));
    EXPECT_EQ(h.list[99].Get()->generation, stored + 3);  // 1000, updated in place
    EXPECT_EQ(h.list[0].Get()->generation, stored + 8);   // 10
    EXPECT_EQ(h.adopted, stored + 2);
}

// The first 7 goes into an empty list and is appended. The second equals it and updates it in
// place, so one entry with generation 2 remains.
TEST(OrderedInsert, TwoEqualStampsInOneReplyAppendThenUpdate) {
    History h;
    h.Receive(7);
    h.Receive(7);
    ASSERT_EQ(h.Keys(), (std::vector<long long>{7}));
    EXPECT_EQ(h.list[0].Get()->generation, 2);
}

// The incoming stamp is read before anything is stored: the throw leaves a one-entry list at {10}
// and an empty list empty.
TEST(OrderedInsert, ASampleWithoutTimestampStopsTheMergeAndIsNotStored) {
    History h;
    h.Receive(10);
    EXPECT_THROW(h.Receive(0, false), API::PrivateExceptions::CounterUnavailable);
    EXPECT_EQ(h.Keys(), (std::vector<long long>{10}));
    History empty;
    EXPECT_THROW(empty.Receive(0, false), API::PrivateExceptions::CounterUnavailable);
    EXPECT_TRUE(empty.list.empty());
}

}  // namespace port_result_merge
}  // namespace

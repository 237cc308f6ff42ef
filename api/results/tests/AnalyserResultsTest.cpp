// The results of the basic trigger, the basic latency analyser and the
// size-distribution trigger against the in-process traffic server: typed
// tests generated from each class's counter table (getter, attribute and
// error of every counter, the 32-bit frame sizes), the derived valid
// packets, the trigger snapshot's sample and interval, and the merge of the
// two histories as a table of cases run through AcceptResult.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/core/DataSize.h"
#include "api/core/Duration.h"
#include "api/core/PrivateExceptions.h"
#include "api/results/LatencyBasicResultHistory.h"
#include "api/results/LatencyBasicResultSnapshot.h"
#include "api/results/TriggerBasicResultHistory.h"
#include "api/results/TriggerBasicResultSnapshot.h"
#include "api/results/TriggerSizeDistributionResultSnapshot.h"
#include "api/results/detail/FlowCounterTable.h"
#include "api/results/detail/LatencyBasicCounterTable.h"
#include "api/results/detail/SizeDistributionCounterTable.h"
#include "AnalyserResultWorld.h"
#include "CounterTableTest.h"

namespace {
namespace analyser_results {

using namespace AnalyserResultWorld;
using CounterTableTest::Call;
using API::Detail::WhenAbsent;
using Names = std::vector<std::string>;
using Unavailable = API::PrivateExceptions::CounterUnavailable;
using LMap = C::Latency::Basic::CounterMap;
using TMap = C::Trigger::CounterMap;

// The interval the trigger tests expect from the server's interval reply when the served maps
// carry none.
constexpr long long kSecond = 1000000000;

// ---- The classes under test ------------------------------------------------

struct LatencySnapshotSubject {
    using Object = API::LatencyBasicResultSnapshot;
    using Map = LMap;
    using Table = API::Detail::LatencyBasicCounterTable<WhenAbsent::Raise>;
    // Replaces any earlier entry for this analyser with the map at time stamp 5; the object sees
    // it only after Fresh refreshes.
    static void Serve(World& w, const Map& m) { w.edit([&](Model& s) { s.latencyCounters[w.latencyId()] = {5, m}; }); }
    static Object* Fresh(World& w) {
        Object* o = w.latency->ResultGet();
        o->Refresh();
        return o;
    }
};

// Serves the map as the single cumulative sample of a history whose interval list is empty, the
// record being (time stamp, interval list, cumulative list).
struct LatencySampleSubject {
    using Object = API::LatencyBasicResultData;
    using Map = LMap;
    using Table = API::Detail::LatencyBasicCounterTable<WhenAbsent::Interval>;
    static void Serve(World& w, const Map& m) {
        w.edit([&](Model& s) { s.latencyHistory[w.latencyId()] = C::Latency::Basic::History(5, {}, {m}); });
    }
    static Object* Fresh(World& w) {
        API::LatencyBasicResultHistory* h = w.latency->ResultHistoryGet();
        // Without the clear, the refresh would merge the new map into samples kept from an earlier
        // Serve, and index 0 could hold an older map.
        h->Clear();
        h->Refresh();
        return h->CumulativeGetByIndex(0);
    }
};

// The trigger's samples take the interval at construction: a map without
// it reads the history's interval as the samples of the latency history do
// at read, so the same table row holds.
struct TriggerSnapshotSubject {
    using Object = API::TriggerBasicResultSnapshot;
    using Map = TMap;
    using Table = API::Detail::FlowCounterTable<C::Trigger::CounterId, WhenAbsent::Interval>;
    static void Serve(World& w, const Map& m) { w.edit([&](Model& s) { s.triggerCounters[w.triggerId()] = {5, m}; }); }
    static Object* Fresh(World& w) {
        Object* o = w.trigger->ResultGet();
        o->Refresh();
        return o;
    }
};

struct TriggerSampleSubject {
    using Object = API::TriggerBasicResultData;
    using Map = TMap;
    using Table = API::Detail::FlowCounterTable<C::Trigger::CounterId, WhenAbsent::Interval>;
    static void Serve(World& w, const Map& m) {
        w.edit([&](Model& s) { s.triggerHistory[w.triggerId()] = C::Trigger::History(5, {}, {m}); });
    }
    static Object* Fresh(World& w) {
        API::TriggerBasicResultHistory* h = w.trigger->ResultHistoryGet();
        h->Clear();
        h->Refresh();
        return h->CumulativeGetByIndex(0);
    }
};

// Sets the record's fields one by one; operator[] creates the record first if the identifier has
// none yet.
struct SizesSnapshotSubject {
    using Object = API::TriggerSizeDistributionResultSnapshot;
    using Map = C::SizeDistribution::CounterMap;
    using Table = API::Detail::SizeDistributionCounterTable;
    static void Serve(World& w, const Map& m) {
        w.edit([&](Model& s) {
            auto& record = s.sizes[w.sizesId()];
            record.timestamp = 5;
            record.counters = m;
        });
    }
    static Object* Fresh(World& w) {
        Object* o = w.sizes->ResultGet();
        o->Refresh();
        return o;
    }
};

// The getters of the latency and size-distribution counters; the trigger's
// are those of every flow area (CounterTableTest.h).
template <class Object>
long long Call(const Object& o, C::Latency::Basic::CounterId id) {
    using Id = C::Latency::Basic::CounterId;
    // The counters shared with the traffic areas are read by TrafficCall; an empty optional falls
    // through to the getters of this analyser.
    if (const std::optional<long long> value = CounterTableTest::TrafficCall(o, id)) return *value;
    switch (id) {
        case Id::MinimumLatency: return o.LatencyMinimumGet();
        case Id::AverageLatency: return o.LatencyAverageGet();
        case Id::MaximumLatency: return o.LatencyMaximumGet();
        case Id::Jitter: return o.JitterGet();
        case Id::PacketCountInvalid: return o.PacketCountInvalidGet();
        case Id::IntervalDuration: return o.IntervalDurationGet();
        default: break;
    }
    // Reached for a counter with no getter here, so a table row without a getter fails the test
    // instead of reading something else.
    throw std::logic_error("no getter");
}

template <class Object>
long long Call(const Object& o, C::SizeDistribution::CounterId id) {
    using Id = C::SizeDistribution::CounterId;
    if (const std::optional<long long> value = CounterTableTest::TrafficCall(o, id)) return *value;
    switch (id) {
        case Id::PacketCountBelowMinimum: return o.PacketCountBelowMinimumGet();
        case Id::PacketCountAboveMaximum: return o.PacketCountAboveMaximumGet();
        default: break;
    }
    throw std::logic_error("no getter");
}

// Each typed test gets its own World through the fixture, so the model edits of one test are not
// seen by another.
template <class Subject>
class AnalyserCounterTable : public CounterTableTest::Fixture<Subject, World> {};

}  // namespace analyser_results

// The typed tests' parameters belong to the anonymous namespace itself,
// where the test list shows their names.
struct LatencySnapshot : analyser_results::LatencySnapshotSubject {};
struct LatencySample : analyser_results::LatencySampleSubject {};
struct TriggerSnapshot : analyser_results::TriggerSnapshotSubject {};
struct TriggerSample : analyser_results::TriggerSampleSubject {};
struct SizesSnapshot : analyser_results::SizesSnapshotSubject {};

namespace analyser_results {

using Subjects = ::testing::Types<LatencySnapshot, LatencySample, TriggerSnapshot, TriggerSample, SizesSnapshot>;
TYPED_TEST_SUITE(AnalyserCounterTable, Subjects);

// Serves every counter with the fixture's values and checks, row by row, that the id's text is the
// row name, that the getter returns that row's value and that the attribute shows the same value
// as text.
TYPED_TEST(AnalyserCounterTable, EachGetterReadsItsOwnCounterAndItsAttributeShowsIt) {
    using Self = AnalyserCounterTable<TypeParam>;
    TypeParam::Serve(this->w, Self::All());
    auto* o = TypeParam::Fresh(this->w);
    // Only the first Read::size() rows of the table are walked, in table order, so ValueOf(i)
    // pairs each row with its own value.
    for (std::size_t i = 0; i < Self::Read::size(); ++i) {
        const auto& row = TypeParam::Table::rows[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(API::Detail::ToText(row.id), row.name);
        const long long v = Self::ValueOf(i);
        EXPECT_EQ(Call(*o, row.id), v);
        EXPECT_EQ(Self::Attribute(*o, row.attribute), Self::Text(row, v));
    }
}

// Each row is served with every counter except its own and the object is refreshed again, so the
// one absent counter is the one being read.
TYPED_TEST(AnalyserCounterTable, AnAbsentCounterRaisesWithItsNameOrTakesTheHistorysInterval) {
    using Self = AnalyserCounterTable<TypeParam>;
    for (std::size_t i = 0; i < Self::Read::size(); ++i) {
        const auto& row = TypeParam::Table::rows[i];
        SCOPED_TRACE(row.name);
        TypeParam::Serve(this->w, Self::All(row.id));
        auto* o = TypeParam::Fresh(this->w);
        // Rows marked Interval return the model's interval instead of raising.
        if (row.absent == WhenAbsent::Interval) {
            EXPECT_EQ(Call(*o, row.id), this->w.model->interval);
            continue;
        }
        // The other rows raise CounterUnavailable naming the counter, and their attribute shows a
        // placeholder text instead of throwing.
        const auto e = Connected::Raised<Unavailable>([&] { Call(*o, row.id); });
        EXPECT_EQ(e.getMessage(), "The counter " + std::string(row.name) + " is unavailable");
        EXPECT_EQ(Self::Attribute(*o, row.attribute), "(unavailable)");
    }
}

// The frame sizes keep only the low 32 bits read as signed: (1 << 32) + 5 gives 5, and (1 << 32) −
// 1, all 32 low bits set, gives −1; the packet count with the same value as the first keeps all 64
// bits.
TYPED_TEST(AnalyserCounterTable, FrameSizesAreTheLow32BitsAndTheOtherCountersAreWhole) {
    using Id = typename TypeParam::Map::key_type;
    auto m = AnalyserCounterTable<TypeParam>::All();
    m[Id::FramesizeMaximum] = (1LL << 32) + 5;
    m[Id::FramesizeMinimum] = (1LL << 32) - 1;
    m[Id::PacketCount] = (1LL << 32) + 5;
    TypeParam::Serve(this->w, m);
    auto* o = TypeParam::Fresh(this->w);
    EXPECT_EQ(o->FramesizeMaximumGet(), 5);
    EXPECT_EQ(o->FramesizeMinimumGet(), -1);
    EXPECT_EQ(o->PacketCountGet(), (1LL << 32) + 5);
    EXPECT_EQ(AnalyserCounterTable<TypeParam>::Attribute(*o, "Framesize.Maximum"), API::Detail::ToText(API::DataSize(5)));
}

// ---- Valid packets -------------------------------------------------------------

TEST(ValidPackets, PacketsLessInvalidWrappingAndNamingTheFirstAbsentCounter) {
    // Each case lists counters as a raw numeric id and a value, the expected valid count, and the
    // name the error must carry when a counter is absent.
    const struct {
        std::vector<std::pair<int, long long>> counters;
        long long valid;
        const char* missing;
    } cases[] = {
        {{{100, 10}, {210, 3}}, 7, nullptr},
        {{{100, 3}, {210, 10}}, -7, nullptr},
        {{{100, -9223372036854775807LL - 1}, {210, 1}}, 9223372036854775807LL, nullptr},
        {{{100, 9223372036854775807LL}, {210, -1}}, -9223372036854775807LL - 1, nullptr},
        {{{100, 10}}, 0, "PacketCountInvalid"},
        {{{210, 10}}, 0, "PacketCount"},
        {{}, 0, "PacketCount"},
    };
    // One World serves every case; each case overwrites both the snapshot and the history entries
    // before reading.
    World w;
    for (const auto& c : cases) {
        LMap m;
        // The valid count is the first listed counter less the second: 10 − 3 = 7 and 3 − 10 = −7,
        // while the 64-bit minimum less 1 wraps to the maximum and the maximum less −1 wraps to
        // the minimum.
        for (const auto& e : c.counters) m[static_cast<C::Latency::Basic::CounterId>(e.first)] = e.second;
        w.edit([&](Model& s) {
            s.latencyCounters[w.latencyId()] = {5, m};
            s.latencyHistory[w.latencyId()] = C::Latency::Basic::History(5, {}, {m});
        });
        auto* snapshot = w.latency->ResultGet();
        snapshot->Refresh();
        auto* history = w.latency->ResultHistoryGet();
        // Cleared so that index 0 is this case's map and not one merged from an earlier case.
        history->Clear();
        history->Refresh();
        const auto* sample = history->CumulativeGetByIndex(0);
        if (c.missing == nullptr) {
            EXPECT_EQ(snapshot->PacketCountValidGet(), c.valid);
            EXPECT_EQ(sample->PacketCountValidGet(), c.valid);
            // Through the interface the same.
            const API::ResultValidated& validated = *snapshot;
            EXPECT_EQ(validated.PacketCountValidGet(), c.valid);
        } else {
            // With both counters absent, as in the empty case, the error names PacketCount, the
            // first one looked up.
            EXPECT_EQ(Connected::Raised<Unavailable>([&] { snapshot->PacketCountValidGet(); }).getInfo(), c.missing);
            EXPECT_EQ(Connected::Raised<Unavailable>([&] { sample->PacketCountValidGet(); }).getInfo(), c.missing);
        }
    }
}

// ---- The trigger snapshot's sample -------------------------------------------------

TEST(TriggerSnapshot, AMapWithoutIntervalMakesTheHistoryAndOneIntervalReadServesBoth) {
    // ResultGet alone sends three requests, the interval read being added because the served map
    // lacks the interval; ResultClear then sends only the clear, sets the refresh time stamp to 0
    // and keeps the cached interval while the packet count becomes unavailable.
    World w;
    w.edit([&](Model& s) { s.triggerCounters[w.triggerId()] = {5, ResultWorld::Counters<TMap>({{100, 4}})}; });
    w.peer.forget();
    auto* snapshot = w.trigger->ResultGet();
    EXPECT_EQ(w.peer.names(), (Names{"Trigger.GetCounters", "Trigger.GetHistoryCounters", "Trigger.GetIntervalDuration"}));
    EXPECT_EQ(snapshot->IntervalDurationGet(), kSecond);
    EXPECT_EQ(snapshot->PacketCountGet(), 4);
    w.peer.forget();
    w.trigger->ResultClear();
    EXPECT_EQ(w.peer.names(), Names{"Trigger.ClearCounters"});
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 0);
    EXPECT_EQ(snapshot->IntervalDurationGet(), kSecond);
    EXPECT_THROW(snapshot->PacketCountGet(), Unavailable);
}

// A record of 16 counters from which no sample can be built raises, yet the snapshot takes its
// time stamp 77 and keeps the packet count 3 and interval 9 of the sample it already had.
TEST(TriggerSnapshot, ASampleThatCannotBeBuiltKeepsThePreviousOneWithTheNewTime) {
    World w;
    w.edit([&](Model& s) { s.triggerCounters[w.triggerId()] = {5, ResultWorld::Counters<TMap>({{100, 3}, {170, 9}})}; });
    auto* snapshot = w.trigger->ResultGet();
    TMap full;
    for (int i = 0; i < 16; ++i) full[static_cast<C::Trigger::CounterId>(300 + i)] = i;
    C::Trigger::Result record(77, full);
    EXPECT_THROW(snapshot->AcceptResult(record), std::runtime_error);
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 77);
    EXPECT_EQ(snapshot->PacketCountGet(), 3);
    EXPECT_EQ(snapshot->IntervalDurationGet(), 9);
}

// ---- The histories' merge --------------------------------------------------------

// One merge case: the maps of two records merged one after the other (each
// map as (time stamp or -1 for none, packets)), the expected (time stamp,
// packets) of each list, and whether the second merge raises.
struct MergeCase {
    // The name is shown in each failure's trace, and raises selects EXPECT_THROW for the second
    // merge.
    const char* name;
    std::vector<std::pair<long long, long long>> first, second;
    std::vector<std::pair<long long, long long>> expected;
    bool raises;
};

// For example "the newest time stamp updates in place": the list holds stamps 10 and 20, the
// second record's stamp 20 equals the newest, so its sample replaces that one and the list reads
// (10, 1), (20, 5); in the fourth case both unstamped samples count as 0, match the newest 0 and
// leave (0, 6).
const MergeCase kMergeCases[] = {
    {"new time stamps append", {{10, 1}}, {{20, 2}, {30, 3}}, {{10, 1}, {20, 2}, {30, 3}}, false},
    {"the newest time stamp updates in place", {{10, 1}, {20, 2}}, {{20, 5}}, {{10, 1}, {20, 5}}, false},
    {"an older time stamp appends", {{10, 1}, {20, 2}}, {{10, 5}}, {{10, 1}, {20, 2}, {10, 5}}, false},
    {"no time stamp counts as 0 in a list with samples", {{0, 1}}, {{-1, 5}, {-1, 6}}, {{0, 6}}, false},
    {"no time stamp is appended as 0 after another", {{10, 1}}, {{-1, 5}}, {{10, 1}, {0, 5}}, false},
    {"no time stamp enters an empty list as it came", {}, {{-1, 5}}, {{-1, 5}}, false},
    {"after a sample without time stamp the merge fails", {{-1, 5}}, {{10, 1}}, {{-1, 5}}, true},
};

template <class Map>
Map Sample(std::pair<long long, long long> s) {
    Map m;
    // A negative stamp leaves out the time stamp key; the interval is set on every sample so the
    // trigger history never has to read it from the server.
    if (s.first >= 0) m[Map::key_type::Timestamp] = s.first;
    m[Map::key_type::PacketCount] = s.second;
    m[Map::key_type::IntervalDuration] = 7;
    return m;
}

template <class Map>
std::vector<Map> Samples(const std::vector<std::pair<long long, long long>>& list) {
    std::vector<Map> maps;
    for (const auto& s : list) maps.push_back(Sample<Map>(s));
    return maps;
}

template <class History>
std::vector<std::pair<long long, long long>> Listed(const History& h, bool cumulative) {
    std::vector<std::pair<long long, long long>> out;
    for (const auto* s : cumulative ? h.CumulativeGet() : h.IntervalGet()) {
        // A sample whose time stamp raises is listed as −1, the same encoding the cases use for
        // "none".
        long long stamp = -1;
        try {
            stamp = s->TimestampGet();
        } catch (const Unavailable&) {
        }
        out.emplace_back(stamp, s->PacketCountGet());
    }
    return out;
}

template <class History, class Record, class Map>
void RunMergeCases(World& w, History* h) {
    for (const auto& c : kMergeCases) {
        // Each case runs against the cumulative list and then against the interval list, with the
        // other list left empty in the record.
        for (const bool cumulative : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (cumulative ? " (cumulative)" : " (interval)"));
            h->Clear();
            const auto record = [&](long long t, const std::vector<std::pair<long long, long long>>& list) {
                return cumulative ? Record(t, {}, Samples<Map>(list)) : Record(t, Samples<Map>(list), {});
            };
            h->AcceptResult(record(1, c.first));
            if (c.raises) {
                EXPECT_THROW(h->AcceptResult(record(2, c.second)), Unavailable);
            } else {
                h->AcceptResult(record(2, c.second));
            }
            // The second record's time stamp is taken even when its merge raises.
            EXPECT_EQ(h->RefreshTimestampGet(), 2);
            EXPECT_EQ(Listed(*h, cumulative), c.expected);
            // The list the records left empty must stay empty, so a merge never fills one list
            // from the other.
            EXPECT_EQ(Listed(*h, !cumulative).size(), 0u);
        }
    }
    (void)w;
}

TEST(HistoryMerge, TheLatencyHistoryMergesByTheNewestTimeStamp) {
    World w;
    RunMergeCases<API::LatencyBasicResultHistory, C::Latency::Basic::History, LMap>(w, w.latency->ResultHistoryGet());
}

TEST(HistoryMerge, TheTriggerHistoryMergesByTheNewestTimeStamp) {
    World w;
    RunMergeCases<API::TriggerBasicResultHistory, C::Trigger::History, TMap>(w, w.trigger->ResultHistoryGet());
}

// Both lists hold a sample with a time stamp and no interval; the first merge reads the interval
// once for both, later merges use the cached value and send nothing, and a set of 250 is sent and
// then given to samples built afterwards.
TEST(HistoryMerge, TriggerSamplesWithoutIntervalTakeTheCachedIntervalReadOnceDuringTheMerge) {
    World w;
    TMap bare;
    bare[C::Trigger::CounterId::Timestamp] = 50;
    w.edit([&](Model& s) { s.triggerHistory[w.triggerId()] = C::Trigger::History(1, {bare}, {bare}); });
    w.peer.forget();
    auto* h = w.trigger->ResultHistoryGet();
    // The interval is read while the first merge runs, once.
    EXPECT_EQ(w.peer.names(), (Names{"Trigger.GetHistoryCounters", "Trigger.GetIntervalDuration"}));
    EXPECT_EQ(h->CumulativeGetByIndex(0)->IntervalDurationGet(), kSecond);
    w.peer.forget();
    bare[C::Trigger::CounterId::Timestamp] = 60;
    h->AcceptResult(C::Trigger::History(3, {bare, bare}, {bare}));
    // Stamp 60 is newer than 50 and appends, and the second 60 equals the newest and updates in
    // place, so the interval list holds two samples.
    EXPECT_EQ(h->IntervalLengthGet(), 2u);
    EXPECT_EQ(w.peer.names(), Names{});
    h->SamplingIntervalDurationSet(250);
    bare[C::Trigger::CounterId::Timestamp] = 70;
    h->AcceptResult(C::Trigger::History(4, {bare}, {bare}));
    EXPECT_EQ(h->IntervalGetByIndex(0)->IntervalDurationGet(), 250);
    EXPECT_EQ(w.peer.names(), Names{"Trigger.SetIntervalDuration"});
}

// An update in place takes the map as it comes: no interval is filled in,
// whether the sample was handed out before it (and shows the new map) or is
// made only afterwards, and making it sends nothing.
TEST(HistoryMerge, ATriggerSampleUpdatedInPlaceShowsTheMapAsItCameHandedOutBeforeOrNot) {
    World w;
    auto* h = w.trigger->ResultHistoryGet();
    TMap stored;
    stored[C::Trigger::CounterId::Timestamp] = 50;
    stored[C::Trigger::CounterId::IntervalDuration] = 7;
    stored[C::Trigger::CounterId::PacketCount] = 1;
    h->AcceptResult(C::Trigger::History(2, {stored}, {stored}));
    API::TriggerBasicResultData* before = h->CumulativeGetByIndex(0);
    TMap bare;
    bare[C::Trigger::CounterId::Timestamp] = 50;
    bare[C::Trigger::CounterId::PacketCount] = 2;
    w.peer.forget();
    h->AcceptResult(C::Trigger::History(3, {bare}, {bare}));
    API::TriggerBasicResultData* after = h->IntervalGetByIndex(0);
    // The update in place keeps the same object, so a pointer handed out before the merge shows
    // the new map.
    EXPECT_EQ(h->CumulativeGetByIndex(0), before);
    for (API::TriggerBasicResultData* sample : {before, after}) {
        EXPECT_EQ(sample->PacketCountGet(), 2);
        // The new map carries no interval and an update in place fills none in, so the interval
        // raises on both.
        EXPECT_THROW(sample->IntervalDurationGet(), Unavailable);
    }
    EXPECT_EQ(w.peer.names(), Names{});
}

// ---- Sampling settings -----------------------------------------------------

// The analyser histories keep what they read or set, -1 like any other
// value: after a set of -1 the getter answers without a request, and a
// reply of -1 is asked for once. (The stream and frame histories take -1
// for "not read yet": ResultObjectsTest.)
TEST(HistorySampling, TheAnalyserHistoriesKeepMinusOneLikeAnyOtherValue) {
    // Each case sets, reads and serves one sampling setting of the trigger or latency history,
    // built by AddSamplingSettings.
    std::vector<ResultServer::SamplingSetting<World>> cases;
    AddSamplingSettings(cases, "Trigger", [](World& w) { return w.trigger->ResultHistoryGet(); });
    AddSamplingSettings(cases, "Latency.Basic", [](World& w) { return w.latency->ResultHistoryGet(); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        {
            World w;
            // The server answers −1 to both gets, and the journal holds one read, so the second
            // get used the kept −1.
            const ResultServer::TwoGets gets = GetTwiceWhileTheServerAnswersMinusOne(w, c);
            EXPECT_EQ(gets.answers, (std::vector<long long>{-1, -1}));
            EXPECT_EQ(gets.requests, Names{c.read}) << "a reply of -1 is kept";
        }
        {
            World w;
            // The setter's value is kept: the getter returns −1 and sends no request, though the
            // server would now answer 5.
            c.set(w, -1);
            w.edit([&](Model& m) { m.*c.served = 5; });  // what a request would read
            w.peer.forget();
            EXPECT_EQ(c.get(w), -1);
            EXPECT_EQ(w.peer.names(), Names{}) << "a set of -1 is kept";
        }
    }
}

}  // namespace analyser_results
}  // namespace

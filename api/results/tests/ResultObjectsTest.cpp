// The result objects of streams, frames and size modifiers against the
// in-process traffic server: what each getter of the owners sends, the
// interval fill, the clears, batched and single refresh, the history's
// merge, lookups and sampling settings, and the runtime status.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "api/core/InvalidEnumException.h"
#include "api/core/LiveObjects.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/RemoteException.h"
#include "api/detail/ResultsRefresh.h"
#include "api/results/FrameResultHistory.h"
#include "api/results/FrameResultSnapshot.h"
#include "api/results/FrameSizeModifierResultSnapshot.h"
#include "api/results/StreamResultHistory.h"
#include "api/results/StreamResultSnapshot.h"
#include "api/results/StreamRuntimeStatus.h"
#include "ResultWorld.h"

namespace {
namespace result_objects {

using namespace ResultWorld;
using Quandrel::RPC::Pack;
using Quandrel::RPC::RecursiveAttribute;
using Names = std::vector<std::string>;
using SMap = C::Stream::CounterMap;
using FMap = C::Frame::CounterMap;
using Connected::Raised;
using Unavailable = API::PrivateExceptions::CounterUnavailable;

// Counter ids used by this file: 100 is read back through PacketCountGet, 120 through
// TimestampGet, and 170 as the interval duration.
constexpr int kPackets = 100, kTimestamp = 120, kInterval = 170;

// Counters with the interval duration, so that no fill is needed.
template <class Map = SMap>
Map WithInterval(long long packets) {
    // Counter 170 is set to 7, so a snapshot built from this map has its own interval and sends no
    // GetIntervalDuration request.
    return Counters<Map>({{kPackets, packets}, {kInterval, 7}});
}

// Gives the model complete counters for the stream, its frame and the frame's size modifier, so
// that the first get of any of their results needs only its own read.
void ServeComplete(World& w) {
    w.edit([&](Model& m) {
        m.streamCounters[w.streamId()] = {1, WithInterval(1)};
        m.frameCounters[w.frameId()] = {1, WithInterval<FMap>(1)};
        m.sizes[w.frameId()].counters = WithInterval<FMap>(1);
    });
}

// Each row uses a fresh World. The first get sends exactly its read, and a second get returns the
// same pointer with the request list still holding only that read.
TEST(ResultGetters, TheFirstGetSendsOneReadAndLaterGetsReturnTheSameObjectWithoutARequest) {
    const struct {
        std::string read;
        std::function<API::AbstractObject*(World&)> get;
    } cases[] = {
        {"Stream.GetCounters", [](World& w) -> API::AbstractObject* { return w.stream->ResultGet(); }},
        {"Stream.GetHistoryCounters", [](World& w) -> API::AbstractObject* { return w.stream->ResultHistoryGet(); }},
        {"Stream.GetRuntimeStatus", [](World& w) -> API::AbstractObject* { return w.stream->StatusGet(); }},
        {"Frame.GetCumulativeSnapshot", [](World& w) -> API::AbstractObject* { return w.frame->ResultGet(); }},
        {"Frame.GetHistoryCounters", [](World& w) -> API::AbstractObject* { return w.frame->ResultHistoryGet(); }},
        {"Frame.GetFrameSizeModifierResult",
         [](World& w) -> API::AbstractObject* { return w.modifier->ResultGet(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        World w;
        ServeComplete(w);
        API::AbstractObject* first = c.get(w);
        EXPECT_EQ(w.peer.names(), Names{c.read});
        EXPECT_EQ(c.get(w), first);
        EXPECT_EQ(w.peer.names(), Names{c.read});
    }
}

// A failed first read surfaces as API::ConfigError and adds no metadata child. After the failure
// is cleared the next get reads again, so GetCounters is counted twice: once failed and once
// successful.
TEST(ResultGetters, AFailedFirstReadKeepsNoResultAndTheNextGetTriesAgain) {
    World w;
    ServeComplete(w);
    const auto children = w.stream->GetMetaDataChildren().size();
    w.peer.fail("Stream.GetCounters", {"DomainError", "ConfigError"}, "not now");
    EXPECT_THROW(w.stream->ResultGet(), API::ConfigError);
    w.peer.fail("Stream.GetRuntimeStatus", {"DomainError", "ConfigError"}, "not now");
    EXPECT_THROW(w.stream->StatusGet(), API::ConfigError);
    EXPECT_EQ(w.stream->GetMetaDataChildren().size(), children);
    w.peer.clear("Stream.GetCounters");
    w.peer.clear("Stream.GetRuntimeStatus");
    EXPECT_EQ(w.stream->ResultGet()->PacketCountGet(), 1);
    EXPECT_NO_THROW(w.stream->StatusGet());
    EXPECT_EQ(w.peer.count("Stream.GetCounters"), 2u);
}

// The model's counters lack counter 170, so each first get also reads the owner's history and its
// interval, 250000000. A later Refresh sends only the counters read because the history and its
// interval are kept.
TEST(ResultGetters, ASnapshotWithoutIntervalDurationTakesTheSamplingIntervalOfTheOwnersHistory) {
    const struct {
        std::string title;
        std::function<long long(World&)> interval;
        std::function<void(World&)> refresh;
        Names first;
    } cases[] = {
        {"stream", [](World& w) { return w.stream->ResultGet()->IntervalDurationGet(); },
         [](World& w) { w.stream->ResultGet()->Refresh(); },
         {"Stream.GetCounters", "Stream.GetHistoryCounters", "Stream.GetIntervalDuration"}},
        {"frame", [](World& w) { return w.frame->ResultGet()->IntervalDurationGet(); },
         [](World& w) { w.frame->ResultGet()->Refresh(); },
         {"Frame.GetCumulativeSnapshot", "Frame.GetHistoryCounters", "Frame.GetIntervalDuration"}},
        {"size modifier", [](World& w) { return w.modifier->ResultGet()->IntervalDurationGet(); },
         [](World& w) { w.modifier->ResultGet()->Refresh(); },
         {"Frame.GetFrameSizeModifierResult", "Frame.GetHistoryCounters", "Frame.GetIntervalDuration"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        World w;
        w.edit([](Model& m) { m.interval = 250000000; });
        EXPECT_EQ(c.interval(w), 250000000);
        EXPECT_EQ(w.peer.names(), c.first);
        w.peer.forget();
        c.refresh(w);  // the history and its interval are kept
        EXPECT_EQ(w.peer.names(), Names{c.first[0]});
        EXPECT_EQ(c.interval(w), 250000000);
    }
}

// Counters without counter 170 need the interval fill. When that fill fails, the whole first get
// fails. After clearing, the fill gives 1000000000.
TEST(ResultGetters, AFailedIntervalFillKeepsTheNewCountersAndLeavesTheIntervalAbsent) {
    World w;
    w.edit([&](Model& m) { m.streamCounters[w.streamId()] = {3, Counters<SMap>({{kPackets, 4}})}; });
    w.peer.fail("Stream.GetIntervalDuration", {"DomainError", "ConfigError"}, "no interval");
    EXPECT_THROW(w.stream->ResultGet(), API::ConfigError);  // the first read fails as a whole
    w.peer.clear("Stream.GetIntervalDuration");
    API::StreamResultSnapshot* snapshot = w.stream->ResultGet();
    EXPECT_EQ(snapshot->IntervalDurationGet(), 1000000000);

    w.edit([&](Model& m) { m.streamCounters[w.streamId()] = {9, Counters<SMap>({{kPackets, 5}})}; });
    // Setting -1 makes the history ask the server again at the next fill, which is then made to
    // fail.
    w.stream->ResultHistoryGet()->SamplingIntervalDurationSet(-1);  // not known: asked at the next fill
    w.peer.fail("Stream.GetIntervalDuration", {"DomainError", "ConfigError"}, "no interval");
    // The failed fill still leaves the new counters in place (timestamp 9, packets 5). Only the
    // interval stays absent, so IntervalDurationGet throws Unavailable.
    EXPECT_THROW(snapshot->Refresh(), API::ConfigError);
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 9);
    EXPECT_EQ(snapshot->PacketCountGet(), 5);
    EXPECT_THROW(snapshot->IntervalDurationGet(), Unavailable);
}

// A clear is sent to the server first. Results that do not exist yet are not created, and a
// refused clear leaves existing results untouched.
TEST(ResultClear, TheServerClearsFirstThenTheResultsThatExist) {
    World w;
    ServeComplete(w);
    w.edit([&](Model& m) {
        m.streamHistory[w.streamId()] = C::Stream::History(8, {WithInterval(1)}, {WithInterval(1)});
        m.frameHistory[w.frameId()] = C::Frame::History(8, {WithInterval<FMap>(1)}, {WithInterval<FMap>(1)});
        m.sizes[w.frameId()].sizes = {{64, 3}};
    });
    // Nothing exists yet: only the clear is sent.
    w.stream->ResultClear();
    w.frame->ResultClear();
    EXPECT_EQ(w.peer.names(), (Names{"Stream.ClearCounters", "Frame.ClearCounters"}));

    auto* snapshot = w.stream->ResultGet();
    auto* history = w.stream->ResultHistoryGet();
    auto* frameSnapshot = w.frame->ResultGet();
    auto* frameHistory = w.frame->ResultHistoryGet();
    auto* sizes = w.modifier->ResultGet();
    ASSERT_EQ(sizes->PacketCountGet(64), 3);

    // A refused clear changes nothing here.
    w.peer.fail("Stream.ClearCounters", {"DomainError", "ConfigError"}, "busy");
    EXPECT_THROW(w.stream->ResultClear(), API::ConfigError);
    EXPECT_EQ(snapshot->PacketCountGet(), 1);
    EXPECT_EQ(history->CumulativeLengthGet(), 1u);
    w.peer.clear("Stream.ClearCounters");

    w.peer.forget();
    // A successful clear sends only ClearCounters. The snapshot drops to timestamp 0 with its
    // counters unavailable, and the history empties both lists but keeps its refresh timestamp 8.
    w.stream->ResultClear();
    EXPECT_EQ(w.peer.names(), Names{"Stream.ClearCounters"});
    EXPECT_EQ(snapshot->RefreshTimestampGet(), 0);
    EXPECT_THROW(snapshot->PacketCountGet(), Unavailable);
    EXPECT_EQ(history->CumulativeLengthGet(), 0u);
    EXPECT_EQ(history->IntervalLengthGet(), 0u);
    EXPECT_EQ(history->RefreshTimestampGet(), 8);
    EXPECT_EQ(frameSnapshot->PacketCountGet(), 1);  // the frame's are its own

    // The frame clear also reaches the size-modifier result: its total becomes unavailable,
    // per-size counts read 0 and its timestamp is 0.
    w.frame->ResultClear();
    EXPECT_THROW(frameSnapshot->PacketCountGet(), Unavailable);
    EXPECT_EQ(frameHistory->IntervalLengthGet(), 0u);
    EXPECT_THROW(sizes->PacketCountGet(), Unavailable);
    EXPECT_EQ(sizes->PacketCountGet(64), 0);
    EXPECT_EQ(sizes->RefreshTimestampGet(), 0);
    const std::string description = sizes->DescriptionGet();  // refreshes first
    EXPECT_EQ(sizes->PacketCountGet(64), 3);
}

// Sizes not in the reply, including 0 and negative sizes, read 0 rather than throwing. The
// below-minimum and above-maximum counts are 0 here.
TEST(SizeModifierResult, CountsPerFrameSizeAndNothingBelowOrAbove) {
    World w;
    w.edit([&](Model& m) {
        m.sizes[w.frameId()].counters = WithInterval<FMap>(40);
        m.sizes[w.frameId()].sizes = {{64, 10}, {1514, 30}};
    });
    auto* sizes = w.modifier->ResultGet();
    EXPECT_EQ(sizes->PacketCountGet(), 40);
    EXPECT_EQ(sizes->PacketCountGet(64), 10);
    EXPECT_EQ(sizes->PacketCountGet(1514), 30);
    for (int size : {0, -64, 65, 9000}) EXPECT_EQ(sizes->PacketCountGet(size), 0) << size;
    EXPECT_EQ(sizes->PacketCountBelowMinimumGet(), 0);
    EXPECT_EQ(sizes->PacketCountAboveMaximumGet(), 0);
    // Through the interface, both PacketCountGet overloads.
    const API::ResultCountersSizeDistribution& counters = *sizes;
    EXPECT_EQ(counters.PacketCountGet(), 40);
    EXPECT_EQ(counters.PacketCountGet(64), 10);
}

// ---- Batched and single refresh ----

std::vector<long long> IdsSent(TrafficServer::Server& peer, const std::string& name) {
    // Each recorded call of the named request carries one vector of RemoteIds. They are flattened
    // into one list in call order, then argument order.
    std::vector<long long> ids;
    for (const auto& tree : peer.arguments(name)) {
        const auto arguments = Quandrel::RPC::Extract<std::tuple<std::vector<RemoteId>>>(tree);
        for (const auto& id : std::get<0>(arguments)) ids.push_back(id.asInt64());
    }
    return ids;
}

// One kind of result: the request that reads it and how to reach it from a stream.
struct Kind {
    std::string read;
    std::function<API::AbstractRefreshableResult*(World&, API::Stream&)> make;
};

// The frame kinds use the stream's first frame, and the size-modifier kind needs that frame to
// have a size modifier.
const Kind kKinds[] = {
    {"Stream.GetCounters", [](World&, API::Stream& s) -> API::AbstractRefreshableResult* { return s.ResultGet(); }},
    {"Stream.GetHistoryCounters",
     [](World&, API::Stream& s) -> API::AbstractRefreshableResult* { return s.ResultHistoryGet(); }},
    {"Stream.GetRuntimeStatus",
     [](World&, API::Stream& s) -> API::AbstractRefreshableResult* { return s.StatusGet(); }},
    {"Frame.GetCumulativeSnapshot",
     [](World&, API::Stream& s) -> API::AbstractRefreshableResult* { return s.FrameGet()[0]->ResultGet(); }},
    {"Frame.GetHistoryCounters",
     [](World&, API::Stream& s) -> API::AbstractRefreshableResult* { return s.FrameGet()[0]->ResultHistoryGet(); }},
    {"Frame.GetFrameSizeModifierResult",
     [](World&, API::Stream& s) -> API::AbstractRefreshableResult* {
         return s.FrameGet()[0]->ModifierSizeGet()->ResultGet();
     }},
};

// Every kind is tried batched and one by one. The one-by-one World is built with the kind's
// "/Batch" request named in its set, and ResultsRefresh then falls back to one plain read per
// result.
TEST(ResultsRefresh, OneBatchedRequestForAllResultsOfAClassElseOneRequestEach) {
    for (const auto& kind : kKinds) {
        for (bool batched : {true, false}) {
            SCOPED_TRACE(kind.read + (batched ? " batched" : " one by one"));
            World w(batched ? std::set<std::string>{} : std::set<std::string>{kind.read + "/Batch"});
            std::vector<API::Stream*> streams{w.stream, w.port->TxStreamAdd(), w.port->TxStreamAdd()};
            std::vector<API::AbstractRefreshableResult*> results;
            std::vector<long long> owners;
            for (API::Stream* s : streams) {
                // The World's own stream already has a frame with a modifier. Added streams get a
                // frame and a random size modifier so that every kind can be made for them.
                if (s != w.stream) s->FrameAdd()->ModifierSizeRandomSet();
                w.edit([&](Model& m) {
                    m.streamCounters[s->getRemoteId().asInt64()] = {1, WithInterval(1)};
                    m.frameCounters[s->FrameGet()[0]->getRemoteId().asInt64()] = {1, WithInterval<FMap>(1)};
                    m.sizes[s->FrameGet()[0]->getRemoteId().asInt64()].counters = WithInterval<FMap>(1);
                });
                results.push_back(kind.make(w, *s));
                // The rfind(..., 0) == 0 test is a prefix check: frame reads are keyed by the
                // frame's remote id, stream reads by the stream's.
                const bool frameRead = kind.read.rfind("Frame.", 0) == 0;
                owners.push_back(frameRead ? s->FrameGet()[0]->getRemoteId().asInt64() : s->getRemoteId().asInt64());
            }
            w.peer.forget();
            API::Detail::ResultsRefresh(results);
            if (batched) {
                EXPECT_EQ(w.peer.names(), Names{kind.read + "/Batch"});
                // The batch carries the owners' ids in the order of the results list.
                EXPECT_EQ(IdsSent(w.peer, kind.read + "/Batch"), owners);
            } else {
                EXPECT_EQ(w.peer.names(), Names(3, kind.read));
            }
        }
    }
}

// Stream n first serves timestamp n and packets n, then timestamp 10 + n and packets 20 + n.
TEST(ResultsRefresh, EachSnapshotTakesItsOwnRecordAndAServerErrorLeavesThemAll) {
    World w;
    std::vector<API::Stream*> streams{w.stream, w.port->TxStreamAdd(), w.port->TxStreamAdd()};
    std::vector<API::AbstractRefreshableResult*> results;
    for (long long n = 0; n < 3; ++n) {
        w.edit([&](Model& m) { m.streamCounters[streams[n]->getRemoteId().asInt64()] = {n, WithInterval(n)}; });
        results.push_back(streams[n]->ResultGet());
    }
    w.edit([&](Model& m) {
        for (long long n = 0; n < 3; ++n) m.streamCounters[streams[n]->getRemoteId().asInt64()] = {10 + n, WithInterval(20 + n)};
    });
    w.peer.fail("Stream.GetCounters/Batch", {"DomainError", "ConfigError"}, "later");
    // A refused batch changes none of the three snapshots: each still reads its first packet count
    // n.
    EXPECT_THROW(API::Detail::ResultsRefresh(results), API::ConfigError);
    for (long long n = 0; n < 3; ++n) EXPECT_EQ(streams[n]->ResultGet()->PacketCountGet(), n);
    w.peer.clear("Stream.GetCounters/Batch");
    // Refreshing results[2] then results[0] updates exactly those two from their own records
    // (packets 20, timestamp 12), so matching is by owner, not by position. results[1], left out,
    // keeps packets 1.
    API::Detail::ResultsRefresh({results[2], results[0]});
    EXPECT_EQ(streams[0]->ResultGet()->PacketCountGet(), 20);
    EXPECT_EQ(streams[1]->ResultGet()->PacketCountGet(), 1);
    EXPECT_EQ(streams[2]->ResultGet()->RefreshTimestampGet(), 12);
}

// ---- The history's merge, lookups and sampling settings ----

// A map with the time stamp (none: absent) and the packet count.
SMap Sample(std::optional<long long> timestamp, long long packets) {
    // The map always has the packet count. The timestamp key is added only when a value is given,
    // so Sample(std::nullopt, 4) lacks it.
    SMap m = Counters<SMap>({{kPackets, packets}});
    if (timestamp) m[static_cast<C::Stream::CounterId>(kTimestamp)] = *timestamp;
    return m;
}

std::vector<std::string> Timestamps(const std::vector<API::StreamResultData*>& samples) {
    std::vector<std::string> texts;
    for (auto* s : samples) {
        try {
            // Each sample is rendered as "timestamp:packets", for example "10:1".
            texts.push_back(std::to_string(s->TimestampGet()) + ":" + std::to_string(s->PacketCountGet()));
        } catch (const Unavailable&) {
            // A sample without a timestamp is rendered as "-:packets".
            texts.push_back("-:" + std::to_string(s->PacketCountGet()));
        }
    }
    return texts;
}

// The same lists go into both the cumulative and the interval list, so one expected result checks
// both. Here an incoming sample updates only when it equals the newest stored stamp. Older stamps
// and stamps equal to an earlier sample are appended, not dropped. A sample without a stamp gains
// 0 against a non-empty list.
TEST(HistoryMerge, EachIncomingSampleIsComparedWithTheNewestOfItsListOnly) {
    using T = std::optional<long long>;
    const struct {
        std::string title;
        std::vector<SMap> stored, incoming;
        std::vector<std::string> after;
        int updatedIndex;  // the stored sample updated in place, or -1
    } cases[] = {
        {"same time stamp as the newest: updated in place", {Sample(10, 1), Sample(20, 2)}, {Sample(20, 9)},
         {"10:1", "20:9"}, 1},
        {"a new time stamp is appended", {Sample(10, 1), Sample(20, 2)}, {Sample(30, 3)}, {"10:1", "20:2", "30:3"}, -1},
        {"an older time stamp is appended too", {Sample(10, 1), Sample(20, 2)}, {Sample(15, 3)},
         {"10:1", "20:2", "15:3"}, -1},
        {"two repeated samples: the earlier again, then the later updates it", {Sample(10, 1), Sample(20, 2)},
         {Sample(10, 5), Sample(20, 6)}, {"10:1", "20:2", "10:5", "20:6"}, -1},
        {"equal to an earlier, not the newest: appended", {Sample(10, 1), Sample(20, 2)}, {Sample(10, 7)},
         {"10:1", "20:2", "10:7"}, -1},
        {"without a time stamp: gains 0 and is appended", {Sample(10, 1)}, {Sample(T(), 4)}, {"10:1", "0:4"}, -1},
        {"without a time stamp, newest at 0: updated", {Sample(0, 1)}, {Sample(T(), 4)}, {"0:4"}, 0},
        {"into an empty list: kept without a time stamp", {}, {Sample(T(), 4)}, {"-:4"}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        World w;
        API::StreamResultHistory* history = w.stream->ResultHistoryGet();
        // The History arguments are the refresh timestamp, then the interval list, then the
        // cumulative list.
        history->AcceptResult(C::Stream::History(1, c.stored, c.stored));
        const auto before = history->CumulativeGet();
        history->AcceptResult(C::Stream::History(2, c.incoming, c.incoming));
        EXPECT_EQ(Timestamps(history->CumulativeGet()), c.after);
        EXPECT_EQ(Timestamps(history->IntervalGet()), c.after);
        EXPECT_EQ(history->RefreshTimestampGet(), 2);
        if (c.updatedIndex >= 0) {
            // The object updated in place is the same pointer as before, holding the new packet
            // count.
            EXPECT_EQ(history->CumulativeGet()[c.updatedIndex], before[c.updatedIndex]);
        }
        const auto after = history->CumulativeGet();
        // Stored samples are never replaced by new objects, whether updated or not.
        for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]);  // never replaced
    }
}

TEST(HistoryMerge, AFailingSampleStopsTheMergeAndKeepsWhatWasMergedBefore) {
    World w;
    API::StreamResultHistory* history = w.stream->ResultHistoryGet();
    // The cumulative list's only sample has no time stamp: the next
    // cumulative merge cannot compare, and the interval list (merged after
    // the cumulative one) is not reached.
    history->AcceptResult(C::Stream::History(1, {}, {Sample(std::nullopt, 1)}));
    // The refresh timestamp 2 is taken although the merge throws. The incoming cumulative sample
    // is not stored, so the list keeps its single sample.
    EXPECT_THROW(history->AcceptResult(C::Stream::History(2, {Sample(5, 5)}, {Sample(6, 6)})), Unavailable);
    EXPECT_EQ(history->RefreshTimestampGet(), 2);
    EXPECT_EQ(history->IntervalLengthGet(), 0u);
    EXPECT_EQ(history->CumulativeLengthGet(), 1u);

    // Sixteen counters without a time stamp cannot take one.
    history->Clear();
    SMap full;
    for (int id = 0; id < 16; ++id) full[static_cast<C::Stream::CounterId>(1000 + id)] = id;
    history->AcceptResult(C::Stream::History(3, {}, {Sample(1, 1)}));
    try {
        // Sample(2, 2) is merged before the full map fails, so it stays, as the check after the
        // catch shows.
        history->AcceptResult(C::Stream::History(4, {}, {Sample(2, 2), full}));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "StaticVector Capacity exceeded.");
    }
    EXPECT_EQ(Timestamps(history->CumulativeGet()), (std::vector<std::string>{"1:1", "2:2"}));
}

TEST(HistoryLookups, ByIndexByTimeAndLatest) {
    World w;
    API::StreamResultHistory* h = w.stream->ResultHistoryGet();
    EXPECT_EQ(h->CumulativeLengthGet(), 0u);
    EXPECT_TRUE(h->CumulativeGet().empty() && h->IntervalGet().empty());
    // On empty lists all six lookups, by index, by time or latest, raise OutOfRange with empty
    // additional info.
    const std::vector<std::function<void()>> empty{
        [&] { h->CumulativeGetByIndex(0); }, [&] { h->IntervalGetByIndex(0); },
        [&] { h->CumulativeGetByTime(0); },  [&] { h->IntervalGetByTime(0); },
        [&] { h->CumulativeLatestGet(); },   [&] { h->IntervalLatestGet(); }};
    for (const auto& lookup : empty) {
        const auto e = Raised<API::PrivateExceptions::OutOfRange>(lookup);
        EXPECT_EQ(e.GetAdditionalInfo(), "");
    }
    h->AcceptResult(C::Stream::History(1, {Sample(10, 1)}, {Sample(10, 1)}));
    EXPECT_EQ(h->IntervalLatestGet(), h->IntervalGetByIndex(0));  // the only one
    // Cumulative becomes 10, 20, 30. Interval becomes 10, 20, 10, because older stamps are
    // appended. IntervalLatestGet gives index 1, the greatest stamp, not the last entry, and a
    // time lookup of 10 finds index 0.
    h->AcceptResult(C::Stream::History(2, {Sample(20, 2), Sample(10, 3)}, {Sample(20, 2), Sample(30, 3)}));
    EXPECT_EQ(h->IntervalLatestGet(), h->IntervalGetByIndex(1));  // the newest is running
    EXPECT_EQ(h->CumulativeLatestGet(), h->CumulativeGetByIndex(2));
    EXPECT_EQ(h->IntervalGetByTime(10), h->IntervalGetByIndex(0));  // the first that arrived
    EXPECT_EQ(h->CumulativeGetByTime(30)->PacketCountGet(), 3);
    EXPECT_THROW(h->CumulativeGetByIndex(3), API::PrivateExceptions::OutOfRange);
    // Index 3 is one past the cumulative length of 3, and no stored sample has stamp 25.
    EXPECT_THROW(h->CumulativeGetByTime(25), API::PrivateExceptions::OutOfRange);
}

// A history keeps what it received; a sample becomes an object when first
// asked for, without a request, and every later lookup of it gives that
// object until the list is emptied.
TEST(HistoryLookups, ASampleIsMadeOnceWhenFirstAskedForAndGoesWithClearOrItsHistory) {
    // LiveObjects::Count tracks objects: accepting creates none. The first lookup of a sample adds
    // one, and the same sample by index or time adds none. CumulativeGet creates only the two
    // samples not yet made, giving live + 4 in all.
    World w;
    API::StreamResultHistory* h = w.stream->ResultHistoryGet();
    const std::size_t live = API::LiveObjects::Count();
    h->AcceptResult(
        C::Stream::History(1, {Sample(10, 1), Sample(20, 2)}, {Sample(10, 1), Sample(20, 2), Sample(30, 3)}));
    EXPECT_EQ(API::LiveObjects::Count(), live);
    w.peer.forget();

    API::StreamResultData* latest = h->CumulativeLatestGet();
    EXPECT_EQ(API::LiveObjects::Count(), live + 1);
    EXPECT_EQ(h->CumulativeGetByIndex(2), latest);
    EXPECT_EQ(h->CumulativeGetByTime(30), latest);
    API::StreamResultData* first = h->IntervalGetByTime(10);
    EXPECT_EQ(API::LiveObjects::Count(), live + 2);
    const std::vector<API::StreamResultData*> cumulative = h->CumulativeGet();
    EXPECT_EQ(cumulative.back(), latest);
    EXPECT_EQ(API::LiveObjects::Count(), live + 4);
    EXPECT_EQ(h->IntervalGet().front(), first);
    // Making sample objects sends no request.
    EXPECT_TRUE(w.peer.names().empty());

    std::vector<API::LiveObjects::Handle> handles;
    for (API::StreamResultData* sample : cumulative) handles.push_back(API::LiveObjects::Track(sample));
    handles.push_back(API::LiveObjects::Track(first));
    // Clear destroys every sample object made so far, whether reached through the cumulative or
    // the interval list.
    h->Clear();
    for (const auto& handle : handles) EXPECT_FALSE(API::LiveObjects::IsLive(handle));
    EXPECT_EQ(API::LiveObjects::Count(), live);

    h->AcceptResult(C::Stream::History(2, {Sample(40, 4)}, {Sample(40, 4)}));
    const auto refilled = API::LiveObjects::Track(h->CumulativeGetByIndex(0));
    EXPECT_EQ(h->CumulativeGetByIndex(0)->PacketCountGet(), 4);
    // Removing the owning stream destroys the history's sample objects with it.
    w.port->TxStreamRemove(*w.stream);
    EXPECT_FALSE(API::LiveObjects::IsLive(refilled));
}

TEST(HistorySampling, ReadOnceKeptUntilASetAndANewIntervalEmptiesTheLists) {
    World w;
    API::StreamResultHistory* h = w.stream->ResultHistoryGet();
    h->AcceptResult(C::Stream::History(5, {Sample(1, 1)}, {Sample(1, 1)}));
    w.peer.forget();
    // Each setting is read once, then served from the kept value.
    EXPECT_EQ(h->SamplingIntervalDurationGet(), 1000000000);
    EXPECT_EQ(h->SamplingIntervalDurationGet(), 1000000000);
    EXPECT_EQ(h->SamplingBufferLengthGet(), 10);
    EXPECT_EQ(h->SamplingBufferLengthGet(), 10);
    EXPECT_EQ(w.peer.names(), (Names{"Stream.GetIntervalDuration", "Stream.GetIntervalBufferLength"}));

    // Refused: nothing changes.
    w.peer.fail("Stream.SetIntervalDuration", {"DomainError", "ConfigError"}, "bad interval");
    // A refused set keeps both the old interval and the stored samples.
    EXPECT_THROW(h->SamplingIntervalDurationSet(3), API::ConfigError);
    EXPECT_EQ(h->SamplingIntervalDurationGet(), 1000000000);
    EXPECT_EQ(h->CumulativeLengthGet(), 1u);
    w.peer.clear("Stream.SetIntervalDuration");

    // A new buffer length keeps the samples, while a new interval empties both lists and keeps the
    // refresh timestamp 5.
    h->SamplingBufferLengthSet(4);
    EXPECT_EQ(h->CumulativeLengthGet(), 1u);
    h->SamplingIntervalDurationSet(500);
    EXPECT_EQ(h->CumulativeLengthGet(), 0u);
    EXPECT_EQ(h->IntervalLengthGet(), 0u);
    EXPECT_EQ(h->RefreshTimestampGet(), 5);
    w.peer.forget();
    // Values that were set are kept and served without a request.
    EXPECT_EQ(h->SamplingIntervalDurationGet(), 500);
    EXPECT_EQ(h->SamplingBufferLengthGet(), 4);
    EXPECT_TRUE(w.peer.names().empty());

    // After a set of -1 the next get sends one GetIntervalDuration request instead of trusting the
    // kept value.
    h->SamplingIntervalDurationSet(-1);  // not read: asked again
    EXPECT_EQ(h->SamplingIntervalDurationGet(), -1);
    EXPECT_EQ(w.peer.count("Stream.GetIntervalDuration"), 1u);
}

// The stream and frame histories take -1 for "not read yet", whether the
// server answered it or a set sent it: every get asks again while it is
// held. (The analyser histories keep it: AnalyserResultsTest.)
TEST(HistorySampling, TheStreamAndFrameHistoriesAskAgainWhileTheyHoldMinusOne) {
    std::vector<ResultServer::SamplingSetting<World>> cases;
    AddSamplingSettings(cases, "Stream", [](World& w) { return w.stream->ResultHistoryGet(); });
    AddSamplingSettings(cases, "Frame", [](World& w) { return w.frame->ResultHistoryGet(); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        World w;
        const ResultServer::TwoGets gets = GetTwiceWhileTheServerAnswersMinusOne(w, c);
        EXPECT_EQ(gets.answers, (std::vector<long long>{-1, -1}));
        EXPECT_EQ(gets.requests, (Names{c.read, c.read})) << "a reply of -1 is asked again";

        // After a set of -1, the first get asks and keeps the 5 it receives, so the second get
        // sends nothing.
        c.set(w, -1);
        w.edit([&](Model& m) { m.*c.served = 5; });
        w.peer.forget();
        EXPECT_EQ(c.get(w), 5);
        EXPECT_EQ(c.get(w), 5);
        EXPECT_EQ(w.peer.names(), Names{c.read}) << "a set of -1 is asked again, and the answer kept";
    }
}

// The interval sample carries its own 77. The cumulative sample lacks it and falls back to the
// history's interval, read once across two gets.
TEST(HistorySampling, ASampleWithoutIntervalReadsTheHistorysIntervalAskedOnce) {
    World w;
    API::FrameResultHistory* h = w.frame->ResultHistoryGet();
    h->AcceptResult(C::Frame::History(1, {Counters<FMap>({{kTimestamp, 1}, {kInterval, 77}})},
                                      {Counters<FMap>({{kTimestamp, 1}})}));
    w.peer.forget();
    EXPECT_EQ(h->IntervalGetByIndex(0)->IntervalDurationGet(), 77);  // its own, no request
    EXPECT_TRUE(w.peer.names().empty());
    EXPECT_EQ(h->CumulativeGetByIndex(0)->IntervalDurationGet(), 1000000000);
    EXPECT_EQ(h->CumulativeGetByIndex(0)->IntervalDurationGet(), 1000000000);
    EXPECT_EQ(w.peer.names(), Names{"Frame.GetIntervalDuration"});
}

// The description omits the samples and prints refresh, buffer length, then interval. The first
// description reads both settings and a second one reads none.
TEST(HistoryDescription, ListsItsOwnAttributesNotItsSamplesAndReadsTheSettingsOnce) {
    World w;
    API::StreamResultHistory* h = w.stream->ResultHistoryGet();
    h->AcceptResult(C::Stream::History(1, {Sample(1, 1)}, {Sample(1, 1)}));
    w.peer.forget();
    const std::string text = h->DescriptionGet();
    EXPECT_EQ(text.find("StreamResultData"), std::string::npos);
    const auto refresh = text.find("Refresh.Timestamp: "), buffer = text.find("Sampling.BufferLength: 10\n"),
               interval = text.find("Sampling.IntervalDuration: ");
    EXPECT_TRUE(refresh < buffer && buffer < interval) << text;
    EXPECT_EQ(w.peer.count("Stream.GetIntervalDuration"), 1u);
    EXPECT_EQ(w.peer.count("Stream.GetIntervalBufferLength"), 1u);
    h->DescriptionGet();
    EXPECT_EQ(w.peer.count("Stream.GetIntervalDuration"), 1u);
    // A sample describes its own nine attributes.
    const std::string sample = h->CumulativeGetByIndex(0)->DescriptionGet();
    // A sample's description marks its list as Cumulative and prints an absent counter as
    // "(unavailable)".
    EXPECT_NE(sample.find("Snapshot.Type: Cumulative"), std::string::npos);
    EXPECT_NE(sample.find("Timestamp.First: (unavailable)"), std::string::npos);
}

// ---- The runtime status ----

RecursiveAttribute StatusReply(std::vector<int> ids, std::vector<int> values) {
    // Builds the reply tree [refresh timestamp 42, [ids, values]]. The ids and values are paired
    // by position, and the tests expect 42 back as RefreshTimestampGet.
    return RecursiveAttribute(std::vector<RecursiveAttribute>{Pack(42LL), RecursiveAttribute(std::vector<RecursiveAttribute>{Pack(ids), Pack(values)})});
}

// Id 1 sets the transmit status, 100 the error status and 101 the error source. Row two traces 2,
// 1, 3 to Active, OutOfResources, TxUser. Unlisted values give the Unknown names, absent ids keep
// Inactive/None/None, and for a repeated id the later value wins.
TEST(RuntimeStatus, WireValuesTranslateAndMissingEntriesKeepTheirDefaults) {
    using S = API::StreamRuntimeStatus;
    const struct {
        std::vector<int> ids, values;
        std::string status, errorStatus, errorSource;
    } cases[] = {
        {{1, 100, 101}, {1, 0, 0}, "Inactive", "None", "None"},
        {{1, 100, 101}, {2, 1, 3}, "Active", "OutOfResources", "TxUser"},
        {{1, 100, 101}, {0, 2, 4}, "UnknownTransmitStatus", "UnknownErrorStatus", "UnknownErrorSource"},
        {{1, 101}, {3, -1}, "UnknownTransmitStatus", "None", "UnknownErrorSource"},
        {{101, 1}, {1, 2}, "Active", "None", "Interface"},
        {{}, {}, "Inactive", "None", "None"},
        {{1, 1, 7}, {2, 1, 5}, "Inactive", "None", "None"},  // the later value; unknown ids change nothing
        {{101}, {2}, "Inactive", "None", "SchedulingConflict"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status + " " + c.errorStatus + " " + c.errorSource);
        World w;
        w.peer.answer("Stream.GetRuntimeStatus", StatusReply(c.ids, c.values));
        S* status = w.stream->StatusGet();
        EXPECT_EQ(API::ConvertRuntimeTransmitStatus(status->StatusGet()), c.status);
        EXPECT_EQ(API::ConvertRuntimeTransmitErrorStatus(status->ErrorStatusGet()), c.errorStatus);
        EXPECT_EQ(API::ConvertRuntimeTransmitErrorSource(status->ErrorSourceGet()), c.errorSource);
        EXPECT_EQ(status->RefreshTimestampGet(), 42);
    }
}

TEST(RuntimeStatus, AFailedRefreshLeavesTheLastReplyAndTheDescriptionListsFourAttributes) {
    World w;
    w.peer.answer("Stream.GetRuntimeStatus", StatusReply({1, 100, 101}, {2, 1, 1}));
    auto* status = w.stream->StatusGet();
    // The id and value arrays have unequal lengths, so the refresh throws.
    w.peer.answer("Stream.GetRuntimeStatus", StatusReply({1, 1}, {2}));  // unequal arrays
    EXPECT_ANY_THROW(status->Refresh());
    w.peer.clear("Stream.GetRuntimeStatus");
    w.peer.fail("Stream.GetRuntimeStatus", {"DomainError", "ConfigError"}, "gone");
    EXPECT_THROW(status->Refresh(), API::ConfigError);
    // Both failed refreshes leave the first reply's values and timestamp in place.
    EXPECT_EQ(status->StatusGet(), API::StreamRuntimeStatus::transmit_status::ACTIVE);
    EXPECT_EQ(status->ErrorSourceGet(), API::StreamRuntimeStatus::transmit_error_source::INTERFACE_HARDWARE);
    EXPECT_EQ(status->RefreshTimestampGet(), 42);
    w.peer.clear("Stream.GetRuntimeStatus");
    w.peer.answer("Stream.GetRuntimeStatus", StatusReply({1, 100, 101}, {2, 1, 1}));
    const std::string text = status->DescriptionGet();
    // The four attributes appear in this order, one per line.
    EXPECT_NE(text.find("  ErrorSource: Interface\n  ErrorStatus: OutOfResources\n  Refresh timestamp: 42\n"
                        "  Status: Active\n"),
              std::string::npos)
        << text;
}

TEST(RuntimeStatus, ConvertersKnowEveryListedValueAndRefuseOthers) {
    using S = API::StreamRuntimeStatus;
    EXPECT_EQ(API::ConvertRuntimeTransmitStatus(S::transmit_status::UNKNOWN), "UnknownTransmitStatus");
    EXPECT_EQ(API::ConvertRuntimeTransmitErrorSource(S::transmit_error_source::INTERFACE_HARDWARE), "Interface");
    std::ostringstream os;
    os << S::transmit_error_status::OUT_OF_RESOURCES << "|" << S::transmit_status::ACTIVE;
    EXPECT_EQ(os.str(), "OutOfResources|Active");
    const struct {
        std::function<void()> convert;
        std::string info;
    } refused[] = {
        {[] { API::ConvertRuntimeTransmitErrorSource(static_cast<S::transmit_error_source>(4)); },
         "API::StreamRuntimeStatus::transmit_error_source: 4"},
        {[] { API::ConvertRuntimeTransmitStatus(static_cast<S::transmit_status>(2)); },
         "API::StreamRuntimeStatus::transmit_status: 2"},
        {[] { API::ConvertRuntimeTransmitErrorStatus(static_cast<S::transmit_error_status>(-2)); },
         "API::StreamRuntimeStatus::transmit_error_status: -2"},
        {[] {
             std::ostringstream out;
             out << static_cast<S::transmit_error_source>(-5);
         },
         "API::StreamRuntimeStatus::transmit_error_source: -5"},
    };
    // Each refusal, including the one from operator<<, is a RemoteException with code
    // InvalidEnumException, server "localhost", and info naming the enum and the value.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.info);
        try {
            c.convert();
            ADD_FAILURE() << "no error";
        } catch (const RemoteException& e) {
            EXPECT_EQ(e.GetCode(), "InvalidEnumException");
            EXPECT_EQ(e.GetServer(), "localhost");
            EXPECT_EQ(e.GetAdditionalInfo(), c.info);
        }
    }
}

}  // namespace result_objects
}  // namespace

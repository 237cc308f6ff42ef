// The out-of-sequence and latency distribution results read through their
// counter tables and merged through their histories: typed tests generated
// from the tables, one instance per class, each record handed to the
// object's AcceptResult (a snapshot's, or its history's for a sample); and
// a table of merges for the two histories, with their rules for a map
// without time stamp and, for the latency distribution, the bucket lists.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <mutex>
#include <type_traits>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/analyser/LatencyDistribution.h"
#include "api/analyser/OutOfSequence.h"
#include "api/analyser/tests/AnalyserPeer.h"
#include "api/core/DataSize.h"
#include "api/core/Duration.h"
#include "api/core/PrivateExceptions.h"
#include "api/port/LoadweaverPort.h"
#include "api/results/LatencyDistributionResultHistory.h"
#include "api/results/LatencyDistributionResultSnapshot.h"
#include "api/results/OutOfSequenceResultHistory.h"
#include "api/results/OutOfSequenceResultSnapshot.h"
#include "api/results/detail/OutOfSequenceCounterTable.h"
#include "api/results/detail/TrackerCounterTable.h"
#include "api/server/LoadweaverServer.h"
#include "api/testing/Connected.h"
#include "CounterTableTest.h"

namespace {
namespace analyser_result_tables {

namespace C = Quandrel::Communication;
namespace OOS = C::OutOfSequence;
namespace LT = C::Latency::Tracker;
using API::Detail::WhenAbsent;
using TrafficServer::RemoteId;

constexpr long long kInterval = 250;

// What the server answers the snapshots' reads with (a description
// refreshes the snapshot first).
struct Replies {
    std::mutex mutex;
    OOS::Result sequence;
    LT::Result tracker;
};

// A port with an out-of-sequence analyser and a tracker on a server that
// answers their snapshot reads from `replies`, their history reads with
// empty records, and the sampling interval with 250 ns.
struct World {
    World() {
        auto state = std::make_shared<AnalyserPeer::State>();
        TrafficServer::Server::Options options = AnalyserPeer::WithAnalysers(state);
        auto analysers = options.extra;
        auto r = replies;
        options.extra = [analysers, r](TrafficServer::Server& peer) {
            analysers(peer);
            peer.serve<OOS::GetCounters>([r](const RemoteId&) {
                std::lock_guard<std::mutex> lock(r->mutex);
                return r->sequence;
            });
            peer.serve<OOS::GetHistoryCounters>([](const RemoteId&) { return OOS::History(); });
            peer.serve<OOS::GetIntervalDuration>([](const RemoteId&) { return kInterval; });
            peer.serve<LT::GetCounters>([r](const RemoteId&) {
                std::lock_guard<std::mutex> lock(r->mutex);
                return r->tracker;
            });
            peer.serve<LT::GetHistoryCounters>([](const RemoteId&) { return LT::ResultHistory(); });
            peer.serve<LT::GetIntervalDuration>([](const RemoteId&) { return kInterval; });
        };
        peer = std::make_unique<TrafficServer::Server>(options);
        server = root.add(*peer);
        port = server->PortCreate("trunk-1-1");
        sequence = port->RxOutOfSequenceBasicAdd();
        tracker = port->RxLatencyDistributionAdd();
    }

    std::shared_ptr<Replies> replies = std::make_shared<Replies>();
    std::unique_ptr<TrafficServer::Server> peer;
    Connected::Root root;
    API::LoadweaverServer* server = nullptr;
    API::LoadweaverPort* port = nullptr;
    API::OutOfSequence* sequence = nullptr;
    API::LatencyDistribution* tracker = nullptr;
};

// ---- The classes under test: how a map reaches an object of the class ----

struct SequenceSnapshotSubject {
    using Object = API::OutOfSequenceResultSnapshot;
    using Map = OOS::CounterMap;
    using Table = API::Detail::OutOfSequenceCounterTable<WhenAbsent::Raise>;
    static Object* With(World& w, const Map& m) {
        Object* o = w.sequence->ResultGet();
        const OOS::Result record(5, m);
        {
            std::lock_guard<std::mutex> lock(w.replies->mutex);
            w.replies->sequence = record;
        }
        o->AcceptResult(record);
        return o;
    }
};

struct SequenceSampleSubject {
    using Object = API::OutOfSequenceResultData;
    using Map = OOS::CounterMap;
    using Table = API::Detail::OutOfSequenceCounterTable<WhenAbsent::Interval>;
    static Object* With(World& w, const Map& m) {
        API::OutOfSequenceResultHistory* h = w.sequence->ResultHistoryGet();
        h->Clear();
        h->AcceptResult(OOS::History(5, {}, {m}));
        return h->CumulativeGetByIndex(0);
    }
};

struct TrackerSnapshotSubject {
    using Object = API::LatencyDistributionResultSnapshot;
    using Map = LT::CounterMap;
    using Table = API::Detail::TrackerCounterTable<false>;
    static Object* With(World& w, const Map& m) {
        Object* o = w.tracker->ResultGet();
        LT::Result record;
        record.timestamp = 5;
        record.counters = m;
        {
            std::lock_guard<std::mutex> lock(w.replies->mutex);
            w.replies->tracker = record;
        }
        o->AcceptResult(record);
        return o;
    }
};

struct TrackerSampleSubject {
    using Object = API::LatencyDistributionResultData;
    using Map = LT::CounterMap;
    using Table = API::Detail::TrackerCounterTable<true>;
    static Object* With(World& w, const Map& m) {
        API::LatencyDistributionResultHistory* h = w.tracker->ResultHistoryGet();
        h->Clear();
        LT::ResultHistory record;
        record.timestamp = 5;
        record.cumulative = {m};
        record.cumulativeBuckets = {{}};
        h->AcceptResult(record);
        return h->CumulativeGetByIndex(0);
    }
};

// The getter of each counter, written out here rather than taken from the
// tables: a getter reading another counter than its own shows.
template <class Object>
long long Call(const Object& o, OOS::CounterId id) {
    switch (id) {
        case OOS::PacketCount: return o.PacketCountGet();
        case OOS::ByteCount: return o.ByteCountGet();
        case OOS::Timestamp: return o.TimestampGet();
        case OOS::TimestampFirst: return o.TimestampFirstGet();
        case OOS::TimestampLast: return o.TimestampLastGet();
        case OOS::FramesizeMinimum: return o.FramesizeMinimumGet();
        case OOS::FramesizeMaximum: return o.FramesizeMaximumGet();
        case OOS::OutOfSequenceCount: return o.PacketCountOutOfSequenceGet();
        case OOS::InvalidSequenceCount: return o.PacketCountInvalidGet();
        case OOS::IntervalDuration: return o.IntervalDurationGet();
        case OOS::MissingPacketCount: return o.PacketCountMissingGet();
        case OOS::BiggestSequenceGap: return o.BiggestSequenceNumberGapGet();
    }
    throw std::logic_error("no getter");
}

template <class Object>
long long Call(const Object& o, LT::CounterId id) {
    switch (id) {
        case LT::PacketCount: return o.PacketCountGet();
        case LT::ByteCount: return o.ByteCountGet();
        case LT::Timestamp: return o.TimestampGet();
        case LT::TimestampFirst: return o.TimestampFirstGet();
        case LT::TimestampLast: return o.TimestampLastGet();
        case LT::FramesizeMinimum: return o.FramesizeMinimumGet();
        case LT::FramesizeMaximum: return o.FramesizeMaximumGet();
        case LT::MinimumLatency: return o.LatencyMinimumGet();
        case LT::AverageLatency: return o.LatencyAverageGet();
        case LT::MaximumLatency: return o.LatencyMaximumGet();
        case LT::Jitter: return o.JitterGet();
        case LT::RangeMinimum: return o.RangeMinimumGet();
        case LT::RangeMaximum: return o.RangeMaximumGet();
        case LT::BucketWidth: return o.BucketWidthGet();
        case LT::BucketCount: return o.BucketCountGet();
        case LT::PacketCountInvalid: return o.PacketCountInvalidGet();
        case LT::PacketCountBelowMinimum: return o.PacketCountBelowMinimumGet();
        case LT::PacketCountAboveMaximum: return o.PacketCountAboveMaximumGet();
        case LT::IntervalDuration:
            if constexpr (std::is_same<Object, API::LatencyDistributionResultData>::value)
                return o.IntervalDurationGet();
            throw std::logic_error("the snapshot has no interval duration");
        case LT::Resolution: break;
    }
    throw std::logic_error("no getter");
}

template <class Subject>
class SequenceTrackerCounterTable : public CounterTableTest::Fixture<Subject, World> {
protected:
    static bool Readable(std::size_t i) {
        // The snapshot of the tracker has no interval-duration getter.
        return !(std::is_same<typename Subject::Object, API::LatencyDistributionResultSnapshot>::value &&
                 static_cast<int>(Subject::Table::rows[i].id) == 290);
    }
};

}  // namespace analyser_result_tables

// The typed tests' parameters belong to the anonymous namespace itself,
// where the test list shows their names.
struct SequenceSnapshot : analyser_result_tables::SequenceSnapshotSubject {};
struct SequenceSample : analyser_result_tables::SequenceSampleSubject {};
struct TrackerSnapshot : analyser_result_tables::TrackerSnapshotSubject {};
struct TrackerSample : analyser_result_tables::TrackerSampleSubject {};

namespace analyser_result_tables {

using Subjects = ::testing::Types<SequenceSnapshot, SequenceSample, TrackerSnapshot, TrackerSample>;
TYPED_TEST_SUITE(SequenceTrackerCounterTable, Subjects);

TYPED_TEST(SequenceTrackerCounterTable, EachGetterReadsItsOwnCounterAndItsAttributeShowsIt) {
    using Self = SequenceTrackerCounterTable<TypeParam>;
    auto* o = TypeParam::With(this->w, Self::All());
    for (std::size_t i = 0; i < Self::Read::size(); ++i) {
        const auto& row = TypeParam::Table::rows[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(API::Detail::ToText(row.id), row.name);
        if (!Self::Readable(i)) continue;
        const long long v = Self::ValueOf(i);
        EXPECT_EQ(Call(*o, row.id), row.width == API::Detail::CounterWidth::Low32 ? API::Detail::Low32(v) : v);
        if (row.attribute == nullptr) continue;
        EXPECT_EQ(Self::Attribute(*o, row.attribute), Self::Text(row, v));
    }
}

TYPED_TEST(SequenceTrackerCounterTable, AnAbsentCounterFollowsItsRowsRule) {
    using Self = SequenceTrackerCounterTable<TypeParam>;
    for (std::size_t i = 0; i < Self::Read::size(); ++i) {
        const auto& row = TypeParam::Table::rows[i];
        SCOPED_TRACE(row.name);
        if (!Self::Readable(i) || static_cast<int>(row.id) == 120) continue;  // a sample is found by its time stamp
        auto* o = TypeParam::With(this->w, Self::All(row.id));
        switch (row.absent) {
            case WhenAbsent::Zero:
                EXPECT_EQ(Call(*o, row.id), 0);
                if (row.attribute != nullptr) {
                    EXPECT_EQ(Self::Attribute(*o, row.attribute), "0");
                }
                break;
            case WhenAbsent::Interval:
                EXPECT_EQ(Call(*o, row.id), kInterval);
                break;
            case WhenAbsent::Raise: {
                if (static_cast<int>(row.id) == 190 &&
                    std::is_same<TypeParam, SequenceSnapshot>::value) {
                    // Filled in from the analyser's history when accepted.
                    EXPECT_EQ(Call(*o, row.id), kInterval);
                    break;
                }
                const auto e =
                    Connected::Raised<API::PrivateExceptions::CounterUnavailable>([&] { Call(*o, row.id); });
                EXPECT_EQ(e.getMessage(), "The counter " + std::string(row.name) + " is unavailable");
                if (row.attribute != nullptr) {
                    EXPECT_EQ(Self::Attribute(*o, row.attribute), "(unavailable)");
                }
                break;
            }
        }
    }
}

TYPED_TEST(SequenceTrackerCounterTable, TheValidCountIsPacketsMinusInvalidWrappingIn64Bits) {
    using Self = SequenceTrackerCounterTable<TypeParam>;
    using Id = typename TypeParam::Map::key_type;
    const Id invalid = static_cast<Id>(std::is_same<Id, OOS::CounterId>::value ? 180 : 260);
    const struct {
        long long packets, invalid, valid;
    } cases[] = {{10, 3, 7}, {2, 5, -3}, {LLONG_MIN, 1, LLONG_MAX}, {LLONG_MAX, -1, LLONG_MIN}};
    for (const auto& c : cases) {
        auto m = Self::All();
        m[Id::PacketCount] = c.packets;
        m[invalid] = c.invalid;
        auto* o = TypeParam::With(this->w, m);
        EXPECT_EQ(o->PacketCountValidGet(), c.valid);
        EXPECT_EQ(Self::Attribute(*o, "PacketCount.Valid"), std::to_string(c.valid));
    }
    // Packets are read first.
    auto* o = TypeParam::With(this->w, Self::All(100));
    const auto e = Connected::Raised<API::PrivateExceptions::CounterUnavailable>([&] { o->PacketCountValidGet(); });
    EXPECT_EQ(e.getMessage(), "The counter PacketCount is unavailable");
}

// ---- Merges ------------------------------------------------------------------

// One step of a merge table: the time stamps of the incoming cumulative maps
// (-1: no Timestamp counter), the bucket lists sent with them, and what the
// cumulative list holds afterwards (time stamps, -1 for none), or the error.
struct MergeStep {
    std::vector<long long> incoming;
    std::size_t bucketLists;
    std::vector<long long> after;
    const char* error;  // nullptr, "Timestamp" (CounterUnavailable), "range", "capacity"
};

template <class Map>
Map Stamped(long long stamp, long long packets) {
    Map m;
    if (stamp >= 0) m[Map::key_type::Timestamp] = stamp;
    m[Map::key_type::PacketCount] = packets;
    return m;
}

template <class Sample>
std::vector<long long> Stamps(const std::vector<Sample*>& samples) {
    std::vector<long long> out;
    for (auto* s : samples) {
        try {
            out.push_back(s->TimestampGet());
        } catch (const API::PrivateExceptions::CounterUnavailable&) {
            out.push_back(-1);
        }
    }
    return out;
}

template <class Run>
void Expect(const MergeStep& step, Run run) {
    if (step.error == nullptr) {
        run();
    } else if (std::string(step.error) == "Timestamp") {
        const auto e = Connected::Raised<API::PrivateExceptions::CounterUnavailable>(run);
        EXPECT_EQ(e.GetAdditionalInfo(), "Timestamp");
    } else if (std::string(step.error) == "range") {
        EXPECT_THROW(run(), std::out_of_range);
    } else {
        EXPECT_THROW(run(), std::runtime_error);
    }
}

TEST(AnalyserHistoryMerge, OutOfSequenceMapsWithoutTimestampCountAsZero) {
    World w;
    API::OutOfSequenceResultHistory* h = w.sequence->ResultHistoryGet();
    const MergeStep steps[] = {
        {{-1}, 0, {-1}, nullptr},      // the first map of an empty list goes in as it came
        {{10}, 0, {-1}, "Timestamp"},  // and the newest sample then has no time stamp to compare
        {{}, 0, {}, "clear"},
        {{10, 10, 20}, 0, {10, 20}, nullptr},
        {{20, -1}, 0, {10, 20, 0}, nullptr},  // a map without one counts as 0
        {{0, 30}, 0, {10, 20, 0, 30}, nullptr},
    };
    long long packets = 0;
    for (const auto& step : steps) {
        if (step.error != nullptr && std::string(step.error) == "clear") {
            h->Clear();
            continue;
        }
        OOS::History record;
        record.timestamp = 9;
        for (long long s : step.incoming) record.cumulative.push_back(Stamped<OOS::CounterMap>(s, ++packets));
        Expect(step, [&] { h->AcceptResult(record); });
        EXPECT_EQ(Stamps(h->CumulativeGet()), step.after);
    }
    // The newest sample took every map of its time stamp: the last one's.
    EXPECT_EQ(h->CumulativeGetByIndex(1)->PacketCountGet(), 6);
    EXPECT_EQ(h->CumulativeGetByIndex(2)->PacketCountGet(), 8);
    // A full map without time stamp cannot take one.
    OOS::History full;
    OOS::CounterMap m;
    for (int i = 0; i < 20; ++i) m[static_cast<OOS::CounterId>(300 + i)] = i;
    full.cumulative = {m};
    EXPECT_THROW(h->AcceptResult(full), std::runtime_error);
    EXPECT_EQ(h->CumulativeLengthGet(), 4u);
}

TEST(AnalyserHistoryMerge, LatencyDistributionMapsWithoutTimestampFailAndBucketsGoByPosition) {
    World w;
    API::LatencyDistributionResultHistory* h = w.tracker->ResultHistoryGet();
    const MergeStep steps[] = {
        {{-1}, 1, {-1}, nullptr},             // the first map of an empty list goes in as it came
        {{10}, 1, {-1}, "Timestamp"},         // the newest has no time stamp to compare with
    };
    long long packets = 0;
    for (const auto& step : steps) {
        LT::ResultHistory record;
        for (long long s : step.incoming) record.cumulative.push_back(Stamped<LT::CounterMap>(s, ++packets));
        record.cumulativeBuckets.assign(step.bucketLists, {1, 2});
        Expect(step, [&] { h->AcceptResult(record); });
        EXPECT_EQ(Stamps(h->CumulativeGet()), step.after);
    }
    h->Clear();
    const MergeStep more[] = {
        {{10, 20}, 2, {10, 20}, nullptr},
        {{20, 30, -1, 40}, 4, {10, 20, 30}, "Timestamp"},  // stops at the map without time stamp
        {{30, 40, 50}, 2, {10, 20, 30, 40}, "range"},     // no bucket list for the third map
        {{40, 50}, 5, {10, 20, 30, 40, 50}, nullptr},     // lists beyond the maps are ignored
    };
    for (const auto& step : more) {
        LT::ResultHistory record;
        record.timestamp = 70;
        for (long long s : step.incoming) record.cumulative.push_back(Stamped<LT::CounterMap>(s, ++packets));
        for (std::size_t i = 0; i < step.bucketLists; ++i) record.cumulativeBuckets.push_back({static_cast<long long>(i), 1});
        Expect(step, [&] { h->AcceptResult(record); });
        EXPECT_EQ(Stamps(h->CumulativeGet()), step.after);
        EXPECT_EQ(h->RefreshTimestampGet(), 70);
    }
    // Each sample has the bucket list of its map's position; the one updated
    // in place has the newer list.
    EXPECT_EQ(h->CumulativeGetByIndex(3)->PacketCountBucketsGet(), (std::vector<int64_t>{0, 1}));
    EXPECT_EQ(h->CumulativeGetByIndex(4)->PacketCountBucketsGet(), (std::vector<int64_t>{1, 1}));
    EXPECT_EQ(h->CumulativeCompletedGet().size(), 4u);
    EXPECT_TRUE(h->IntervalCompletedGet().empty());
}

}  // namespace analyser_result_tables
}  // namespace

// The counter tables of the stream, frame and frame-size-modifier results,
// through each class's own getters, errors and description: typed tests
// generated from the tables, one instance per class, with the records
// served by the in-process traffic server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/core/DataSize.h"
#include "api/core/Duration.h"
#include "api/core/PrivateExceptions.h"
#include "api/results/FrameResultHistory.h"
#include "api/results/FrameResultSnapshot.h"
#include "api/results/FrameSizeModifierResultSnapshot.h"
#include "api/results/StreamResultHistory.h"
#include "api/results/StreamResultSnapshot.h"
#include "api/results/detail/FlowCounterTable.h"
#include "CounterTableTest.h"
#include "ResultWorld.h"

namespace {
namespace counter_tables {

using namespace ResultWorld;
using CounterTableTest::Call;
using Quandrel::RPC::RecursiveAttribute;
using API::Detail::WhenAbsent;

// Wraps members as one list attribute; the Reply helpers and the raw replies below build the
// server's answer shapes with it.
RecursiveAttribute List(std::vector<RecursiveAttribute> members) { return RecursiveAttribute(std::move(members)); }

// ---- The classes under test: how the server is told their counters, how
// an object holding them is reached, and the reply that carries a map. ----

struct StreamSnapshotSubject {
    using Object = API::StreamResultSnapshot;
    using Map = C::Stream::CounterMap;
    using Table = API::Detail::FlowCounterTable<C::Stream::CounterId, WhenAbsent::Raise>;
    // The command whose next reply AReplyWithUnequalArraysLeavesTheResultAsItWas replaces through
    // peer.answer, so it must name the read that Refresh sends.
    static constexpr const char* kRead = "Stream.GetCounters";
    // Stores the map with time stamp 5 under the stream's own id, replacing any earlier record, so
    // each Serve alone decides what the next read returns.
    static void Serve(World& w, const Map& m) { w.edit([&](Model& s) { s.streamCounters[w.streamId()] = {5, m}; }); }
    // ResultGet hands back the same object on each call, so this pointer is the one later
    // refreshes update or, when they throw, leave untouched.
    static Object* Fresh(World& w) {
        Object* o = w.stream->ResultGet();
        o->Refresh();
        return o;
    }
    static void Refresh(World& w) { w.stream->ResultGet()->Refresh(); }
    // Same shape as the served record, time stamp 5 then the map, so a test can swap in a
    // malformed map while the rest of the reply stays valid.
    static RecursiveAttribute Reply(RecursiveAttribute map) { return List({Quandrel::RPC::Pack(5LL), map}); }
};

// The frame twin of the stream snapshot: frame ids, the frame's counter map and its own snapshot
// command.
struct FrameSnapshotSubject {
    using Object = API::FrameResultSnapshot;
    using Map = C::Frame::CounterMap;
    using Table = API::Detail::FlowCounterTable<C::Frame::CounterId, WhenAbsent::Raise>;
    static constexpr const char* kRead = "Frame.GetCumulativeSnapshot";
    static void Serve(World& w, const Map& m) { w.edit([&](Model& s) { s.frameCounters[w.frameId()] = {5, m}; }); }
    static Object* Fresh(World& w) {
        Object* o = w.frame->ResultGet();
        o->Refresh();
        return o;
    }
    static void Refresh(World& w) { w.frame->ResultGet()->Refresh(); }
    static RecursiveAttribute Reply(RecursiveAttribute map) { return List({Quandrel::RPC::Pack(5LL), map}); }
};

// Its record is filled field by field instead of as a pair, and its reply carries a third element
// beside the time stamp and the map.
struct SizeModifierSnapshotSubject {
    using Object = API::FrameSizeModifierResultSnapshot;
    using Map = C::Frame::CounterMap;
    using Table = API::Detail::FlowCounterTable<C::Frame::CounterId, WhenAbsent::Raise>;
    static constexpr const char* kRead = "Frame.GetFrameSizeModifierResult";
    static void Serve(World& w, const Map& m) {
        w.edit([&](Model& s) {
            auto& record = s.sizes[w.frameId()];
            record.timestamp = 5;
            record.counters = m;
        });
    }
    static Object* Fresh(World& w) {
        Object* o = w.modifier->ResultGet();
        o->Refresh();
        return o;
    }
    static void Refresh(World& w) { w.modifier->ResultGet()->Refresh(); }
    static RecursiveAttribute Reply(RecursiveAttribute map) {
        // The third element is an empty int-to-long-long map, so only the counter map in the
        // middle can make the reply bad.
        return List({Quandrel::RPC::Pack(5LL), map, Quandrel::RPC::Pack(std::map<int, long long>{})});
    }
};


// A sample is reached as the one cumulative sample of its history.
struct StreamSampleSubject {
    using Object = API::StreamResultData;
    using Map = C::Stream::CounterMap;
    using Table = API::Detail::FlowCounterTable<C::Stream::CounterId, WhenAbsent::Interval>;
    // Samples read through the history command, and their table takes WhenAbsent::Interval instead
    // of Raise for absent counters.
    static constexpr const char* kRead = "Stream.GetHistoryCounters";
    static void Serve(World& w, const Map& m) {
        // A history with time stamp 5, no interval maps and one cumulative map, so the sample
        // under test is cumulative index 0.
        w.edit([&](Model& s) { s.streamHistory[w.streamId()] = C::Stream::History(5, {}, {m}); });
    }
    static Object* Fresh(World& w) {
        API::StreamResultHistory* h = w.stream->ResultHistoryGet();
        // Clear drops samples kept from an earlier Serve; without it the absent-counter test,
        // which serves again for each row, could read an older map at index 0.
        h->Clear();
        h->Refresh();
        return h->CumulativeGetByIndex(0);
    }
    static void Refresh(World& w) { w.stream->ResultHistoryGet()->Refresh(); }
    // Time stamp, an empty interval list and a one-map cumulative list, matching what Serve puts
    // in the history.
    static RecursiveAttribute Reply(RecursiveAttribute map) {
        return List({Quandrel::RPC::Pack(5LL), List({}), List({map})});
    }
};

struct FrameSampleSubject {
    using Object = API::FrameResultData;
    using Map = C::Frame::CounterMap;
    using Table = API::Detail::FlowCounterTable<C::Frame::CounterId, WhenAbsent::Interval>;
    static constexpr const char* kRead = "Frame.GetHistoryCounters";
    static void Serve(World& w, const Map& m) {
        w.edit([&](Model& s) { s.frameHistory[w.frameId()] = C::Frame::History(5, {}, {m}); });
    }
    static Object* Fresh(World& w) {
        API::FrameResultHistory* h = w.frame->ResultHistoryGet();
        h->Clear();
        h->Refresh();
        return h->CumulativeGetByIndex(0);
    }
    static void Refresh(World& w) { w.frame->ResultHistoryGet()->Refresh(); }
    static RecursiveAttribute Reply(RecursiveAttribute map) {
        return List({Quandrel::RPC::Pack(5LL), List({}), List({map})});
    }
};

// Binds the shared fixture to this file's World, so each typed test gets a fresh World as its
// member w.
template <class Subject>
class CounterTable : public CounterTableTest::Fixture<Subject, World> {};

}  // namespace counter_tables

// The typed tests' parameters belong to the anonymous namespace itself,
// where the test list shows their names.
struct StreamSnapshot : counter_tables::StreamSnapshotSubject {};
// These empty derivations only give the subjects new names; all behaviour comes from the
// counter_tables bases.
struct FrameSnapshot : counter_tables::FrameSnapshotSubject {};
struct SizeModifierSnapshot : counter_tables::SizeModifierSnapshotSubject {};
struct StreamSample : counter_tables::StreamSampleSubject {};
struct FrameSample : counter_tables::FrameSampleSubject {};

namespace counter_tables {

using Subjects = ::testing::Types<StreamSnapshot, FrameSnapshot, SizeModifierSnapshot, StreamSample, FrameSample>;
// Each TYPED_TEST below runs once per subject, five times in all.
TYPED_TEST_SUITE(CounterTable, Subjects);

TYPED_TEST(CounterTable, EachGetterReadsItsOwnCounterAndItsAttributeShowsIt) {
    using Self = CounterTable<TypeParam>;
    // Row i holds 1000003 × (i+1): row 0 gets 1000003, row 7 gets 8000024, so no two rows share a
    // value.
    auto m = Self::All();
    m.keys.push_back(m.keys[0]);  // a second entry of the first counter: the first wins
    m.values.push_back(-1);
    m.keys.push_back(static_cast<typename TypeParam::Map::key_type>(175));  // no getter reads it
    m.values.push_back(-2);
    TypeParam::Serve(this->w, m);
    auto* o = TypeParam::Fresh(this->w);
    for (std::size_t i = 0; i < Self::Read::size(); ++i) {
        const auto& row = TypeParam::Table::rows[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(API::Detail::ToText(row.id), row.name);
        // Call goes through the hand-written getter for the row's identifier, so a getter wired to
        // a neighbour's counter returns another row's multiple and fails here.
        EXPECT_EQ(Call(*o, row.id), Self::ValueOf(i));
        EXPECT_EQ(Self::Attribute(*o, row.attribute), Self::Text(row, Self::ValueOf(i)));
    }
    // Had the appended -1 for the first counter won, this would differ; the literal is ValueOf(0)
    // shown as a plain number.
    EXPECT_EQ(Self::Attribute(*o, "PacketCount"), "1000003");
}

TYPED_TEST(CounterTable, AnAbsentCounterRaisesWithItsNameWhileTheOthersAnswer) {
    using Self = CounterTable<TypeParam>;
    for (std::size_t i = 0; i < Self::Read::size(); ++i) {
        const auto& row = TypeParam::Table::rows[i];
        SCOPED_TRACE(row.name);
        // A fresh map per row with every counter but this row's, so exactly one counter is absent
        // at a time.
        TypeParam::Serve(this->w, Self::All(row.id));
        auto* o = TypeParam::Fresh(this->w);
        // The one row that does not raise when absent.
        if (row.id == decltype(row.id)::IntervalDuration) {
            // Snapshots fill it from the owner's history when accepting a
            // reply, samples ask their history at read: either way the
            // configured sampling interval.
            EXPECT_EQ(Call(*o, row.id), 1000000000LL);
            continue;
        }
        // Connected::Raised returns the exception caught from the call, so its message, public
        // name and server can be checked below.
        const auto e = Connected::Raised<API::PrivateExceptions::CounterUnavailable>([&] { Call(*o, row.id); });
        EXPECT_EQ(e.getMessage(), "The counter " + std::string(row.name) + " is unavailable");
        EXPECT_EQ(e.getPublicName(), "DomainError");
        EXPECT_EQ(e.GetServer(), "localhost");
        // The description does not raise for the missing counter; it shows "(unavailable)" in that
        // attribute's place.
        EXPECT_EQ(Self::Attribute(*o, row.attribute), "(unavailable)");
        // Every other row still answers, so one absent counter must not spoil the rest of the map.
        for (std::size_t j = 0; j < Self::Read::size(); ++j) {
            if (j != i) {
                EXPECT_NO_THROW(Call(*o, TypeParam::Table::rows[j].id));
            }
        }
    }
}

TYPED_TEST(CounterTable, FrameSizesAreTheLow32BitsAndTheOtherCountersAreWhole) {
    using Id = typename TypeParam::Map::key_type;
    auto m = CounterTable<TypeParam>::All();
    // (1 << 32) + 1514 is 4294968810; its low 32 bits are 1514, which the frame-size getter
    // returns.
    m[Id::FramesizeMaximum] = (1LL << 32) + 1514;
    // 2147483648 is 2^31; its low 32 bits read as signed give -2147483648, written below as
    // -2147483647 - 1 because 2147483648 does not fit an int literal.
    m[Id::FramesizeMinimum] = 2147483648LL;
    // The same number as a packet count keeps all 64 bits.
    m[Id::PacketCount] = (1LL << 32) + 1514;
    TypeParam::Serve(this->w, m);
    auto* o = TypeParam::Fresh(this->w);
    EXPECT_EQ(o->FramesizeMaximumGet(), 1514);
    EXPECT_EQ(o->FramesizeMinimumGet(), -2147483647 - 1);
    EXPECT_EQ(o->PacketCountGet(), (1LL << 32) + 1514);
    // The attribute shows the truncated 1514 as a data size, not the served value.
    EXPECT_EQ(CounterTable<TypeParam>::Attribute(*o, "Framesize.Maximum"), API::Detail::ToText(API::DataSize(1514)));
}

TYPED_TEST(CounterTable, AReplyWithUnequalArraysLeavesTheResultAsItWas) {
    using Id = typename TypeParam::Map::key_type;
    TypeParam::Serve(this->w, CounterTable<TypeParam>::All());
    auto* o = TypeParam::Fresh(this->w);
    // Two keys but one value: the map's arrays differ in length.
    const auto unequal = List({Quandrel::RPC::Pack(std::vector<int>{100, 110}), Quandrel::RPC::Pack(std::vector<long long>{1})});
    // Replaces the read's next reply with this map wrapped in the subject's own reply shape.
    this->w.peer.answer(TypeParam::kRead, TypeParam::Reply(unequal));
    EXPECT_ANY_THROW(TypeParam::Refresh(this->w));
    // The failed refresh keeps the earlier map: PacketCount is still ValueOf(0).
    EXPECT_EQ(o->PacketCountGet(), 1000003LL);
    // ValueOf(7) is what All served for IntervalDuration; after the throw the getter still answers
    // that served value, not the configured interval.
    EXPECT_EQ(Call(*o, Id::IntervalDuration), CounterTable<TypeParam>::ValueOf(7));
    // Seventeen counters are refused alike.
    std::vector<int> ids(17, 100);
    // Keys and values are now equal in length, seventeen each, yet the read raises
    // std::out_of_range and, as the next check shows, leaves the result as it was.
    std::vector<long long> values(17, 1);
    this->w.peer.answer(TypeParam::kRead,
                        TypeParam::Reply(List({Quandrel::RPC::Pack(ids), Quandrel::RPC::Pack(values)})));
    EXPECT_THROW(TypeParam::Refresh(this->w), std::out_of_range);
    EXPECT_EQ(o->PacketCountGet(), 1000003LL);
}

}  // namespace counter_tables
}  // namespace

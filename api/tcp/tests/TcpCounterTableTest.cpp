// The counter table of the TCP results through the snapshot's and the
// sample's own getters, errors and descriptions: every counter present and
// absent, the entries derived from several counters with the counter each
// names when one is missing, and the two descriptions' entry lists.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "api/core/PrivateExceptions.h"
#include "api/results/TCPResultData.h"
#include "api/results/TCPResultHistory.h"
#include "api/results/TCPResultSnapshot.h"
#include "api/results/detail/TcpCounterTable.h"
#include "api/results/tests/CounterTableTest.h"
#include "TcpWorld.h"

namespace {
namespace tcp_counter_table {

using namespace TcpWorld;
using Id = API::Detail::TcpCounterTable::Id;

// The getters, written out rather than taken from the table: a getter
// reading another counter than its own shows.
template <class Object>
long long Call(const Object& o, Id id) {
    // Each table id goes to the object's own getter, and the connection state is widened through
    // its enum so every row compares as long long.
    switch (id) {
        case Id::TimeSnapshotCreated: return o.TimestampGet();
        case Id::TimeFirstSnapshotCreated: return o.TimeFirstSnapshotCreated();
        case Id::TimeSnapshotRequested: return o.TimeSnapshotRequested();
        case Id::RxSegments: return o.RxSegmentCountTotalGet();
        case Id::RxOutOfOrder: return o.RxSegmentCountOutOfOrderGet();
        case Id::TxSegments: return o.TxSegmentCountTotalGet();
        case Id::RxHeaderBytes: return o.RxByteCountHeaderGet();
        case Id::RxPayloadBytes: return o.RxByteCountPayloadGet();
        case Id::TxHeaderBytes: return o.TxByteCountHeaderGet();
        case Id::TxPayloadBytes: return o.TxByteCountPayloadGet();
        case Id::CurrentReceiverWindow: return o.ReceiverWindowCurrentGet();
        case Id::MinimumReceiverWindow: return o.ReceiverWindowMinimumGet();
        case Id::MaximumReceiverWindow: return o.ReceiverWindowMaximumGet();
        case Id::CurrentCongestionWindow: return o.CongestionWindowCurrentGet();
        case Id::CurrentFlightSize: return o.FlightSizeCurrentGet();
        case Id::MinimumCongestionWindow: return o.CongestionWindowMinimumGet();
        case Id::MinimumFlightSize: return o.FlightSizeMinimumGet();
        case Id::MaximumCongestionWindow: return o.CongestionWindowMaximumGet();
        case Id::MaximumFlightSize: return o.FlightSizeMaximumGet();
        case Id::CurrentSlowStartThreshold: return o.SlowStartThresholdCurrentGet();
        case Id::MinimumSlowStartThreshold: return o.SlowStartThresholdMinimumGet();
        case Id::MaximumSlowStartThreshold: return o.SlowStartThresholdMaximumGet();
        case Id::RxtFast: return o.RetransmissionCountFastGet();
        case Id::RxtExpired: return o.RetransmissionCountSlowGet();
        case Id::CurrentRoundTripTime: return o.RoundTripTimeCurrentGet();
        case Id::AverageRoundTripTime: return o.RoundTripTimeAverageGet();
        case Id::MinimumRoundTripTime: return o.RoundTripTimeMinimumGet();
        case Id::MaximumRoundTripTime: return o.RoundTripTimeMaximumGet();
        case Id::TimeLastReceived: return o.RxTimestampLastGet();
        case Id::TimeLastSent: return o.TxTimestampLastGet();
        case Id::TimeSynReceived: return o.TimestampSynReceivedGet();
        case Id::NumSynReceived: return o.NumberOfSynReceivedGet();
        case Id::TimeSynSent: return o.TimestampSynSentGet();
        case Id::NumSynSent: return o.NumberOfSynSentGet();
        case Id::TimeEstablished: return o.TimestampEstablishedGet();
        case Id::TimeFinReceived: return o.TimestampFinReceivedGet();
        case Id::NumFinReceived: return o.NumberOfFinReceivedGet();
        case Id::TimeFinSent: return o.TimestampFinSentGet();
        case Id::NumFinSent: return o.NumberOfFinSentGet();
        case Id::ConnectionState: return static_cast<long long>(o.ConnectionStateGet());
        case Id::IntervalDuration: return o.IntervalDurationGet();
    }
    // Reached only for an id value that none of the cases lists, so a table row without a getter
    // here fails loudly.
    throw std::logic_error("no getter");
}

// The snapshot, refreshed with the map; the newest cumulative sample of a
// history whose reply carried the map.
struct TcpSubject {
    using Map = TcpWorld::Map;
    using Table = API::Detail::TcpCounterTable;
};
struct SnapshotSubject : TcpSubject {
    using Object = API::TCPResultSnapshot;
    // The number of entries the description must list; the history sample lists 36.
    static constexpr std::size_t kEntries = 39;
    // The map is served before Refresh so the snapshot reads it, and ResultGet returns the same
    // snapshot every time, so each call reloads one object.
    static Object& Holding(World& w, const Map& m) {
        w.serve(m);
        Object* o = w.tcp()->ResultGet();
        o->Refresh();
        return *o;
    }
};
struct SampleSubject : TcpSubject {
    using Object = API::TCPResultData;
    static constexpr std::size_t kEntries = 36;
    static Object& Holding(World& w, const Map& m) {
        API::TCPResultHistory* history = w.tcp()->ResultHistoryGet();
        // Clearing first makes the newest cumulative sample the one built from this map, not one
        // left by an earlier call.
        history->Clear();
        history->AcceptResult(T::History(7, {}, {m}));
        return *history->CumulativeLatestGet();
    }
};

template <class Subject>
class TcpTable : public CounterTableTest::Fixture<Subject, World> {
protected:
    using Base = CounterTableTest::Fixture<Subject, World>;
    // Passes this fixture's world to the subject's static Holding.
    typename Subject::Object& Holding(const Map& m) { return Subject::Holding(this->w, m); }
};

using Subjects = ::testing::Types<SnapshotSubject, SampleSubject>;
// Every typed test below runs once on the snapshot and once on the history sample.
TYPED_TEST_SUITE(TcpTable, Subjects);

TYPED_TEST(TcpTable, EveryCounterPresentReadsItsOwnValueAndAbsentNamesItself) {
    using Read = typename TestFixture::Read;
    // Walks the table rows by index, reloading the object twice for each row.
    for (std::size_t i = 0; i < Read::size(); ++i) {
        const auto& row = TypeParam::Table::rows[i];
        SCOPED_TRACE(row.name);
        auto& full = this->Holding(TestFixture::All());
        // The connection state comes back cut to 32 bits because the enum holds an int; every
        // other counter comes back whole.
        EXPECT_EQ(Call(full, row.id), row.id == Id::ConnectionState
                                          ? static_cast<long long>(static_cast<std::int32_t>(TestFixture::ValueOf(i)))
                                          : TestFixture::ValueOf(i));
        // A row with a null attribute has a getter but no attribute text.
        if (row.attribute != nullptr) {
            EXPECT_EQ(TestFixture::Attribute(full, row.attribute), TestFixture::Text(row, TestFixture::ValueOf(i)));
        }
        // The second map lacks only this row's counter, so its getter must raise and name that
        // counter.
        auto& lacking = this->Holding(TestFixture::All(static_cast<int>(row.id)));
        try {
            Call(lacking, row.id);
            ADD_FAILURE() << "read without the counter";
        } catch (const API::PrivateExceptions::CounterUnavailable& e) {
            EXPECT_EQ(e.getInfo(), row.name);
            EXPECT_EQ(e.getMessage(), std::string("The counter ") + row.name + " is unavailable");
        }
        if (row.attribute != nullptr) {
            // An absent counter shows as "(unavailable)" in the attribute text instead of raising.
            EXPECT_EQ(TestFixture::Attribute(lacking, row.attribute), "(unavailable)");
        }
    }
}

// A derived reading of one map, and the counter its error names.
struct DerivedCase {
    const char* label;
    // Pairs of a table id given as its number and the value served for it; the ids are cast
    // unchecked.
    std::vector<std::pair<int, long long>> entries;
    const char* attribute;
    const char* text;     // the attribute's text
    const char* missing;  // the counter the getter's error names ("" when it reads)
};

TYPED_TEST(TcpTable, DerivedEntriesReadTheirCountersInOrder) {
    // The extremes show that sums and differences wrap instead of saturating or raising.
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    // Worked numbers: header 1000 plus payload 24 gives 1024, shown as "1.00 KiB". When a counter
    // is missing, the error names the first missing one in read order, so with neither
    // retransmission counter it names RxtFast. kMax plus 1 wraps to the minimum. 2500001000 minus
    // the origin 1000 gives "2.50s", kMax minus kMin wraps to "-1.00ns", and 3000 minus 1000 gives
    // "2.00us". For the FIN-sent time, a zero in id 402 reads "(not available)" and an absent id
    // 402 reads "(unavailable)".
    const DerivedCase cases[] = {
        {"header and payload", {{160, 1000}, {170, 24}}, "Rx.ByteCount.Total", "1.00 KiB", ""},
        {"payload alone", {{170, 24}}, "Rx.ByteCount.Total", "(unavailable)", "RxHeaderBytes"},
        {"header alone", {{160, 24}}, "Rx.ByteCount.Total", "(unavailable)", "RxPayloadBytes"},
        {"neither retransmission", {}, "RetransmissionCount.Total", "(unavailable)", "RxtFast"},
        {"wrapping total", {{290, kMax}, {300, 1}}, "RetransmissionCount.Total", "-9223372036854775808", ""},
        {"relative", {{110, 1000}, {370, 2500001000}}, "Time.SynSent", "2.50s", ""},
        {"relative without origin", {{370, 5}}, "Time.SynSent", "(unavailable)", ""},
        {"relative, extremes", {{110, kMin}, {380, kMax}}, "Time.Established", "-1.00ns", ""},
        {"no FIN sent", {{402, 0}}, "Time.FinSent", "(not available)", ""},
        {"FIN count absent", {{400, 7}, {110, 0}}, "Time.FinSent", "(unavailable)", ""},
        {"FIN received", {{392, 1}, {390, 3000}, {110, 1000}}, "Time.FinReceived", "2.00us", ""},
    };
    for (const DerivedCase& c : cases) {
        SCOPED_TRACE(c.label);
        Map m;
        // Each case starts from an empty map, so only its own entries are served.
        for (const auto& e : c.entries) m[static_cast<Id>(e.first)] = e.second;
        auto& o = this->Holding(m);
        EXPECT_EQ(TestFixture::Attribute(o, c.attribute), c.text);
        // Only the two Total attributes have a summing getter, so the relative times are checked
        // through their text alone.
        if (std::string(c.attribute).find("Total") == std::string::npos) continue;
        const auto total = [&] {
            return std::string(c.attribute) == "Rx.ByteCount.Total" ? o.RxByteCountTotalGet()
                                                                     : o.RetransmissionCountTotalGet();
        };
        // An empty missing field means both counters are present, so the sum must not throw even
        // when it wraps.
        if (*c.missing == '\0') {
            EXPECT_NO_THROW(total());
            continue;
        }
        try {
            total();
            ADD_FAILURE() << "summed";
        } catch (const API::PrivateExceptions::CounterUnavailable& e) {
            EXPECT_EQ(e.getInfo(), c.missing);
        }
    }
}

TYPED_TEST(TcpTable, TheDescriptionListsItsEntriesAndTheStateIsTakenUnchecked) {
    auto& o = this->Holding(TestFixture::All());
    const std::string text = o.DescriptionGet();
    std::size_t attributes = 0;
    // Counts lines that open with exactly two spaces; a space as the third character marks a
    // deeper line, which is not an entry.
    for (std::size_t at = text.find("\n  "); at != std::string::npos; at = text.find("\n  ", at + 1))
        if (text.compare(at + 3, 1, " ") != 0) ++attributes;
    EXPECT_EQ(attributes, TypeParam::kEntries);
    // 0, 12 and -1 lie outside 1 to 11, and (1 << 32) + 5 has 5 in its low 32 bits. The results
    // getter returns each one cast to 32 bits, without the range check and logging that
    // TCPSessionInfo::ConnectionStateGet applies.
    for (long long state : {0LL, 12LL, -1LL, (1LL << 32) + 5}) {
        SCOPED_TRACE(state);
        Map m;
        m[Id::ConnectionState] = state;
        EXPECT_EQ(static_cast<long long>(this->Holding(m).ConnectionStateGet()), static_cast<std::int32_t>(state));
    }
}

}  // namespace tcp_counter_table
}  // namespace

#pragma once
// The counters of one TCP session, as the TCP result snapshot and the
// samples of the TCP result history read them: one row per counter (41), and
// the entries of their descriptions that are not one counter shown as it
// is: the three totals, the times relative to the session's first sample
// (two of them shown only once their FIN was counted) and, on the snapshot
// only, the two byte rates and the kind of the counters.
//
// Unlike the HTTP session counters, the sample's own time stamp is counter
// 100 (TimeSnapshotCreated) and the origin of every relative time and rate
// is counter 110 (TimeFirstSnapshotCreated).
//
// Every derived value is computed in wrapping 64-bit arithmetic: a server
// may send any value, and a total or difference must not overflow. A
// derived value reads its counters in a fixed order and fails with the
// first one missing: the time stamp before the origin, the header bytes
// before the payload, the fast retransmissions before the slow ones; a rate
// reads its last-segment time, the origin, then the total; a FIN entry its
// count before anything else.
//
// Stateless; the maps belong to the result object that holds them.
#include <cstddef>
#include <string>

#include "api/core/DataRate.h"
#include "api/core/DataSize.h"
#include "api/core/Duration.h"
#include "api/core/MetaData.h"
#include "api/core/ResultDataType.h"
#include "api/detail/TextForm.h"
#include "api/results/detail/CounterTable.h"
#include "api/results/detail/SampleStore.h"
#include "communication/CounterMap.h"
#include "communication/CounterTypes.h"
#include "communication/ResultRecords.h"

namespace API {
namespace Detail {

struct TcpCounterTable {
    using Id = Quandrel::Communication::TCP::SessionInfo::CounterId;
    static constexpr CounterText D = CounterText::Decimal;
    static constexpr CounterText S = CounterText::DataSize;
    static constexpr CounterText T = CounterText::Duration;
    static constexpr CounterWidth F = CounterWidth::Full;
    static constexpr WhenAbsent R = WhenAbsent::Raise;
    // Rows without an attribute are shown by a derived entry or not at all.
    static constexpr CounterRow<Id> rows[] = {
        {Id::TimeSnapshotCreated, "TimeSnapshotCreated", "Timestamp", D, F, R},
        {Id::TimeFirstSnapshotCreated, "TimeFirstSnapshotCreated", nullptr, D, F, R},
        {Id::TimeSnapshotRequested, "TimeSnapshotRequested", nullptr, D, F, R},
        {Id::RxSegments, "RxSegments", "Rx.SegmentCount", D, F, R},
        {Id::RxOutOfOrder, "RxOutOfOrder", "Rx.SegmentCount.OutOfOrder", D, F, R},
        {Id::TxSegments, "TxSegments", "Tx.SegmentCount", D, F, R},
        {Id::RxHeaderBytes, "RxHeaderBytes", "Rx.ByteCount.Header", S, F, R},
        {Id::RxPayloadBytes, "RxPayloadBytes", "Rx.ByteCount.Payload", S, F, R},
        {Id::TxHeaderBytes, "TxHeaderBytes", "Tx.ByteCount.Header", S, F, R},
        {Id::TxPayloadBytes, "TxPayloadBytes", "Tx.ByteCount.Payload", S, F, R},
        {Id::CurrentReceiverWindow, "CurrentReceiverWindow", "ReceiverWindow.Current", S, F, R},
        {Id::MinimumReceiverWindow, "MinimumReceiverWindow", "ReceiverWindow.Minimum", S, F, R},
        {Id::MaximumReceiverWindow, "MaximumReceiverWindow", "ReceiverWindow.Maximum", S, F, R},
        {Id::CurrentCongestionWindow, "CurrentCongestionWindow", "CongestionWindow.Current", S, F, R},
        {Id::CurrentFlightSize, "CurrentFlightSize", "FlightSize.Current", S, F, R},
        {Id::MinimumCongestionWindow, "MinimumCongestionWindow", "CongestionWindow.Minimum", S, F, R},
        {Id::MinimumFlightSize, "MinimumFlightSize", "FlightSize.Minimum", S, F, R},
        {Id::MaximumCongestionWindow, "MaximumCongestionWindow", "CongestionWindow.Maximum", S, F, R},
        {Id::MaximumFlightSize, "MaximumFlightSize", "FlightSize.Maximum", S, F, R},
        {Id::CurrentSlowStartThreshold, "CurrentSlowStartThreshold", "SlowStartThreshold.Current", S, F, R},
        {Id::MinimumSlowStartThreshold, "MinimumSlowStartThreshold", "SlowStartThreshold.Minimum", S, F, R},
        {Id::MaximumSlowStartThreshold, "MaximumSlowStartThreshold", "SlowStartThreshold.Maximum", S, F, R},
        {Id::RxtFast, "RxtFast", "RetransmissionCount.Fast", D, F, R},
        {Id::RxtExpired, "RxtExpired", "RetransmissionCount.Slow", D, F, R},
        {Id::CurrentRoundTripTime, "CurrentRoundTripTime", "RoundTripTime.Current", T, F, R},
        {Id::AverageRoundTripTime, "AverageRoundTripTime", "RoundTripTime.Average", T, F, R},
        {Id::MinimumRoundTripTime, "MinimumRoundTripTime", "RoundTripTime.Minimum", T, F, R},
        {Id::MaximumRoundTripTime, "MaximumRoundTripTime", "RoundTripTime.Maximum", T, F, R},
        {Id::TimeLastReceived, "TimeLastReceived", nullptr, D, F, R},
        {Id::TimeLastSent, "TimeLastSent", nullptr, D, F, R},
        {Id::TimeSynReceived, "TimeSynReceived", nullptr, D, F, R},
        {Id::NumSynReceived, "NumSynReceived", nullptr, D, F, R},
        {Id::TimeSynSent, "TimeSynSent", nullptr, D, F, R},
        {Id::NumSynSent, "NumSynSent", nullptr, D, F, R},
        {Id::TimeEstablished, "TimeEstablished", nullptr, D, F, R},
        {Id::TimeFinReceived, "TimeFinReceived", nullptr, D, F, R},
        {Id::NumFinReceived, "NumFinReceived", nullptr, D, F, R},
        {Id::TimeFinSent, "TimeFinSent", nullptr, D, F, R},
        {Id::NumFinSent, "NumFinSent", nullptr, D, F, R},
        {Id::ConnectionState, "ConnectionState", nullptr, D, F, R},
        {Id::IntervalDuration, "IntervalDuration", nullptr, D, F, R},
    };

    // The description entries that are not one counter as it is.
    enum class Entry { Relative, FinGated, Total, Rate, Kind };
    struct Derived {
        const char* attribute;
        Entry entry;
        Id first;   // the time stamp, the FIN count, the first operand, or the last-segment time
        Id second;  // the FIN's time stamp, the second operand, or the total's first operand
        Id third;   // a rate's second operand
        CounterText text;  // a total's text
        bool snapshotOnly;
    };
    static constexpr Derived derived[] = {
        {"Cumulative/Interval", Entry::Kind, Id::TimeSnapshotCreated, Id::TimeSnapshotCreated,
         Id::TimeSnapshotCreated, D, true},
        {"RetransmissionCount.Total", Entry::Total, Id::RxtFast, Id::RxtExpired, Id::RxtExpired, D, false},
        {"Rx.ByteCount.Rate", Entry::Rate, Id::TimeLastReceived, Id::RxHeaderBytes, Id::RxPayloadBytes, D, true},
        {"Rx.ByteCount.Total", Entry::Total, Id::RxHeaderBytes, Id::RxPayloadBytes, Id::RxPayloadBytes, S, false},
        {"Rx.Time.Last", Entry::Relative, Id::TimeLastReceived, Id::TimeLastReceived, Id::TimeLastReceived, D,
         false},
        {"Time.Established", Entry::Relative, Id::TimeEstablished, Id::TimeEstablished, Id::TimeEstablished, D,
         false},
        {"Time.FinReceived", Entry::FinGated, Id::NumFinReceived, Id::TimeFinReceived, Id::TimeFinReceived, D,
         false},
        {"Time.FinSent", Entry::FinGated, Id::NumFinSent, Id::TimeFinSent, Id::TimeFinSent, D, false},
        {"Time.SynReceived", Entry::Relative, Id::TimeSynReceived, Id::TimeSynReceived, Id::TimeSynReceived, D,
         false},
        {"Time.SynSent", Entry::Relative, Id::TimeSynSent, Id::TimeSynSent, Id::TimeSynSent, D, false},
        {"Tx.ByteCount.Rate", Entry::Rate, Id::TimeLastSent, Id::TxHeaderBytes, Id::TxPayloadBytes, D, true},
        {"Tx.ByteCount.Total", Entry::Total, Id::TxHeaderBytes, Id::TxPayloadBytes, Id::TxPayloadBytes, S, false},
        {"Tx.Time.Last", Entry::Relative, Id::TimeLastSent, Id::TimeLastSent, Id::TimeLastSent, D, false},
    };
};

// What a TCP result keeps of a received map: its entries, in identifier
// order, in two flat arrays (the received map is already flat and ordered;
// the sample keeps it without the ordering rules).
using TcpFlatMap = Quandrel::Communication::FastMap<TcpCounterTable::Id, long long>;

inline TcpFlatMap Flattened(const Quandrel::Communication::TCP::SessionInfo::CounterMap& counters) {
    return counters;
}

// The readings of one TCP counter map, by the table: `Map` a map kind with a
// pointer-giving or ordered-map lookup (CounterTable.h).
template <class Map>
struct TcpCounters {
    using Table = TcpCounterTable;
    using Id = Table::Id;
    using Read = CounterRead<Table>;

    static long long Value(const Map& counters, Id id) { return Read::Value(counters, id); }
    // a + b, a read first.
    static long long Total(const Map& counters, Id a, Id b) {
        const long long first = Value(counters, a);
        return WrappingSum(first, Value(counters, b));
    }
    // A server time as a duration since the session's first sample, the
    // time read first.
    static long long Relative(const Map& counters, Id time) {
        const long long at = Value(counters, time);
        return WrappingDifference(at, Value(counters, Id::TimeFirstSnapshotCreated));
    }
    // The state: the low 32 bits, unchecked.
    static int State(const Map& counters) { return Low32(Value(counters, Id::ConnectionState)); }

    // The table's plain entries and the derived ones (the snapshot's too when
    // `snapshot`), each computed when the description is printed.
    static void RegisterAttributes(MetaData& node, const Map& counters, bool snapshot) {
        const Map* held = &counters;
        Read::RegisterAttributes(node, [held](Id id) { return Value(*held, id); });
        for (const Table::Derived& d : Table::derived) {
            if (d.snapshotOnly && !snapshot) continue;
            const Table::Derived* e = &d;
            node.RegisterAttribute(e->attribute, [held, e]() { return Text(*held, *e); });
        }
    }

    static std::string Text(const Map& counters, const Table::Derived& e) {
        switch (e.entry) {
            case Table::Entry::Kind:
                return ToText(ResultDataType::Cumulative);
            case Table::Entry::Total:
                return CounterAttributeText(e.text, Total(counters, e.first, e.second));
            case Table::Entry::Relative:
                return ToText(Duration(Relative(counters, e.first)));
            case Table::Entry::FinGated:
                if (Value(counters, e.first) == 0) return "(not available)";
                return ToText(Duration(Relative(counters, e.second)));
            case Table::Entry::Rate: {
                const long long over = Relative(counters, e.first);
                const long long bytes = Total(counters, e.second, e.third);
                return ToText(DataRate(DataSize(bytes), Duration(over)));
            }
        }
        return std::string();
    }
};

// The time stamp of a TCP sample is its TimeSnapshotCreated.
template <>
struct TimestampCounter<TcpCounterTable::Id> {
    static constexpr TcpCounterTable::Id value = TcpCounterTable::Id::TimeSnapshotCreated;
};

}  // namespace Detail
}  // namespace API

// The 44 counter getters of a TCP result class, each forwarding to the
// class's record `fImpl` (Value, Total, State of TcpCounters over the map it
// holds). Use inside `namespace API`, with `Id` the TCP counter identifier.
#define LW_TCP_COUNTER_GETTERS(Class) \
    int64_t Class::TimestampGet() const { return fImpl->Value(Id::TimeSnapshotCreated); }                            \
    int64_t Class::TimeFirstSnapshotCreated() const { return fImpl->Value(Id::TimeFirstSnapshotCreated); }           \
    int64_t Class::TimeSnapshotRequested() const { return fImpl->Value(Id::TimeSnapshotRequested); }                 \
    int64_t Class::RxSegmentCountTotalGet() const { return fImpl->Value(Id::RxSegments); }                           \
    int64_t Class::RxSegmentCountOutOfOrderGet() const { return fImpl->Value(Id::RxOutOfOrder); }                    \
    int64_t Class::TxSegmentCountTotalGet() const { return fImpl->Value(Id::TxSegments); }                           \
    int64_t Class::RxByteCountHeaderGet() const { return fImpl->Value(Id::RxHeaderBytes); }                          \
    int64_t Class::RxByteCountPayloadGet() const { return fImpl->Value(Id::RxPayloadBytes); }                        \
    int64_t Class::RxByteCountTotalGet() const { return fImpl->Total(Id::RxHeaderBytes, Id::RxPayloadBytes); }       \
    int64_t Class::TxByteCountHeaderGet() const { return fImpl->Value(Id::TxHeaderBytes); }                          \
    int64_t Class::TxByteCountPayloadGet() const { return fImpl->Value(Id::TxPayloadBytes); }                        \
    int64_t Class::TxByteCountTotalGet() const { return fImpl->Total(Id::TxHeaderBytes, Id::TxPayloadBytes); }       \
    int64_t Class::ReceiverWindowCurrentGet() const { return fImpl->Value(Id::CurrentReceiverWindow); }              \
    int64_t Class::ReceiverWindowMinimumGet() const { return fImpl->Value(Id::MinimumReceiverWindow); }              \
    int64_t Class::ReceiverWindowMaximumGet() const { return fImpl->Value(Id::MaximumReceiverWindow); }              \
    int64_t Class::CongestionWindowCurrentGet() const { return fImpl->Value(Id::CurrentCongestionWindow); }          \
    int64_t Class::CongestionWindowMinimumGet() const { return fImpl->Value(Id::MinimumCongestionWindow); }          \
    int64_t Class::CongestionWindowMaximumGet() const { return fImpl->Value(Id::MaximumCongestionWindow); }          \
    int64_t Class::FlightSizeCurrentGet() const { return fImpl->Value(Id::CurrentFlightSize); }                      \
    int64_t Class::FlightSizeMinimumGet() const { return fImpl->Value(Id::MinimumFlightSize); }                      \
    int64_t Class::FlightSizeMaximumGet() const { return fImpl->Value(Id::MaximumFlightSize); }                      \
    int64_t Class::SlowStartThresholdCurrentGet() const { return fImpl->Value(Id::CurrentSlowStartThreshold); }      \
    int64_t Class::SlowStartThresholdMinimumGet() const { return fImpl->Value(Id::MinimumSlowStartThreshold); }      \
    int64_t Class::SlowStartThresholdMaximumGet() const { return fImpl->Value(Id::MaximumSlowStartThreshold); }      \
    int64_t Class::RetransmissionCountFastGet() const { return fImpl->Value(Id::RxtFast); }                          \
    int64_t Class::RetransmissionCountSlowGet() const { return fImpl->Value(Id::RxtExpired); }                       \
    int64_t Class::RetransmissionCountTotalGet() const { return fImpl->Total(Id::RxtFast, Id::RxtExpired); }         \
    int64_t Class::RoundTripTimeCurrentGet() const { return fImpl->Value(Id::CurrentRoundTripTime); }                \
    int64_t Class::RoundTripTimeAverageGet() const { return fImpl->Value(Id::AverageRoundTripTime); }                \
    int64_t Class::RoundTripTimeMinimumGet() const { return fImpl->Value(Id::MinimumRoundTripTime); }                \
    int64_t Class::RoundTripTimeMaximumGet() const { return fImpl->Value(Id::MaximumRoundTripTime); }                \
    int64_t Class::RxTimestampLastGet() const { return fImpl->Value(Id::TimeLastReceived); }                         \
    int64_t Class::TxTimestampLastGet() const { return fImpl->Value(Id::TimeLastSent); }                             \
    int64_t Class::TimestampSynSentGet() const { return fImpl->Value(Id::TimeSynSent); }                             \
    int64_t Class::TimestampSynReceivedGet() const { return fImpl->Value(Id::TimeSynReceived); }                     \
    int64_t Class::TimestampEstablishedGet() const { return fImpl->Value(Id::TimeEstablished); }                     \
    int64_t Class::TimestampFinSentGet() const { return fImpl->Value(Id::TimeFinSent); }                             \
    int64_t Class::TimestampFinReceivedGet() const { return fImpl->Value(Id::TimeFinReceived); }                     \
    int64_t Class::NumberOfSynSentGet() const { return fImpl->Value(Id::NumSynSent); }                               \
    int64_t Class::NumberOfSynReceivedGet() const { return fImpl->Value(Id::NumSynReceived); }                       \
    int64_t Class::NumberOfFinSentGet() const { return fImpl->Value(Id::NumFinSent); }                               \
    int64_t Class::NumberOfFinReceivedGet() const { return fImpl->Value(Id::NumFinReceived); }                       \
    TCPConnectionState Class::ConnectionStateGet() const { return static_cast<TCPConnectionState>(fImpl->State()); } \
    int64_t Class::IntervalDurationGet() const { return fImpl->Value(Id::IntervalDuration); }

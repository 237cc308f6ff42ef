#pragma once
// The counter table of the basic latency results: the flow counters, the
// latency figures, the invalid packets and the interval duration. The
// samples read a missing interval duration from their history at every
// read; the snapshot has no fallback and raises.
//
// The valid packets are not a row: they are derived from PacketCount and
// PacketCountInvalid (ValidPackets below), so no map carries them.
#include "api/results/detail/CounterTable.h"
#include "communication/CounterTypes.h"

namespace API {
namespace Detail {

template <WhenAbsent IntervalRule>
struct LatencyBasicCounterTable {
    using Id = Quandrel::Communication::Latency::Basic::CounterId;
    static constexpr CounterRow<Id> rows[] = {
        {Id::PacketCount, "PacketCount", "PacketCount", CounterText::Decimal, CounterWidth::Full, WhenAbsent::Raise},
        {Id::ByteCount, "ByteCount", "ByteCount", CounterText::DataSize, CounterWidth::Full, WhenAbsent::Raise},
        {Id::Timestamp, "Timestamp", "Timestamp", CounterText::Duration, CounterWidth::Full, WhenAbsent::Raise},
        {Id::TimestampFirst, "TimestampFirst", "Timestamp.First", CounterText::Duration, CounterWidth::Full,
         WhenAbsent::Raise},
        {Id::TimestampLast, "TimestampLast", "Timestamp.Last", CounterText::Duration, CounterWidth::Full,
         WhenAbsent::Raise},
        {Id::FramesizeMinimum, "FramesizeMinimum", "Framesize.Minimum", CounterText::DataSize, CounterWidth::Low32,
         WhenAbsent::Raise},
        {Id::FramesizeMaximum, "FramesizeMaximum", "Framesize.Maximum", CounterText::DataSize, CounterWidth::Low32,
         WhenAbsent::Raise},
        {Id::MinimumLatency, "MinimumLatency", "Latency.Minimum", CounterText::Duration, CounterWidth::Full,
         WhenAbsent::Raise},
        {Id::AverageLatency, "AverageLatency", "Latency.Average", CounterText::Duration, CounterWidth::Full,
         WhenAbsent::Raise},
        {Id::MaximumLatency, "MaximumLatency", "Latency.Maximum", CounterText::Duration, CounterWidth::Full,
         WhenAbsent::Raise},
        {Id::Jitter, "Jitter", "Jitter", CounterText::Duration, CounterWidth::Full, WhenAbsent::Raise},
        {Id::PacketCountInvalid, "PacketCountInvalid", "PacketCount.Invalid", CounterText::Decimal,
         CounterWidth::Full, WhenAbsent::Raise},
        {Id::IntervalDuration, "IntervalDuration", "Interval.Duration", CounterText::Duration, CounterWidth::Full,
         IntervalRule},
    };
};

// Received minus invalid packets, in wrapping 64-bit arithmetic and not
// clamped (negative when the server reports more invalid than received).
// PacketCount is read first, so when both are absent the error names it.
template <class Core>
long long ValidPackets(const Core& core) {
    using Id = Quandrel::Communication::Latency::Basic::CounterId;
    const long long packets = core.Value(Id::PacketCount);
    return WrappingDifference(packets, core.Value(Id::PacketCountInvalid));
}

// "PacketCount.Valid", registered beside the table's attributes.
template <class Core>
void RegisterValidPackets(MetaData& node, const Core& core) {
    node.RegisterAttribute("PacketCount.Valid", [&core] { return std::to_string(ValidPackets(core)); });
}

}  // namespace Detail
}  // namespace API

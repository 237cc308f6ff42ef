#pragma once
// The counter table of the size-distribution trigger's results: the flow
// counters without an interval duration (the area has none) and the packets
// below and above the tracked frame sizes. The packets per frame size ride
// beside the map in the record, not in the table.
#include "api/results/detail/CounterTable.h"
#include "communication/CounterTypes.h"

namespace API {
namespace Detail {

struct SizeDistributionCounterTable {
    using Id = Quandrel::Communication::SizeDistribution::CounterId;
    static constexpr CounterRow<Id> rows[] = {
        {Id::PacketCount, "PacketCount", "PacketCount", CounterText::Decimal, CounterWidth::Full, WhenAbsent::Raise},
        {Id::ByteCount, "ByteCount", "ByteCount", CounterText::DataSize, CounterWidth::Full, WhenAbsent::Raise},
        {Id::PacketCountBelowMinimum, "PacketCountBelowMinimum", "PacketCount.BelowMinimum", CounterText::Decimal,
         CounterWidth::Full, WhenAbsent::Raise},
        {Id::PacketCountAboveMaximum, "PacketCountAboveMaximum", "PacketCount.AboveMaximum", CounterText::Decimal,
         CounterWidth::Full, WhenAbsent::Raise},
        {Id::Timestamp, "Timestamp", "Timestamp", CounterText::Duration, CounterWidth::Full, WhenAbsent::Raise},
        {Id::TimestampFirst, "TimestampFirst", "Timestamp.First", CounterText::Duration, CounterWidth::Full,
         WhenAbsent::Raise},
        {Id::TimestampLast, "TimestampLast", "Timestamp.Last", CounterText::Duration, CounterWidth::Full,
         WhenAbsent::Raise},
        {Id::FramesizeMinimum, "FramesizeMinimum", "Framesize.Minimum", CounterText::DataSize, CounterWidth::Low32,
         WhenAbsent::Raise},
        {Id::FramesizeMaximum, "FramesizeMaximum", "Framesize.Maximum", CounterText::DataSize, CounterWidth::Low32,
         WhenAbsent::Raise},
    };
};

}  // namespace Detail
}  // namespace API

#pragma once
// The counter table of the out-of-sequence results: the seven traffic
// counters, the analyser's four counts and the interval duration. The
// valid-packet count is derived (packets minus invalid ones) and has an
// attribute of its own, registered by the class. The snapshot fills a
// missing interval duration when it accepts a reply (and otherwise raises);
// the sample reads its history's sampling interval instead.
#include "api/results/detail/CounterTable.h"
#include "communication/CounterTypes.h"

namespace API {
namespace Detail {

template <WhenAbsent IntervalRule>
struct OutOfSequenceCounterTable {
    using Id = Quandrel::Communication::OutOfSequence::CounterId;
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
        {Id::OutOfSequenceCount, "OutOfSequenceCount", "PacketCount.OutOfSequence", CounterText::Decimal,
         CounterWidth::Full, WhenAbsent::Raise},
        {Id::InvalidSequenceCount, "InvalidSequenceCount", "PacketCount.Invalid", CounterText::Decimal,
         CounterWidth::Full, WhenAbsent::Raise},
        {Id::IntervalDuration, "IntervalDuration", "Interval.Duration", CounterText::Duration, CounterWidth::Full,
         IntervalRule},
        {Id::MissingPacketCount, "MissingPacketCount", "PacketCount.Missing", CounterText::Decimal,
         CounterWidth::Full, WhenAbsent::Raise},
        {Id::BiggestSequenceGap, "BiggestSequenceGap", "BiggestSequenceNumberGap", CounterText::Decimal,
         CounterWidth::Full, WhenAbsent::Raise},
    };
};

}  // namespace Detail
}  // namespace API

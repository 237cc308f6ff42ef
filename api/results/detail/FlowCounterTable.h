#pragma once
// The counter table of the transmit results of streams and frames (and of
// the frame-size modifier's counters): the eight counters both areas report,
// under the same names and attributes. The sample classes read a missing
// interval duration from their history; the snapshots fill it when a
// refresh is accepted and otherwise raise.
#include "api/results/detail/CounterTable.h"

namespace API {
namespace Detail {

template <class CounterId, WhenAbsent IntervalRule>
struct FlowCounterTable {
    using Id = CounterId;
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
        {Id::IntervalDuration, "IntervalDuration", "Interval.Duration", CounterText::Duration, CounterWidth::Full,
         IntervalRule},
    };
};

}  // namespace Detail
}  // namespace API

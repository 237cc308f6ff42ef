#pragma once
// The counter tables of the latency distribution results (the tracker's
// counters). Snapshot and sample read the same counters and differ in three
// rules:
//
//     counter                               snapshot          sample
//     invalid, below and above the range    0 when absent     raise
//     range bounds                          attributes        no attribute
//     interval duration                     not read          attribute, raises
//
// No interval duration is filled in or asked for anywhere. Bucket width and
// count have getters and no attribute; the resolution (210) is read by
// nothing. The valid-packet count is derived (packets minus invalid ones)
// and has an attribute of its own, registered by the class.
#include "api/results/detail/CounterTable.h"
#include "communication/CounterTypes.h"

namespace API {
namespace Detail {

template <bool kSample>
struct TrackerCounterTable {
    using Id = Quandrel::Communication::Latency::Tracker::CounterId;
    static constexpr WhenAbsent kCount = kSample ? WhenAbsent::Raise : WhenAbsent::Zero;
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
        {Id::RangeMinimum, "RangeMinimum", kSample ? nullptr : "Range.Minimum", CounterText::Duration,
         CounterWidth::Full, WhenAbsent::Raise},
        {Id::RangeMaximum, "RangeMaximum", kSample ? nullptr : "Range.Maximum", CounterText::Duration,
         CounterWidth::Full, WhenAbsent::Raise},
        {Id::BucketWidth, "BucketWidth", nullptr, CounterText::Duration, CounterWidth::Full, WhenAbsent::Raise},
        {Id::BucketCount, "BucketCount", nullptr, CounterText::Decimal, CounterWidth::Low32, WhenAbsent::Raise},
        {Id::PacketCountInvalid, "PacketCountInvalid", "PacketCount.Invalid", CounterText::Decimal,
         CounterWidth::Full, kCount},
        {Id::PacketCountBelowMinimum, "PacketCountBelowMinimum", "PacketCount.BelowMinimum", CounterText::Decimal,
         CounterWidth::Full, kCount},
        {Id::PacketCountAboveMaximum, "PacketCountAboveMaximum", "PacketCount.AboveMaximum", CounterText::Decimal,
         CounterWidth::Full, kCount},
        {Id::IntervalDuration, "IntervalDuration", kSample ? "Interval.Duration" : nullptr, CounterText::Duration,
         CounterWidth::Full, WhenAbsent::Raise},
    };
};

}  // namespace Detail
}  // namespace API

#pragma once
// One sample of a latency distribution analyser's result history: the
// tracker's counters and its packets per latency bucket accumulated since
// the start (type Cumulative) or counted over one sampling interval (type
// Interval).
//
// A local, read-only view of one counter map and its bucket list from a
// history reply; it talks to no server. Only its history (the parent) makes
// it, updates it in place and releases it; the sample is not in the
// history's list of children. Every absent counter raises
// PrivateExceptions::CounterUnavailable: unlike the snapshot, the invalid,
// below-range and above-range counts have no default, and the interval
// duration is not asked of the history.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/core/ResultDataType.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/results/ResultCounters.h"
#include "communication/ResultRecords.h"

namespace API {

class LatencyDistributionResultHistory;

class LatencyDistributionResultData : public AbstractObject,
                                      public ResultCounters,
                                      public proxy::Proxiable<LatencyDistributionResultData> {
public:
    using CounterMap = Quandrel::Communication::Latency::Tracker::CounterMap;
    using BucketCounts = std::vector<long long>;

    LatencyDistributionResultData(LatencyDistributionResultHistory& history, CounterMap counters,
                                  const BucketCounts& buckets, ResultDataType type);
    ~LatencyDistributionResultData() override;

    bool Initialize() override;
    bool Finalize() override;
    // Nothing: a sample changes only through its history.
    void RefreshImpl() override;

    int64_t TimestampGet() const override;
    int64_t TimestampFirstGet() const override;
    int64_t TimestampLastGet() const override;
    int64_t PacketCountGet() const override;
    int64_t ByteCountGet() const override;
    int32_t FramesizeMaximumGet() const override;
    int32_t FramesizeMinimumGet() const override;
    // Packets minus invalid packets, wrapping in 64 bits; not clamped.
    int64_t PacketCountValidGet() const;
    int64_t PacketCountInvalidGet() const;
    int64_t LatencyMinimumGet() const;
    int64_t LatencyMaximumGet() const;
    int64_t LatencyAverageGet() const;
    int64_t JitterGet() const;
    int64_t RangeMinimumGet() const;
    int64_t RangeMaximumGet() const;
    int64_t BucketWidthGet() const;
    int32_t BucketCountGet() const;
    int64_t PacketCountBelowMinimumGet() const;
    int64_t PacketCountAboveMaximumGet() const;
    // A copy of the packets per bucket, in bucket order.
    std::vector<int64_t> PacketCountBucketsGet() const;
    int64_t IntervalDurationGet() const;

    // The history's merge: replaces the counter map and the bucket counts;
    // the type stays.
    void update(const CounterMap& counters, const BucketCounts& buckets);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

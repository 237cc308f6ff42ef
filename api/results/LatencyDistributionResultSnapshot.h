#pragma once
// The latest cumulative counters of one latency distribution analyser, as
// the server reported them at the last refresh ("Latency.Tracker.GetCounters",
// batched as "Latency.Tracker.GetCounters/Batch"): packets and bytes, time
// stamps, frame sizes, latency minimum, average, maximum and jitter, the
// configured range with its bucket width and count, the packets invalid,
// below and above the range, and the packets per bucket.
//
// The analyser makes a new one on every ResultGet and releases the one it
// held before; the constructor refreshes once, and a failing first refresh
// leaves the analyser's previous snapshot in place. Every getter answers
// from the last refresh and sends nothing. The invalid, below-range and
// above-range counts read 0 when the server left them out; every other
// absent counter raises PrivateExceptions::CounterUnavailable. Nothing is
// filled in: the snapshot has no interval duration. The bucket counts are
// kept as they came, whatever the bucket count says.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <vector>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/detail/RefreshableResultImpl.h"
#include "rpc/ClientObject.h"
#include "api/results/ResultLatencyDistribution.h"
#include "communication/LatencyTypes.h"

namespace API {

class LatencyDistribution;
class LatencyDistributionMobile;

class LatencyDistributionResultSnapshot
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<LatencyDistributionResultSnapshot,
                                    Quandrel::Communication::Latency::Tracker::GetCounters>,
      public ResultLatencyDistribution,
      public proxy::Proxiable<LatencyDistributionResultSnapshot> {
public:
    using Refreshing =
        RefreshableResultImpl<LatencyDistributionResultSnapshot, Quandrel::Communication::Latency::Tracker::GetCounters>;

    explicit LatencyDistributionResultSnapshot(LatencyDistribution& analyser);
    // A Roamlet's analyser: the same reads on the relay.
    explicit LatencyDistributionResultSnapshot(LatencyDistributionMobile& analyser);
    ~LatencyDistributionResultSnapshot() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    int64_t TimestampGet() const override;
    int64_t TimestampFirstGet() const override;
    int64_t TimestampLastGet() const override;
    int64_t PacketCountGet() const override;
    int64_t ByteCountGet() const override;
    int32_t FramesizeMaximumGet() const override;
    int32_t FramesizeMinimumGet() const override;
    // Packets minus invalid packets, wrapping in 64 bits; not clamped.
    int64_t PacketCountValidGet() const override;
    int64_t PacketCountInvalidGet() const override;
    int64_t LatencyMinimumGet() const override;
    int64_t LatencyMaximumGet() const override;
    int64_t LatencyAverageGet() const override;
    int64_t JitterGet() const override;
    int64_t RangeMinimumGet() const override;
    int64_t RangeMaximumGet() const override;
    int64_t BucketWidthGet() const override;
    int32_t BucketCountGet() const override;
    int64_t PacketCountBelowMinimumGet() const override;
    int64_t PacketCountAboveMaximumGet() const override;
    // A copy of the packets per bucket, in bucket order.
    std::vector<int64_t> PacketCountBucketsGet() const override;
    // The server's time of the last accepted reply, nanoseconds; 0 after Clear.
    int64_t RefreshTimestampGet() const;
    // Local only: no counters, no buckets, time stamp 0. Nothing calls it.
    void Clear();

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);
    // Takes over the record's bucket counts instead of copying them.
    void AcceptResult(Refreshing::Record&& record);

private:
    // Both owners: the result reads under the owner's identifier.
    LatencyDistributionResultSnapshot(AbstractObject& owner, const Quandrel::RPC::AbstractClientObject& source);

    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

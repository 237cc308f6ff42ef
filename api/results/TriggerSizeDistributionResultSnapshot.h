#pragma once
// The latest counters of one size-distribution trigger, as the server
// reported them at the last refresh ("SizeDistribution.GetCounters",
// batched as "SizeDistribution.GetCounters/Batch"): the flow counters, the
// packets below and above the tracked sizes, and the packets per frame
// size.
//
// The trigger makes it on its first ResultGet and keeps it as a child; the
// constructor refreshes once, and a failing first refresh leaves no
// snapshot. Every getter answers from the last refresh and sends nothing;
// an absent counter raises PrivateExceptions::CounterUnavailable, while a
// frame size the server did not report counts 0. Finalize releases the
// held counters.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/detail/RefreshableResultImpl.h"
#include "api/results/ResultCountersSizeDistribution.h"
#include "communication/SizeDistributionTypes.h"

namespace API {

class TriggerSizeDistribution;

class TriggerSizeDistributionResultSnapshot
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<TriggerSizeDistributionResultSnapshot,
                                    Quandrel::Communication::SizeDistribution::GetCounters>,
      public ResultCountersSizeDistribution,
      public proxy::Proxiable<TriggerSizeDistributionResultSnapshot> {
public:
    using Refreshing =
        RefreshableResultImpl<TriggerSizeDistributionResultSnapshot, Quandrel::Communication::SizeDistribution::GetCounters>;

    explicit TriggerSizeDistributionResultSnapshot(TriggerSizeDistribution& trigger);
    ~TriggerSizeDistributionResultSnapshot() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    int64_t TimestampGet() const override;
    int64_t TimestampFirstGet() const override;
    int64_t TimestampLastGet() const override;
    int64_t PacketCountGet() const override;
    // The packets of exactly that frame size; 0 for a size not reported.
    int64_t PacketCountGet(int32_t frameSize) const override;
    int64_t ByteCountGet() const override;
    int32_t FramesizeMaximumGet() const override;
    int32_t FramesizeMinimumGet() const override;
    int64_t PacketCountBelowMinimumGet() const override;
    int64_t PacketCountAboveMaximumGet() const override;
    // The server's time of the last accepted reply, nanoseconds; 0 after Clear.
    int64_t RefreshTimestampGet() const;
    // Local only: no counters, no sizes and time stamp 0 until the next refresh.
    void Clear();

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

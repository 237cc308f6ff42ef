#pragma once
// The client-side collector of a latency distribution analyser's sampled
// counters and bucket counts: every refresh fetches the server's sample
// buffer ("Latency.Tracker.GetHistoryCounters", batched as
// "Latency.Tracker.GetHistoryCounters/Batch") and merges it into two
// growing lists of LatencyDistributionResultData, cumulative and per
// interval, each map with the bucket list of the same position. A sample
// whose time stamp equals that of the newest sample of its list updates
// that sample in place; any other is appended. A map without a time stamp
// cannot be compared and fails the merge (CounterUnavailable "Timestamp")
// unless its list is empty; a map without its bucket list fails it with
// std::out_of_range. A failing merge keeps the new refresh time stamp and
// what it merged before the failure.
//
// The lists are never sorted and never trimmed; Clear and a new sampling
// interval empty them, the analyser's ResultClear does not. The completed
// samples are all but the newest of a list, which a later merge may still
// update.
//
// The sampling settings are read from the server once and then answered
// locally until a set replaces them. The analyser makes it on its first
// ResultHistoryGet and keeps it as a child; the constructor refreshes once,
// and a failing first refresh leaves no history.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/detail/RefreshableResultImpl.h"
#include "rpc/ClientObject.h"
#include "api/detail/ResultHistory.h"
#include "api/results/LatencyDistributionResultData.h"
#include "communication/LatencyTypes.h"

namespace API {

class LatencyDistribution;
class LatencyDistributionMobile;

class LatencyDistributionResultHistory
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<LatencyDistributionResultHistory,
                                    Quandrel::Communication::Latency::Tracker::GetHistoryCounters>,
      public ResultHistory<LatencyDistributionResultData>,
      public proxy::Proxiable<LatencyDistributionResultHistory> {
public:
    using Refreshing = RefreshableResultImpl<LatencyDistributionResultHistory,
                                             Quandrel::Communication::Latency::Tracker::GetHistoryCounters>;

    explicit LatencyDistributionResultHistory(LatencyDistribution& analyser);
    // A Roamlet's analyser: the same reads on the relay.
    explicit LatencyDistributionResultHistory(LatencyDistributionMobile& analyser);
    ~LatencyDistributionResultHistory() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    std::vector<LatencyDistributionResultData*> CumulativeGet() const override;
    LatencyDistributionResultData* CumulativeGetByIndex(unsigned int index) const override;
    size_t CumulativeLengthGet() const override;
    LatencyDistributionResultData* CumulativeGetByTime(int64_t timestamp) const override;
    LatencyDistributionResultData* CumulativeLatestGet() const override;
    std::vector<LatencyDistributionResultData*> IntervalGet() const override;
    LatencyDistributionResultData* IntervalGetByIndex(unsigned int index) const override;
    size_t IntervalLengthGet() const override;
    LatencyDistributionResultData* IntervalGetByTime(int64_t timestamp) const override;
    LatencyDistributionResultData* IntervalLatestGet() const override;
    int64_t SamplingIntervalDurationGet() const override;
    void SamplingIntervalDurationSet(int64_t nanoseconds) override;
    int64_t SamplingBufferLengthGet() const override;
    void SamplingBufferLengthSet(int64_t length) override;
    int64_t RefreshTimestampGet() const override;
    // All but the newest sample of the list, oldest first; empty for a list
    // of none or one.
    std::vector<LatencyDistributionResultData*> CumulativeCompletedGet() const;
    std::vector<LatencyDistributionResultData*> IntervalCompletedGet() const;
    // Local only: releases every sample; the settings and the time stamp stay.
    void Clear();

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    // Both owners: the result reads under the owner's identifier.
    LatencyDistributionResultHistory(AbstractObject& owner, const Quandrel::RPC::AbstractClientObject& source);

    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

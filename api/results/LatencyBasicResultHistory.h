#pragma once
// The client-side collector of a basic latency analyser's receive counters and latency figures, sampled by the
// server: every refresh fetches the server's sample buffer
// ("Latency.Basic.GetHistoryCounters", batched as
// "Latency.Basic.GetHistoryCounters/Batch") and merges it into two growing lists
// of LatencyBasicResultData, cumulative and per interval. A sample whose time
// stamp equals that of the newest sample of its list updates that sample in
// place; any other is appended. A map without a time stamp counts as time
// stamp 0 against a list that has samples, and enters an empty list as it
// came (the next map merged into that list then raises CounterUnavailable).
// The lists are never sorted and never trimmed; Clear and a new sampling
// interval empty them.
//
// The sampling settings are read from the server once and then answered
// locally until a set replaces them.
//
// The analyser makes it on its first ResultHistoryGet and keeps it as a
// child; the constructor refreshes once, and a failing first refresh leaves
// no history. The samples are the history's; the pointers it hands out are
// borrowed and go with Clear, a new interval or the history itself.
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
#include "api/results/LatencyBasicResultData.h"
#include "communication/LatencyTypes.h"

namespace API {

class LatencyBasic;
class LatencyBasicMobile;

class LatencyBasicResultHistory
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<LatencyBasicResultHistory, Quandrel::Communication::Latency::Basic::GetHistoryCounters>,
      public ResultHistory<LatencyBasicResultData>,
      public proxy::Proxiable<LatencyBasicResultHistory> {
public:
    using Refreshing = RefreshableResultImpl<LatencyBasicResultHistory, Quandrel::Communication::Latency::Basic::GetHistoryCounters>;

    explicit LatencyBasicResultHistory(LatencyBasic& analyser);
    // A Roamlet's analyser: the same reads on the relay.
    explicit LatencyBasicResultHistory(LatencyBasicMobile& analyser);
    ~LatencyBasicResultHistory() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    int64_t SamplingIntervalDurationGet() const override;
    int64_t SamplingBufferLengthGet() const override;
    void SamplingIntervalDurationSet(int64_t nanoseconds) override;
    void SamplingBufferLengthSet(int64_t length) override;
    std::vector<LatencyBasicResultData*> CumulativeGet() const override;
    LatencyBasicResultData* CumulativeGetByIndex(unsigned int index) const override;
    LatencyBasicResultData* CumulativeGetByTime(int64_t timestamp) const override;
    LatencyBasicResultData* CumulativeLatestGet() const override;
    size_t CumulativeLengthGet() const override;
    std::vector<LatencyBasicResultData*> IntervalGet() const override;
    LatencyBasicResultData* IntervalGetByIndex(unsigned int index) const override;
    LatencyBasicResultData* IntervalGetByTime(int64_t timestamp) const override;
    LatencyBasicResultData* IntervalLatestGet() const override;
    size_t IntervalLengthGet() const override;
    int64_t RefreshTimestampGet() const override;
    // Local only: releases every sample; the settings and the time stamp stay.
    void Clear();

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    // Both owners: the result reads under the owner's identifier.
    LatencyBasicResultHistory(AbstractObject& owner, const Quandrel::RPC::AbstractClientObject& source);

    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

#pragma once
// The client-side collector of a basic trigger's receive counters, sampled by the
// server: every refresh fetches the server's sample buffer
// ("Trigger.GetHistoryCounters", batched as
// "Trigger.GetHistoryCounters/Batch") and merges it into two growing lists
// of TriggerBasicResultData, cumulative and per interval. A sample whose time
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
#include "api/results/TriggerBasicResultData.h"
#include "communication/TriggerTypes.h"

namespace API {

class TriggerBasic;
class TriggerBasicMobile;

class TriggerBasicResultHistory
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<TriggerBasicResultHistory, Quandrel::Communication::Trigger::GetHistoryCounters>,
      public ResultHistory<TriggerBasicResultData>,
      public proxy::Proxiable<TriggerBasicResultHistory> {
public:
    using Refreshing = RefreshableResultImpl<TriggerBasicResultHistory, Quandrel::Communication::Trigger::GetHistoryCounters>;

    explicit TriggerBasicResultHistory(TriggerBasic& analyser);
    // A Roamlet's analyser: the same reads on the relay.
    explicit TriggerBasicResultHistory(TriggerBasicMobile& analyser);
    ~TriggerBasicResultHistory() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    int64_t SamplingIntervalDurationGet() const override;
    int64_t SamplingBufferLengthGet() const override;
    void SamplingIntervalDurationSet(int64_t nanoseconds) override;
    void SamplingBufferLengthSet(int64_t length) override;
    std::vector<TriggerBasicResultData*> CumulativeGet() const override;
    TriggerBasicResultData* CumulativeGetByIndex(unsigned int index) const override;
    TriggerBasicResultData* CumulativeGetByTime(int64_t timestamp) const override;
    TriggerBasicResultData* CumulativeLatestGet() const override;
    size_t CumulativeLengthGet() const override;
    std::vector<TriggerBasicResultData*> IntervalGet() const override;
    TriggerBasicResultData* IntervalGetByIndex(unsigned int index) const override;
    TriggerBasicResultData* IntervalGetByTime(int64_t timestamp) const override;
    TriggerBasicResultData* IntervalLatestGet() const override;
    size_t IntervalLengthGet() const override;
    int64_t RefreshTimestampGet() const override;
    // Local only: releases every sample; the settings and the time stamp stay.
    void Clear();

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    // Both owners: the result reads under the owner's identifier.
    TriggerBasicResultHistory(AbstractObject& owner, const Quandrel::RPC::AbstractClientObject& source);

    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

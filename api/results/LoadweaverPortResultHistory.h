#pragma once
// The client-side collector of a port's sampled receive counters: every
// refresh fetches the server's sample buffer ("Port.GetHistoryCounters",
// batched as "Port.GetHistoryCounters/Batch") and merges it into two
// growing lists of LoadweaverPortResultData, cumulative and per interval,
// each kept in strictly ascending time order: a sample newer than every
// stored one is appended, one with the time stamp of a stored one updates
// it in place, and any other is dropped with a warning. The interval
// samples of a reply are merged first. The lists are never trimmed; Clear
// and a new sampling interval empty them.
//
// The sampling settings are the server's, asked on every get
// ("Port.GetIntervalDuration", "Port.GetIntervalCount"); nothing is cached.
//
// The port makes it on its first ResultHistoryGet and keeps it as a child;
// the constructor refreshes once, and a failing first refresh leaves no
// history. The samples are the history's; the pointers it hands out are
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
#include "api/detail/ResultHistory.h"
#include "api/results/LoadweaverPortResultData.h"
#include "communication/PortTypes.h"

namespace API {

class LoadweaverPort;

class LoadweaverPortResultHistory
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<LoadweaverPortResultHistory, Quandrel::Communication::Port::GetHistoryCounters>,
      public ResultHistory<LoadweaverPortResultData>,
      public proxy::Proxiable<LoadweaverPortResultHistory> {
public:
    using Refreshing =
        RefreshableResultImpl<LoadweaverPortResultHistory, Quandrel::Communication::Port::GetHistoryCounters>;

    explicit LoadweaverPortResultHistory(LoadweaverPort& port);
    ~LoadweaverPortResultHistory() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    int64_t SamplingIntervalDurationGet() const override;
    void SamplingIntervalDurationSet(int64_t nanoseconds) override;
    int64_t SamplingBufferLengthGet() const override;
    void SamplingBufferLengthSet(int64_t length) override;
    std::vector<LoadweaverPortResultData*> CumulativeGet() const override;
    std::vector<LoadweaverPortResultData*> IntervalGet() const override;
    LoadweaverPortResultData* CumulativeGetByIndex(unsigned int index) const override;
    LoadweaverPortResultData* IntervalGetByIndex(unsigned int index) const override;
    LoadweaverPortResultData* CumulativeGetByTime(int64_t timestamp) const override;
    LoadweaverPortResultData* IntervalGetByTime(int64_t timestamp) const override;
    LoadweaverPortResultData* CumulativeLatestGet() const override;
    LoadweaverPortResultData* IntervalLatestGet() const override;
    size_t CumulativeLengthGet() const override;
    size_t IntervalLengthGet() const override;
    int64_t RefreshTimestampGet() const override;
    // Local only: releases every sample; the time stamp stays.
    void Clear();

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

#pragma once
// The client-side collector of an out-of-sequence analyser's sampled
// counters: every refresh fetches the server's sample buffer
// ("OutOfSequence.GetHistoryCounters", batched as
// "OutOfSequence.GetHistoryCounters/Batch") and merges it into two growing
// lists of OutOfSequenceResultData, cumulative and per interval. A sample
// whose time stamp equals that of the newest sample of its list updates
// that sample in place; any other is appended; a map without a time stamp
// counts as time stamp 0 (the counter is added to it). The lists are never
// sorted and never trimmed; Clear, the analyser's ResultClear and a new
// sampling interval empty them.
//
// The sampling settings are read from the server once and then answered
// locally until a set replaces them. Its description shows
// "Refresh.Timestamp", "Sampling.BufferLength" and "Sampling.Duration"
// under the type name "OutOfSequenceBasicResultHistory".
//
// The analyser makes it on its first ResultHistoryGet and keeps it as a
// child; the constructor refreshes once, and a failing first refresh leaves
// no history. Every request names the analyser, on its connection. The
// samples are the history's; the pointers it hands out are borrowed.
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
#include "api/results/OutOfSequenceResultData.h"
#include "communication/OutOfSequenceTypes.h"

namespace API {

class OutOfSequence;

class OutOfSequenceResultHistory
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<OutOfSequenceResultHistory,
                                    Quandrel::Communication::OutOfSequence::GetHistoryCounters>,
      public ResultHistory<OutOfSequenceResultData>,
      public proxy::Proxiable<OutOfSequenceResultHistory> {
public:
    using Refreshing =
        RefreshableResultImpl<OutOfSequenceResultHistory, Quandrel::Communication::OutOfSequence::GetHistoryCounters>;

    explicit OutOfSequenceResultHistory(OutOfSequence& analyser);
    ~OutOfSequenceResultHistory() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    int64_t SamplingIntervalDurationGet() const override;
    int64_t SamplingBufferLengthGet() const override;
    void SamplingIntervalDurationSet(int64_t nanoseconds) override;
    void SamplingBufferLengthSet(int64_t length) override;
    std::vector<OutOfSequenceResultData*> CumulativeGet() const override;
    OutOfSequenceResultData* CumulativeGetByIndex(unsigned int index) const override;
    size_t CumulativeLengthGet() const override;
    std::vector<OutOfSequenceResultData*> IntervalGet() const override;
    OutOfSequenceResultData* IntervalGetByIndex(unsigned int index) const override;
    size_t IntervalLengthGet() const override;
    int64_t RefreshTimestampGet() const override;
    OutOfSequenceResultData* CumulativeGetByTime(int64_t timestamp) const override;
    OutOfSequenceResultData* IntervalGetByTime(int64_t timestamp) const override;
    OutOfSequenceResultData* CumulativeLatestGet() const override;
    OutOfSequenceResultData* IntervalLatestGet() const override;
    // Local only: releases every sample; the settings and the time stamp stay.
    void Clear();

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

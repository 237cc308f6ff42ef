#pragma once
// The client-side collector of a stream's sampled transmit counters: every
// refresh fetches the server's sample buffer ("Stream.GetHistoryCounters",
// batched as "Stream.GetHistoryCounters/Batch") and merges it into two
// growing lists of StreamResultData, cumulative and per interval. A sample
// whose time stamp equals that of the newest sample of its list updates
// that sample in place; any other is appended. The lists are never sorted
// and never trimmed; Clear and a new sampling interval empty them.
//
// The sampling settings are read from the server once and then answered
// locally until a set replaces them.
//
// The stream makes it on its first ResultHistoryGet and keeps it as a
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
#include "api/results/StreamResultData.h"
#include "communication/StreamTypes.h"

namespace API {

class Stream;
class StreamMobile;

class StreamResultHistory
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<StreamResultHistory, Quandrel::Communication::Stream::GetHistoryCounters>,
      public ResultHistory<StreamResultData>,
      public proxy::Proxiable<StreamResultHistory> {
public:
    using Refreshing = RefreshableResultImpl<StreamResultHistory, Quandrel::Communication::Stream::GetHistoryCounters>;

    explicit StreamResultHistory(Stream& stream);
    // A Roamlet's stream: the same reads on the relay.
    explicit StreamResultHistory(StreamMobile& stream);
    ~StreamResultHistory() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    int64_t SamplingIntervalDurationGet() const override;
    int64_t SamplingBufferLengthGet() const override;
    void SamplingIntervalDurationSet(int64_t nanoseconds) override;
    void SamplingBufferLengthSet(int64_t length) override;
    std::vector<StreamResultData*> CumulativeGet() const override;
    StreamResultData* CumulativeGetByIndex(unsigned int index) const override;
    StreamResultData* CumulativeGetByTime(int64_t timestamp) const override;
    StreamResultData* CumulativeLatestGet() const override;
    size_t CumulativeLengthGet() const override;
    std::vector<StreamResultData*> IntervalGet() const override;
    StreamResultData* IntervalGetByIndex(unsigned int index) const override;
    StreamResultData* IntervalGetByTime(int64_t timestamp) const override;
    StreamResultData* IntervalLatestGet() const override;
    size_t IntervalLengthGet() const override;
    int64_t RefreshTimestampGet() const override;
    // Local only: releases every sample; the settings and the time stamp stay.
    void Clear();

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    // Both owners: the result reads under the owner's identifier.
    StreamResultHistory(AbstractObject& owner, const Quandrel::RPC::AbstractClientObject& source);

    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

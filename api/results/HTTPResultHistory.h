#pragma once
// The client-side history of the counters of one HTTP exchange, sampled by
// the server: every refresh fetches the server's sample buffer
// ("HTTP.SessionInfo.GetCombinedSnapshotHistory", batched with "/Batch")
// and merges it into two growing lists of HTTPResultData, cumulative and
// per interval. A map whose time stamp (counter 120) equals that of the
// newest sample of its list updates that sample in place; any other is
// appended. A map without a time stamp is stored with time stamp 0, also
// the first of an empty list, so that later merges can compare with it.
// The lists are never sorted and never trimmed; Clear and a new sampling
// interval empty them.
//
// The sampling settings ("HTTP.SessionInfo.GetIntervalDuration",
// "...GetBufferLength") are read from the server once and then answered
// locally until a set replaces them.
//
// The session information makes it on its first ResultHistoryGet and keeps
// it as a child; Initialize refreshes once, and a failing first refresh
// leaves no history. The samples are the history's; the pointers it hands
// out are borrowed and go with Clear, a new interval or the history itself.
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
#include "api/results/HTTPResultData.h"
#include "communication/HTTPTypes.h"

namespace API {

class HTTPSessionInfo;

class HTTPResultHistory
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<HTTPResultHistory,
                                    Quandrel::Communication::HTTP::SessionInfo::GetCombinedSnapshotHistory>,
      public ResultHistory<HTTPResultData>,
      public proxy::Proxiable<HTTPResultHistory> {
public:
    using Refreshing =
        RefreshableResultImpl<HTTPResultHistory, Quandrel::Communication::HTTP::SessionInfo::GetCombinedSnapshotHistory>;

    explicit HTTPResultHistory(HTTPSessionInfo& sessionInfo);
    ~HTTPResultHistory() override;

    // Registers the attributes, then refreshes once.
    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    int64_t SamplingIntervalDurationGet() const override;
    int64_t SamplingBufferLengthGet() const override;
    // Both lists are emptied once the server accepted the new interval.
    void SamplingIntervalDurationSet(int64_t nanoseconds) override;
    void SamplingBufferLengthSet(int64_t length) override;
    std::vector<HTTPResultData*> CumulativeGet() const override;
    HTTPResultData* CumulativeGetByIndex(unsigned int index) const override;
    HTTPResultData* CumulativeGetByTime(int64_t timestamp) const override;
    HTTPResultData* CumulativeLatestGet() const override;
    size_t CumulativeLengthGet() const override;
    std::vector<HTTPResultData*> IntervalGet() const override;
    HTTPResultData* IntervalGetByIndex(unsigned int index) const override;
    HTTPResultData* IntervalGetByTime(int64_t timestamp) const override;
    // The one before the newest (which is still running), or the only one.
    HTTPResultData* IntervalLatestGet() const override;
    size_t IntervalLengthGet() const override;
    int64_t RefreshTimestampGet() const override;
    // Local only: releases every sample; the settings and the time stamp stay.
    void Clear();
    HTTPSessionInfo& GetHTTPSessionInfo();

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

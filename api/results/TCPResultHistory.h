#pragma once
// The sampled TCP counters of the connection behind one HTTP exchange: every
// refresh fetches the server's sample buffer ("TCP.SessionInfo.
// GetCombinedSnapshotHistory", batched as ".../Batch") and merges it into two
// growing lists of TCPResultData, cumulative and per interval, the
// cumulative list first. A sample whose time stamp (counter 100) equals that
// of the newest sample of its list updates that sample in place; any other
// is appended. The first sample of an empty list is appended unread; a later
// one without a time stamp stops the merge with std::out_of_range "map::at"
// (what was merged before stays, the refresh time stamp too), and a newest
// sample without one makes every later merge into its list raise
// PrivateExceptions::CounterUnavailable until Clear. The lists are never
// sorted and never trimmed; Clear and a new sampling interval empty them.
//
// The sampling settings are read from the server once and then answered
// locally until a set replaces them. Every command carries the identifier
// of the owning TCP session information; the history has no server object
// of its own and Finalize sends nothing.
//
// The TCP session information makes it on its first ResultHistoryGet and
// keeps it as a child; Initialize refreshes once, and a failing first
// refresh leaves no history. The samples are the history's; the pointers it
// hands out are borrowed and go with Clear, a new interval or the history.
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
#include "api/results/TCPResultData.h"
#include "communication/TCPTypes.h"

namespace API {

class TCPSessionInfo;

class TCPResultHistory
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<TCPResultHistory, Quandrel::Communication::TCP::SessionInfo::GetCombinedSnapshotHistory>,
      public ResultHistory<TCPResultData>,
      public proxy::Proxiable<TCPResultHistory> {
public:
    using Refreshing =
        RefreshableResultImpl<TCPResultHistory, Quandrel::Communication::TCP::SessionInfo::GetCombinedSnapshotHistory>;

    explicit TCPResultHistory(TCPSessionInfo& sessionInfo);
    ~TCPResultHistory() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    std::vector<TCPResultData*> CumulativeGet() const override;
    TCPResultData* CumulativeGetByIndex(unsigned int index) const override;
    size_t CumulativeLengthGet() const override;
    std::vector<TCPResultData*> IntervalGet() const override;
    TCPResultData* IntervalGetByIndex(unsigned int index) const override;
    size_t IntervalLengthGet() const override;
    TCPResultData* CumulativeGetByTime(int64_t timestamp) const override;
    TCPResultData* IntervalGetByTime(int64_t timestamp) const override;
    TCPResultData* CumulativeLatestGet() const override;
    TCPResultData* IntervalLatestGet() const override;
    int64_t SamplingIntervalDurationGet() const override;
    int64_t SamplingBufferLengthGet() const override;
    // A new interval empties both lists once the server accepted it.
    void SamplingIntervalDurationSet(int64_t nanoseconds) override;
    void SamplingBufferLengthSet(int64_t length) override;
    int64_t RefreshTimestampGet() const override;
    // Local only: releases every sample; the settings and the time stamp stay.
    void Clear();

    TCPSessionInfo* GetTCPSessionInfo() const;

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

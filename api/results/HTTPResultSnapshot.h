#pragma once
// The cumulative counters of one HTTP exchange as the server last reported
// them ("HTTP.SessionInfo.GetCumulativeSnapshot", batched with "/Batch"),
// with their totals, rates and average data speed
// (api/results/detail/HTTPSessionCounters.h); the rates' durations come
// from the first and last time stamps.
//
// Two time stamps, not to be confused: RefreshTimestampGet is the counter
// the server filled in when the snapshot was requested (130), while
// TimeSnapshotRequested is the reply's own time stamp.
//
// The session information makes it in its own Initialize and keeps it as
// a child; the constructor refreshes once, and a failing first refresh
// leaves no snapshot (nor session information). A failed refresh keeps the
// values of the last good one.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <string>

#include "api/core/AbstractRefreshableResult.h"
#include "api/core/DataRate.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/detail/RefreshableResultImpl.h"
#include "communication/HTTPTypes.h"

namespace API {

class HTTPSessionInfo;

class HTTPResultSnapshot
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<HTTPResultSnapshot,
                                    Quandrel::Communication::HTTP::SessionInfo::GetCumulativeSnapshot>,
      public proxy::Proxiable<HTTPResultSnapshot> {
public:
    using Refreshing =
        RefreshableResultImpl<HTTPResultSnapshot, Quandrel::Communication::HTTP::SessionInfo::GetCumulativeSnapshot>;
    using CounterMap = Quandrel::Communication::HTTP::SessionInfo::CounterMap;

    explicit HTTPResultSnapshot(HTTPSessionInfo& sessionInfo);
    ~HTTPResultSnapshot() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    // Counter 130; raises CounterUnavailable when the reply lacked it.
    int64_t RefreshTimestampGet() const;
    // The reply's time stamp; never raises.
    int64_t TimeSnapshotRequested() const;
    int64_t TimeFirstSnapshotCreated() const;
    int64_t TimestampGet() const;
    int64_t IntervalDurationGet() const;
    int64_t RxTimestampFirstGet() const;
    int64_t RxTimestampLastGet() const;
    int64_t TxTimestampFirstGet() const;
    int64_t TxTimestampLastGet() const;
    int64_t RxByteCountHeaderGet() const;
    int64_t RxByteCountPayloadGet() const;
    int64_t TxByteCountHeaderGet() const;
    int64_t TxByteCountPayloadGet() const;
    int64_t RxByteCountTotalGet() const;
    int64_t TxByteCountTotalGet() const;
    DataRate RxByteCountRateGet() const;
    DataRate TxByteCountRateGet() const;
    // GET on the client's side and PUT on the server's: the receive rate;
    // the other two: the transmit rate; another method raises
    // InvalidEnumException<HTTPRequestMethod>.
    DataRate AverageDataSpeedGet() const;
    // The latency counters, or `defaultValue` when the reply lacked them.
    int64_t LatencyAverageGet(int64_t defaultValue) const;
    int64_t LatencyMinimumGet(int64_t defaultValue) const;
    int64_t LatencyMaximumGet(int64_t defaultValue) const;
    int64_t JitterGet(int64_t defaultValue) const;

    // Replaces the counters; the reply's time stamp stays.
    void update(CounterMap counters);

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);
    // A batched reply's record, taken over instead of copied.
    void AcceptResult(Refreshing::Record&& record);

private:
    // The description's texts that no public getter gives as they are:
    // registered as member functions, so that every snapshot shares one
    // table of attributes instead of holding its own.
    std::string KindText() const;
    std::string RefreshTimestampText() const;
    std::string RxTimeFirstText() const;
    std::string RxTimeLastText() const;
    std::string TxTimeFirstText() const;
    std::string TxTimeLastText() const;
    int64_t LatencyAverageOrZero() const;
    int64_t LatencyMinimumOrZero() const;
    int64_t LatencyMaximumOrZero() const;
    int64_t JitterOrZero() const;

    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

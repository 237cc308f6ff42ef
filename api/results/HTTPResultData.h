#pragma once
// One sample of the result history of an HTTP exchange: the exchange's
// counters over one sampling interval (an interval sample) or since it
// began (a cumulative sample), with their totals, rates and average data
// speed (api/results/detail/HTTPSessionCounters.h). The durations of a
// cumulative sample come from its first and last time stamps, those of an
// interval sample from its interval duration.
//
// A local, read-only view of one counter map; it sends nothing. Its
// history makes it, updates it in place and releases it; it names the
// history as its parent but is not in the history's list of children. The
// parent chain (history, session information, owner) gives the average
// data speed its direction.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractObject.h"
#include "api/core/DataRate.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "communication/ResultRecords.h"

namespace API {

class HTTPResultHistory;

class HTTPResultData : public AbstractObject, public proxy::Proxiable<HTTPResultData> {
public:
    using CounterMap = Quandrel::Communication::HTTP::SessionInfo::CounterMap;

    HTTPResultData(HTTPResultHistory& history, CounterMap counters, bool cumulative);
    ~HTTPResultData() override;

    bool Initialize() override;
    bool Finalize() override;

    // The counters as the server sent them; a missing one raises
    // PrivateExceptions::CounterUnavailable naming it.
    int64_t TimestampGet() const;
    int64_t TimeFirstSnapshotCreated() const;
    int64_t TimeSnapshotRequested() const;
    int64_t IntervalDurationGet() const;
    int64_t RxTimestampFirstGet() const;
    int64_t RxTimestampLastGet() const;
    int64_t TxTimestampFirstGet() const;
    int64_t TxTimestampLastGet() const;
    int64_t RxByteCountHeaderGet() const;
    int64_t RxByteCountPayloadGet() const;
    int64_t TxByteCountHeaderGet() const;
    int64_t TxByteCountPayloadGet() const;
    // The latency counters, or `defaultValue` when the sample lacks them.
    int64_t LatencyAverageGet(int64_t defaultValue) const;
    int64_t LatencyMinimumGet(int64_t defaultValue) const;
    int64_t LatencyMaximumGet(int64_t defaultValue) const;
    int64_t JitterGet(int64_t defaultValue) const;

    int64_t RxByteCountTotalGet() const;
    int64_t TxByteCountTotalGet() const;
    DataRate RxByteCountRateGet() const;
    DataRate TxByteCountRateGet() const;
    // GET on the client's side and PUT on the server's: the receive rate;
    // the other two: the transmit rate; another method raises
    // InvalidEnumException<HTTPRequestMethod>.
    DataRate AverageDataSpeedGet() const;
    Duration getRxDuration() const;
    Duration getTxDuration() const;

    // The history's merge: replaces the whole counter map; the kind stays.
    void update(CounterMap counters);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

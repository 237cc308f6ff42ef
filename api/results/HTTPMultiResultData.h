#pragma once
// One sample of the result history of a multi-session HTTP client or
// server: a fixed copy of one counter map of the history's reply, read as
// the snapshot reads its counters (api/results/detail/HTTPMultiCounters.h).
// Which list holds it says whether it is cumulative or per interval.
//
// Local and read-only; it sends nothing. Its history makes it, keeps it
// and releases it; it names the history as its parent but is not in the
// history's list of children.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/core/DataRate.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "communication/ResultRecords.h"

namespace API {

class HTTPMultiResultHistory;

class HTTPMultiResultData : public AbstractObject, public proxy::Proxiable<HTTPMultiResultData> {
public:
    using CounterMap = Quandrel::Communication::HTTP::MultiClient::CounterMap;

    HTTPMultiResultData(HTTPMultiResultHistory& history, const CounterMap& counters);
    ~HTTPMultiResultData() override;

    bool Initialize() override;
    bool Finalize() override;

    // The counters of the table; a missing one raises
    // PrivateExceptions::CounterUnavailable naming it.
    int64_t TimestampGet() const;
    int64_t IntervalDurationGet() const;
    bool FinishedGet() const;
    int64_t RxByteCountGet() const;
    int64_t TxByteCountGet() const;
    int64_t TcpRxByteCountGet() const;
    int64_t TcpTxByteCountGet() const;
    int64_t TcpRxSegmentCountGet() const;
    int64_t TcpTxSegmentCountGet() const;
    int64_t RetransmissionsGet() const;
    int64_t ConnectionsAttemptedGet() const;
    int64_t ConnectionsEstablishedGet() const;
    int64_t ConnectionsAbortedGet() const;
    int64_t ConnectionsRefusedGet() const;
    int64_t SessionsFinishedGet() const;
    int64_t SessionsAbortedGet() const;
    int64_t SessionsResetByPeerGet() const;
    // HTTP bytes over the duration (read first): the HTTP one, or the TCP
    // one for the Tcp speeds.
    DataRate RxSpeedGet() const;
    DataRate TxSpeedGet() const;
    DataRate TcpRxSpeedGet() const;
    DataRate TcpTxSpeedGet() const;
    // `defaultValue` while the direction's byte count (TCP: segment count)
    // is 0; a missing count raises as a missing time stamp does.
    int64_t RxTimestampFirstGet(int64_t defaultValue) const;
    int64_t RxTimestampLastGet(int64_t defaultValue) const;
    int64_t TxTimestampFirstGet(int64_t defaultValue) const;
    int64_t TxTimestampLastGet(int64_t defaultValue) const;
    int64_t TcpRxTimestampFirstGet(int64_t defaultValue) const;
    int64_t TcpRxTimestampLastGet(int64_t defaultValue) const;
    int64_t TcpTxTimestampFirstGet(int64_t defaultValue) const;
    int64_t TcpTxTimestampLastGet(int64_t defaultValue) const;
    // `defaultValue` for a round-trip time of 0.
    int64_t RoundTripTimeAverageGet(int64_t defaultValue) const;
    int64_t RoundTripTimeMinimumGet(int64_t defaultValue) const;
    int64_t RoundTripTimeMaximumGet(int64_t defaultValue) const;
    // Every counter of the last map by its printed name; a name never
    // received raises CounterUnavailable naming it.
    std::vector<std::string> DebugCountersNamesGet() const;
    int64_t DebugCountersGetByName(const std::string& name) const;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

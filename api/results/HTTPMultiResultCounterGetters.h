#pragma once
// The counter getters that the result snapshot of a multi-session HTTP
// client or server and the samples of its history both declare, under the
// same names (what each reads: detail/HTTPMultiCounters.h). Written once
// here; the Python layer reads this file before the two class headers.
//
// A missing counter raises PrivateExceptions::CounterUnavailable naming it.
// The speeds are HTTP bytes over the duration (read first): the HTTP one,
// or the TCP one for the Tcp speeds. A time stamp with a `defaultValue`
// gives it while the direction's byte count (TCP: segment count) is 0; a
// missing count raises as a missing time stamp does. A round-trip time
// gives `defaultValue` for 0. The debug counters: every counter of the
// last map by its printed name; a name never received raises
// CounterUnavailable naming it.
//
// Use inside the class, after `public:`, with <cstdint>, <string>,
// <vector> and api/core/DataRate.h included.
#define LW_HTTP_MULTI_COUNTER_GETTER_DECLARATIONS \
    int64_t TimestampGet() const;                                  \
    int64_t IntervalDurationGet() const;                           \
    bool FinishedGet() const;                                      \
    int64_t RxByteCountGet() const;                                \
    int64_t TxByteCountGet() const;                                \
    int64_t TcpRxByteCountGet() const;                             \
    int64_t TcpTxByteCountGet() const;                             \
    int64_t TcpRxSegmentCountGet() const;                          \
    int64_t TcpTxSegmentCountGet() const;                          \
    int64_t RetransmissionsGet() const;                            \
    int64_t ConnectionsAttemptedGet() const;                       \
    int64_t ConnectionsEstablishedGet() const;                     \
    int64_t ConnectionsAbortedGet() const;                         \
    int64_t ConnectionsRefusedGet() const;                         \
    int64_t SessionsFinishedGet() const;                           \
    int64_t SessionsAbortedGet() const;                            \
    int64_t SessionsResetByPeerGet() const;                        \
    DataRate RxSpeedGet() const;                                   \
    DataRate TxSpeedGet() const;                                   \
    DataRate TcpRxSpeedGet() const;                                \
    DataRate TcpTxSpeedGet() const;                                \
    int64_t RxTimestampFirstGet(int64_t defaultValue) const;       \
    int64_t RxTimestampLastGet(int64_t defaultValue) const;        \
    int64_t TxTimestampFirstGet(int64_t defaultValue) const;       \
    int64_t TxTimestampLastGet(int64_t defaultValue) const;        \
    int64_t TcpRxTimestampFirstGet(int64_t defaultValue) const;    \
    int64_t TcpRxTimestampLastGet(int64_t defaultValue) const;     \
    int64_t TcpTxTimestampFirstGet(int64_t defaultValue) const;    \
    int64_t TcpTxTimestampLastGet(int64_t defaultValue) const;     \
    int64_t RoundTripTimeAverageGet(int64_t defaultValue) const;   \
    int64_t RoundTripTimeMinimumGet(int64_t defaultValue) const;   \
    int64_t RoundTripTimeMaximumGet(int64_t defaultValue) const;   \
    std::vector<std::string> DebugCountersNamesGet() const;        \
    int64_t DebugCountersGetByName(const std::string& name) const;

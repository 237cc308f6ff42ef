#pragma once
// The counters of one HTTP exchange, read the same way by its snapshot and
// by the samples of its history: the raw counters, the header-plus-payload
// totals, the rates of either direction and the average data speed.
//
// Reading orders are part of the contract, since they decide which counter
// a failing read names: the header before the payload, the total before any
// duration, the last time stamp before the first. A zero total gives the
// rate 0 bytes over 0 ns without reading any duration, so a session that
// moved nothing has rates even without time stamps. Sums and differences
// wrap in 64 bits (a server's counters are taken as they come).
//
// The durations of a cumulative map come from its first and last time
// stamps; those of an interval map are its interval duration (110).
//
// The average data speed picks a direction by the session's owner and
// method: the client's side (a port's or a Roamlet's client) receives what it GETs and sends what it PUTs,
// the server's side the reverse; any other method raises
// InvalidEnumException<HTTPRequestMethod> before a counter is read.
//
// Stateless; the maps belong to the result that holds them.
#include <string>

#include "api/core/DataRate.h"
#include "api/core/DataSize.h"
#include "api/core/Duration.h"
#include "api/core/InvalidEnumException.h"
#include "api/http/HTTPClient.h"
#include "api/http/HTTPRequestMethod.h"
#include "api/http/HTTPSessionInfo.h"
#include "api/roamlet/HTTPClientMobile.h"
#include "api/results/detail/CounterTable.h"
#include "communication/ResultRecords.h"

namespace API {
namespace Detail {
namespace HTTPSession {

using Map = Quandrel::Communication::HTTP::SessionInfo::CounterMap;
using Id = Quandrel::Communication::HTTP::SessionInfo::CounterId;

inline long long Value(const Map& counters, Id id) { return GetCounter(counters, id); }

// The latency counters: the caller's fallback when absent.
inline long long ValueOr(const Map& counters, Id id, long long fallback) {
    const long long* value = counters.find(id);
    return value != nullptr ? *value : fallback;
}

inline long long RxTotal(const Map& counters) {
    const long long header = Value(counters, Id::RxHeaderBytes);
    return WrappingSum(header, Value(counters, Id::RxPayloadBytes));
}
inline long long TxTotal(const Map& counters) {
    const long long header = Value(counters, Id::TxHeaderBytes);
    return WrappingSum(header, Value(counters, Id::TxPayloadBytes));
}

inline Duration Span(const Map& counters, bool cumulative, Id first, Id last) {
    if (!cumulative) return Duration(Value(counters, Id::IntervalDuration));
    const long long end = Value(counters, last);
    return Duration(WrappingDifference(end, Value(counters, first)));
}
inline Duration RxDuration(const Map& counters, bool cumulative) {
    return Span(counters, cumulative, Id::TimeFirstReceived, Id::TimeLastReceived);
}
inline Duration TxDuration(const Map& counters, bool cumulative) {
    return Span(counters, cumulative, Id::TimeFirstSent, Id::TimeLastSent);
}

inline DataRate RxRate(const Map& counters, bool cumulative) {
    if (RxTotal(counters) == 0) return DataRate(DataSize(0), Duration(0));
    const Duration duration = RxDuration(counters, cumulative);
    return DataRate(DataSize(RxTotal(counters)), duration);
}
inline DataRate TxRate(const Map& counters, bool cumulative) {
    if (TxTotal(counters) == 0) return DataRate(DataSize(0), Duration(0));
    const Duration duration = TxDuration(counters, cumulative);
    return DataRate(DataSize(TxTotal(counters)), duration);
}

// `sessionInfo`: the session the counters belong to (null: none, read as a
// server's side with an undefined method).
inline DataRate AverageSpeed(const Map& counters, bool cumulative, const AbstractObject* sessionInfo) {
    const auto* info = dynamic_cast<const HTTPSessionInfo*>(sessionInfo);
    const HTTPRequestMethod method = info != nullptr ? info->RequestMethodGet() : HTTPRequestMethod::Undefined;
    const bool clientSide = info != nullptr && (dynamic_cast<const HTTPClient*>(info->ParentGet()) != nullptr ||
                                                dynamic_cast<const HTTPClientMobile*>(info->ParentGet()) != nullptr);
    switch (method) {
        case HTTPRequestMethod::Get:
            return clientSide ? RxRate(counters, cumulative) : TxRate(counters, cumulative);
        case HTTPRequestMethod::Put:
            return clientSide ? TxRate(counters, cumulative) : RxRate(counters, cumulative);
        default:
            break;
    }
    throw InvalidEnumException<HTTPRequestMethod>(method);
}

// A time attribute: "(not available)" for 0, else the time since the
// session's first snapshot (counter 100).
inline std::string RelativeTime(const Map& counters, Id id) {
    if (Value(counters, id) == 0) return "(not available)";
    const long long stamp = Value(counters, id);
    return ToText(Duration(WrappingDifference(stamp, Value(counters, Id::TimeFirstSnapshotCreated))));
}

// The attributes a snapshot and a sample share: the four relative times
// and the four latencies (0 for an absent one), read from the map that
// `counters()` gives when printed; `first` and `second` ("Rx" and "Tx")
// give the order of the time attributes.
template <class Self, class CountersOf>
void RegisterTimeAndLatencyAttributes(Self& self, CountersOf counters, const char* first, const char* second) {
    for (const char* direction : {first, second}) {
        const bool rx = std::string(direction) == "Rx";
        const Id firstId = rx ? Id::TimeFirstReceived : Id::TimeFirstSent;
        const Id lastId = rx ? Id::TimeLastReceived : Id::TimeLastSent;
        self.RegisterAttribute(std::string(direction) + ".Time.First",
                               [counters, firstId] { return RelativeTime(counters(), firstId); });
        self.RegisterAttribute(std::string(direction) + ".Time.Last",
                               [counters, lastId] { return RelativeTime(counters(), lastId); });
    }
    self.RegisterAttribute("Latency.Average", [&self] { return Duration(self.LatencyAverageGet(0)); });
    self.RegisterAttribute("Latency.Minimum", [&self] { return Duration(self.LatencyMinimumGet(0)); });
    self.RegisterAttribute("Latency.Maximum", [&self] { return Duration(self.LatencyMaximumGet(0)); });
    self.RegisterAttribute("Jitter", [&self] { return Duration(self.JitterGet(0)); });
}

}  // namespace HTTPSession
}  // namespace Detail
}  // namespace API

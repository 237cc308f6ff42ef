#pragma once
// The counters of a multi-session flow or server, read the same way by its
// snapshot and by the samples of its history.
//
// Guards: a time stamp is only meaningful once something moved, so its
// getter reads a guard first (the byte count 200 or 250 for the HTTP time
// stamps, the segment count 310 or 360 for the TCP ones): a guard of 0 gives
// the caller's default, a guard the map lacks raises as a missing counter
// does (the default stands for "nothing moved", not for "not reported").
// The round-trip times give the default for 0. The speeds read the
// duration first, then the byte count (the HTTP count, also for the TCP
// speeds).
//
// Debug counters: every counter of the last map under its printed name. The
// names are those of the last map, in its order (a repeated identifier
// twice); the table keeps every name it was ever given with its latest
// value (a repeated identifier: its later value), so a counter an older map
// had stays readable by name.
//
// Owned by one result object; used on the thread that runs API calls.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "api/core/DataRate.h"
#include "api/core/DataSize.h"
#include "api/core/Duration.h"
#include "api/core/MetaData.h"
#include "api/core/PrivateExceptions.h"
#include "api/results/detail/CounterTable.h"
#include "communication/ResultRecords.h"

namespace API {
namespace Detail {
namespace HTTPMulti {

using Map = Quandrel::Communication::HTTP::MultiClient::CounterMap;
using Id = Quandrel::Communication::HTTP::MultiClient::CounterId;

inline long long Value(const Map& counters, Id id) { return GetCounter(counters, id); }

inline long long Guarded(const Map& counters, Id guard, Id id, long long defaultValue) {
    if (Value(counters, guard) == 0) return defaultValue;
    return Value(counters, id);
}

inline long long NonZeroOr(const Map& counters, Id id, long long defaultValue) {
    const long long value = Value(counters, id);
    return value != 0 ? value : defaultValue;
}

inline DataRate Speed(const Map& counters, Id bytes, Id duration) {
    const long long nanoseconds = Value(counters, duration);
    return DataRate(DataSize(Value(counters, bytes)), Duration(nanoseconds));
}

class DebugCounters {
public:
    void Rebuild(const Map& counters) {
        fNames.clear();
        for (std::size_t i = 0; i < counters.keys.size() && i < counters.values.size(); ++i) {
            std::ostringstream name;
            name << counters.keys[i];
            fTable[name.str()] = counters.values[i];
            fNames.push_back(name.str());
        }
    }
    const std::vector<std::string>& Names() const { return fNames; }
    long long ByName(const std::string& name) const {
        const auto found = fTable.find(name);
        if (found == fTable.end()) throw PrivateExceptions::CounterUnavailable(name);
        return found->second;
    }

private:
    std::vector<std::string> fNames;
    std::map<std::string, long long> fTable;
};

inline DataSize AsSize(int64_t bytes) { return DataSize(bytes); }
inline std::string RateText(DataRate rate) { return rate.toString(); }

// The eleven description attributes of a snapshot or sample `self`, read
// through its getters when printed; registered as member functions, so
// that the objects of a class share one table of attributes.
template <class Self>
void RegisterAttributes(Self& self) {
    self.RegisterAttribute("RxByteCount", &Self::RxByteCountGet, &AsSize);
    self.RegisterAttribute("TxByteCount", &Self::TxByteCountGet, &AsSize);
    self.RegisterAttribute("RxSpeed", &Self::RxSpeedGet, &RateText);
    self.RegisterAttribute("TxSpeed", &Self::TxSpeedGet, &RateText);
    self.RegisterAttribute("ConnectionsAttempted", &Self::ConnectionsAttemptedGet);
    self.RegisterAttribute("ConnectionsEstablished", &Self::ConnectionsEstablishedGet);
    self.RegisterAttribute("ConnectionsAborted", &Self::ConnectionsAbortedGet);
    self.RegisterAttribute("ConnectionsRefused", &Self::ConnectionsRefusedGet);
    self.RegisterAttribute("SessionsFinished", &Self::SessionsFinishedGet);
    self.RegisterAttribute("SessionsAborted", &Self::SessionsAbortedGet);
    self.RegisterAttribute("SessionsResetByPeer", &Self::SessionsResetByPeerGet);
}

}  // namespace HTTPMulti
}  // namespace Detail
}  // namespace API

// The getters a multi-session snapshot and sample share, each reading the
// map `Counters` (an expression of the class's record) through the rules
// above. Use inside `namespace API`.
#define LW_HTTP_MULTI_GETTERS(Class, Counters)                                                                 \
    namespace {                                                                                                \
    namespace Multi = Detail::HTTPMulti;                                                                       \
    using MId = Multi::Id;                                                                                     \
    }                                                                                                          \
    int64_t Class::TimestampGet() const { return Multi::Value(Counters, MId::Timestamp); }                     \
    int64_t Class::IntervalDurationGet() const { return Multi::Value(Counters, MId::SnapshotInterval); }       \
    bool Class::FinishedGet() const { return Multi::Value(Counters, MId::Finished) != 0; }                     \
    int64_t Class::RxByteCountGet() const { return Multi::Value(Counters, MId::RxBytes); }                     \
    int64_t Class::TxByteCountGet() const { return Multi::Value(Counters, MId::TxBytes); }                     \
    int64_t Class::TcpRxByteCountGet() const { return Multi::Value(Counters, MId::RxBytesTCP); }               \
    int64_t Class::TcpTxByteCountGet() const { return Multi::Value(Counters, MId::TxBytesTCP); }               \
    int64_t Class::TcpRxSegmentCountGet() const { return Multi::Value(Counters, MId::RxSegmentsTCP); }         \
    int64_t Class::TcpTxSegmentCountGet() const { return Multi::Value(Counters, MId::TxSegmentsTCP); }         \
    int64_t Class::RetransmissionsGet() const { return Multi::Value(Counters, MId::Retransmissions); }         \
    int64_t Class::ConnectionsAttemptedGet() const {                                                           \
        return Multi::Value(Counters, MId::ConnectionAttemptsStarted);                                         \
    }                                                                                                          \
    int64_t Class::ConnectionsEstablishedGet() const {                                                         \
        return Multi::Value(Counters, MId::ConnectionAttemptsSucceeded);                                       \
    }                                                                                                          \
    int64_t Class::ConnectionsAbortedGet() const {                                                             \
        return Multi::Value(Counters, MId::ConnectionAttemptsAborted);                                         \
    }                                                                                                          \
    int64_t Class::ConnectionsRefusedGet() const {                                                             \
        return Multi::Value(Counters, MId::ConnectionAttemptsRefused);                                         \
    }                                                                                                          \
    int64_t Class::SessionsFinishedGet() const { return Multi::Value(Counters, MId::SessionsFinished); }       \
    int64_t Class::SessionsAbortedGet() const { return Multi::Value(Counters, MId::SessionsAborted); }         \
    int64_t Class::SessionsResetByPeerGet() const { return Multi::Value(Counters, MId::SessionsResetByPeer); } \
    DataRate Class::RxSpeedGet() const { return Multi::Speed(Counters, MId::RxBytes, MId::RxDuration); }       \
    DataRate Class::TxSpeedGet() const { return Multi::Speed(Counters, MId::TxBytes, MId::TxDuration); }       \
    DataRate Class::TcpRxSpeedGet() const { return Multi::Speed(Counters, MId::RxBytes, MId::RxDurationTCP); } \
    DataRate Class::TcpTxSpeedGet() const { return Multi::Speed(Counters, MId::TxBytes, MId::TxDurationTCP); } \
    int64_t Class::RxTimestampFirstGet(int64_t d) const {                                                      \
        return Multi::Guarded(Counters, MId::RxBytes, MId::RxTimeFirst, d);                                    \
    }                                                                                                          \
    int64_t Class::RxTimestampLastGet(int64_t d) const {                                                       \
        return Multi::Guarded(Counters, MId::RxBytes, MId::RxTimeLast, d);                                     \
    }                                                                                                          \
    int64_t Class::TxTimestampFirstGet(int64_t d) const {                                                      \
        return Multi::Guarded(Counters, MId::TxBytes, MId::TxTimeFirst, d);                                    \
    }                                                                                                          \
    int64_t Class::TxTimestampLastGet(int64_t d) const {                                                       \
        return Multi::Guarded(Counters, MId::TxBytes, MId::TxTimeLast, d);                                     \
    }                                                                                                          \
    int64_t Class::TcpRxTimestampFirstGet(int64_t d) const {                                                   \
        return Multi::Guarded(Counters, MId::RxSegmentsTCP, MId::RxTimeFirstTCP, d);                           \
    }                                                                                                          \
    int64_t Class::TcpRxTimestampLastGet(int64_t d) const {                                                    \
        return Multi::Guarded(Counters, MId::RxSegmentsTCP, MId::RxTimeLastTCP, d);                            \
    }                                                                                                          \
    int64_t Class::TcpTxTimestampFirstGet(int64_t d) const {                                                   \
        return Multi::Guarded(Counters, MId::TxSegmentsTCP, MId::TxTimeFirstTCP, d);                           \
    }                                                                                                          \
    int64_t Class::TcpTxTimestampLastGet(int64_t d) const {                                                    \
        return Multi::Guarded(Counters, MId::TxSegmentsTCP, MId::TxTimeLastTCP, d);                            \
    }                                                                                                          \
    int64_t Class::RoundTripTimeAverageGet(int64_t d) const {                                                  \
        return Multi::NonZeroOr(Counters, MId::AverageRoundTripTime, d);                                       \
    }                                                                                                          \
    int64_t Class::RoundTripTimeMinimumGet(int64_t d) const {                                                  \
        return Multi::NonZeroOr(Counters, MId::MinimumRoundTripTime, d);                                       \
    }                                                                                                          \
    int64_t Class::RoundTripTimeMaximumGet(int64_t d) const {                                                  \
        return Multi::NonZeroOr(Counters, MId::MaximumRoundTripTime, d);                                       \
    }

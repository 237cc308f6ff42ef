/*
 * Holds one sample of an HTTP exchange's history as a counter map plus a cumulative flag fixed at
 * construction. The plain getters read one counter each, and the latency ones fall back to a
 * default when the counter is missing. The session helpers compute the totals, rates, durations
 * and average speed; the last three use the flag to choose between the first-to-last time stamps
 * and the interval duration. The history can replace the map in place through update, after which
 * every getter and attribute sees the new map.
 */
#include "api/results/HTTPResultData.h"

#include <utility>

#include "api/results/HTTPResultHistory.h"
#include "api/results/detail/HTTPSessionCounters.h"

namespace API {

namespace {
namespace Session = Detail::HTTPSession;
using Id = Session::Id;
}  // namespace

class HTTPResultData::Impl {
public:
    static constexpr const char* kFinalized = "HTTPResultData: the sample has been removed.";

    // The map is moved in; the flag never changes afterwards.
    Impl(CounterMap counters, bool cumulative) : counters(std::move(counters)), cumulative(cumulative) {}

    CounterMap counters;
    bool cumulative;
};

HTTPResultData::HTTPResultData(HTTPResultHistory& history, CounterMap counters, bool cumulative)
    : AbstractObject(history, "HTTPResultData"), fImpl(std::move(counters), cumulative) {
    // AbstractObject's constructor names the history as parent; unregistering keeps the sample out
    // of the history's child list, while ParentGet still reaches the history.
    history.UnregisterChild(this);  // the parent link stays
}

HTTPResultData::~HTTPResultData() = default;

bool HTTPResultData::Initialize() {
    // Each attribute calls its getter when read, so it shows the counters current at that time,
    // after any update.
    RegisterAttribute("Average dataspeed", [this] { return AverageDataSpeedGet(); });
    RegisterAttribute("Rx.ByteCount.Header", [this] { return DataSize(RxByteCountHeaderGet()); });
    RegisterAttribute("Rx.ByteCount.Payload", [this] { return DataSize(RxByteCountPayloadGet()); });
    RegisterAttribute("Rx.ByteCount", [this] { return DataSize(RxByteCountTotalGet()); });
    RegisterAttribute("Tx.ByteCount.Header", [this] { return DataSize(TxByteCountHeaderGet()); });
    RegisterAttribute("Tx.ByteCount.Payload", [this] { return DataSize(TxByteCountPayloadGet()); });
    RegisterAttribute("Tx.ByteCount", [this] { return DataSize(TxByteCountTotalGet()); });
    RegisterAttribute("Rx.ByteCount.Rate", [this] { return RxByteCountRateGet(); });
    RegisterAttribute("Tx.ByteCount.Rate", [this] { return TxByteCountRateGet(); });
    // Given a function that returns the map by reference rather than a copy, so these attributes
    // also follow update.
    Session::RegisterTimeAndLatencyAttributes(*this, [this]() -> const CounterMap& { return fImpl->counters; }, "Tx",
                                              "Rx");
    return AbstractObject::Initialize();
}

bool HTTPResultData::Finalize() { return AbstractObject::Finalize(); }

int64_t HTTPResultData::TimestampGet() const { return Session::Value(fImpl->counters, Id::TimeSnapshotCreated); }
int64_t HTTPResultData::TimeFirstSnapshotCreated() const {
    return Session::Value(fImpl->counters, Id::TimeFirstSnapshotCreated);
}
int64_t HTTPResultData::TimeSnapshotRequested() const {
    return Session::Value(fImpl->counters, Id::TimeSnapshotRequested);
}
int64_t HTTPResultData::IntervalDurationGet() const { return Session::Value(fImpl->counters, Id::IntervalDuration); }
int64_t HTTPResultData::RxTimestampFirstGet() const { return Session::Value(fImpl->counters, Id::TimeFirstReceived); }
int64_t HTTPResultData::RxTimestampLastGet() const { return Session::Value(fImpl->counters, Id::TimeLastReceived); }
int64_t HTTPResultData::TxTimestampFirstGet() const { return Session::Value(fImpl->counters, Id::TimeFirstSent); }
int64_t HTTPResultData::TxTimestampLastGet() const { return Session::Value(fImpl->counters, Id::TimeLastSent); }
int64_t HTTPResultData::RxByteCountHeaderGet() const { return Session::Value(fImpl->counters, Id::RxHeaderBytes); }
int64_t HTTPResultData::RxByteCountPayloadGet() const { return Session::Value(fImpl->counters, Id::RxPayloadBytes); }
int64_t HTTPResultData::TxByteCountHeaderGet() const { return Session::Value(fImpl->counters, Id::TxHeaderBytes); }
int64_t HTTPResultData::TxByteCountPayloadGet() const { return Session::Value(fImpl->counters, Id::TxPayloadBytes); }
// Missing latency counters give defaultValue; the plain getters above raise instead.
int64_t HTTPResultData::LatencyAverageGet(int64_t defaultValue) const {
    return Session::ValueOr(fImpl->counters, Id::AverageLatency, defaultValue);
}
int64_t HTTPResultData::LatencyMinimumGet(int64_t defaultValue) const {
    return Session::ValueOr(fImpl->counters, Id::MinimumLatency, defaultValue);
}
int64_t HTTPResultData::LatencyMaximumGet(int64_t defaultValue) const {
    return Session::ValueOr(fImpl->counters, Id::MaximumLatency, defaultValue);
}
int64_t HTTPResultData::JitterGet(int64_t defaultValue) const {
    return Session::ValueOr(fImpl->counters, Id::Jitter, defaultValue);
}

int64_t HTTPResultData::RxByteCountTotalGet() const { return Session::RxTotal(fImpl->counters); }
int64_t HTTPResultData::TxByteCountTotalGet() const { return Session::TxTotal(fImpl->counters); }
// The flag set at construction picks how the session helpers measure the duration.
DataRate HTTPResultData::RxByteCountRateGet() const { return Session::RxRate(fImpl->counters, fImpl->cumulative); }
DataRate HTTPResultData::TxByteCountRateGet() const { return Session::TxRate(fImpl->counters, fImpl->cumulative); }
Duration HTTPResultData::getRxDuration() const { return Session::RxDuration(fImpl->counters, fImpl->cumulative); }
Duration HTTPResultData::getTxDuration() const { return Session::TxDuration(fImpl->counters, fImpl->cumulative); }

DataRate HTTPResultData::AverageDataSpeedGet() const {
    // Walks two steps up: this sample's parent is the history, and the history's parent is the
    // session information, whose request method and side pick the receive or transmit rate; with
    // no history, the helper gets null.
    const AbstractObject* history = ParentGet();
    return Session::AverageSpeed(fImpl->counters, fImpl->cumulative,
                                 history != nullptr ? history->ParentGet() : nullptr);
}

// Replaces the whole map; pointers already handed out stay valid and now read the new counters.
void HTTPResultData::update(CounterMap counters) { fImpl->counters = std::move(counters); }

}  // namespace API

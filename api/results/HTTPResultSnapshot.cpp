#include "api/results/HTTPResultSnapshot.h"

#include <utility>

#include "api/http/HTTPSessionInfo.h"
#include "api/results/detail/HTTPSessionCounters.h"
#include "api/results/detail/ResultSource.h"

namespace API {

namespace {
namespace Session = Detail::HTTPSession;
using Id = Session::Id;
using Cmd = Quandrel::Communication::HTTP::SessionInfo::GetCumulativeSnapshot;
}  // namespace

class HTTPResultSnapshot::Impl {
public:
    static constexpr const char* kFinalized = "HTTPResultSnapshot: the snapshot has been removed.";

    explicit Impl(HTTPSessionInfo& info) : source(info) {}

    long long Value(Id id) const { return Session::Value(record.counters, id); }
    long long ValueOr(Id id, long long fallback) const { return Session::ValueOr(record.counters, id, fallback); }

    Detail::ResultSource<Cmd> source;
    Refreshing::Record record;
};

HTTPResultSnapshot::HTTPResultSnapshot(HTTPSessionInfo& sessionInfo)
    : AbstractRefreshableResult(sessionInfo, "HTTPResultSnapshot"), fImpl(sessionInfo) {
    RefreshImpl();
}

HTTPResultSnapshot::~HTTPResultSnapshot() = default;

bool HTTPResultSnapshot::Initialize() {
    RegisterAttribute("Cumulative/Interval", [] { return std::string("Cumulative"); });
    RegisterAttribute("RefreshTimestamp", [this] { return std::to_string(RefreshTimestampGet()); });
    RegisterAttribute("Rx.ByteCount.Header", [this] { return DataSize(RxByteCountHeaderGet()); });
    RegisterAttribute("Rx.ByteCount.Payload", [this] { return DataSize(RxByteCountPayloadGet()); });
    RegisterAttribute("Rx.ByteCount.Total", [this] { return DataSize(RxByteCountTotalGet()); });
    RegisterAttribute("Rx.ByteCount.Rate", [this] { return RxByteCountRateGet(); });
    RegisterAttribute("Tx.ByteCount.Header", [this] { return DataSize(TxByteCountHeaderGet()); });
    RegisterAttribute("Tx.ByteCount.Payload", [this] { return DataSize(TxByteCountPayloadGet()); });
    RegisterAttribute("Tx.ByteCount.Total", [this] { return DataSize(TxByteCountTotalGet()); });
    RegisterAttribute("Tx.ByteCount.Rate", [this] { return TxByteCountRateGet(); });
    Session::RegisterTimeAndLatencyAttributes(
        *this, [this]() -> const CounterMap& { return fImpl->record.counters; }, "Rx", "Tx");
    return AbstractObject::Initialize();
}

bool HTTPResultSnapshot::Finalize() { return AbstractObject::Finalize(); }

// Decoded whole before anything is replaced.
void HTTPResultSnapshot::RefreshImpl() { fImpl->record = fImpl->source.Fetch(); }
void HTTPResultSnapshot::AppendToBatch(Refreshing::BatchType& batch) { fImpl->source.Append(batch); }
void HTTPResultSnapshot::AcceptResult(const Refreshing::Record& record) { fImpl->record = record; }
void HTTPResultSnapshot::AcceptResult(Refreshing::Record&& record) { fImpl->record = std::move(record); }
void HTTPResultSnapshot::update(CounterMap counters) { fImpl->record.counters = std::move(counters); }

int64_t HTTPResultSnapshot::RefreshTimestampGet() const { return fImpl->Value(Id::TimeSnapshotRequested); }
int64_t HTTPResultSnapshot::TimeSnapshotRequested() const { return fImpl->record.timestamp; }
int64_t HTTPResultSnapshot::TimeFirstSnapshotCreated() const { return fImpl->Value(Id::TimeFirstSnapshotCreated); }
int64_t HTTPResultSnapshot::TimestampGet() const { return fImpl->Value(Id::TimeSnapshotCreated); }
int64_t HTTPResultSnapshot::IntervalDurationGet() const { return fImpl->Value(Id::IntervalDuration); }
int64_t HTTPResultSnapshot::RxTimestampFirstGet() const { return fImpl->Value(Id::TimeFirstReceived); }
int64_t HTTPResultSnapshot::RxTimestampLastGet() const { return fImpl->Value(Id::TimeLastReceived); }
int64_t HTTPResultSnapshot::TxTimestampFirstGet() const { return fImpl->Value(Id::TimeFirstSent); }
int64_t HTTPResultSnapshot::TxTimestampLastGet() const { return fImpl->Value(Id::TimeLastSent); }
int64_t HTTPResultSnapshot::RxByteCountHeaderGet() const { return fImpl->Value(Id::RxHeaderBytes); }
int64_t HTTPResultSnapshot::RxByteCountPayloadGet() const { return fImpl->Value(Id::RxPayloadBytes); }
int64_t HTTPResultSnapshot::TxByteCountHeaderGet() const { return fImpl->Value(Id::TxHeaderBytes); }
int64_t HTTPResultSnapshot::TxByteCountPayloadGet() const { return fImpl->Value(Id::TxPayloadBytes); }
int64_t HTTPResultSnapshot::RxByteCountTotalGet() const { return Session::RxTotal(fImpl->record.counters); }
int64_t HTTPResultSnapshot::TxByteCountTotalGet() const { return Session::TxTotal(fImpl->record.counters); }
DataRate HTTPResultSnapshot::RxByteCountRateGet() const { return Session::RxRate(fImpl->record.counters, true); }
DataRate HTTPResultSnapshot::TxByteCountRateGet() const { return Session::TxRate(fImpl->record.counters, true); }
DataRate HTTPResultSnapshot::AverageDataSpeedGet() const {
    return Session::AverageSpeed(fImpl->record.counters, true, ParentGet());
}
int64_t HTTPResultSnapshot::LatencyAverageGet(int64_t defaultValue) const {
    return fImpl->ValueOr(Id::AverageLatency, defaultValue);
}
int64_t HTTPResultSnapshot::LatencyMinimumGet(int64_t defaultValue) const {
    return fImpl->ValueOr(Id::MinimumLatency, defaultValue);
}
int64_t HTTPResultSnapshot::LatencyMaximumGet(int64_t defaultValue) const {
    return fImpl->ValueOr(Id::MaximumLatency, defaultValue);
}
int64_t HTTPResultSnapshot::JitterGet(int64_t defaultValue) const { return fImpl->ValueOr(Id::Jitter, defaultValue); }

}  // namespace API

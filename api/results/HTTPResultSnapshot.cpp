/*
 * Holds the newest cumulative counters of one HTTP session as a record (a reply time stamp plus a
 * counter map) and answers every getter from that record without sending anything. A record
 * arrives in one of two ways: RefreshImpl fetches one directly through the result source, or
 * AppendToBatch adds the command to a batch whose reply later comes back through AcceptResult.
 * Getters read a counter by its Id through Impl's Value or ValueOr, or pass the whole map to the
 * session counter helpers for totals, rates, relative times and the average speed. Initialize
 * links attribute names to member getters, some through a converter to DataSize or Duration.
 */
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

// Keeps the command source and the last accepted record behind the pointer, so the header needs
// neither the source type nor the counter helpers.
class HTTPResultSnapshot::Impl {
public:
    static constexpr const char* kFinalized = "HTTPResultSnapshot: the snapshot has been removed.";

    explicit Impl(HTTPSessionInfo& info) : source(info) {}

    // Reads one counter from the held record; the fallback variant below returns its third
    // argument instead when the reply lacked the counter.
    long long Value(Id id) const { return Session::Value(record.counters, id); }
    long long ValueOr(Id id, long long fallback) const { return Session::ValueOr(record.counters, id, fallback); }

    // Bound to the session information given to the constructor; each Fetch yields a whole new
    // record.
    Detail::ResultSource<Cmd> source;
    // Replaced whole by a refresh or an accepted batch reply; update replaces only its counter
    // map.
    Refreshing::Record record;
};

// Refreshes at the end of the constructor, once the base and fImpl exist, so a new snapshot
// already holds server data; an exception from that first refresh leaves the constructor, and no
// snapshot exists.
HTTPResultSnapshot::HTTPResultSnapshot(HTTPSessionInfo& sessionInfo)
    : AbstractRefreshableResult(sessionInfo, "HTTPResultSnapshot"), fImpl(sessionInfo) {
    RefreshImpl();
}

HTTPResultSnapshot::~HTTPResultSnapshot() = default;

namespace {
// Converters that the attribute registrations use to turn raw counters into typed values: byte
// counts become DataSize and nanosecond counts become Duration.
DataSize AsSize(int64_t bytes) { return DataSize(bytes); }
Duration AsDuration(int64_t ns) { return Duration(ns); }
}  // namespace

bool HTTPResultSnapshot::Initialize() {
    using S = HTTPResultSnapshot;
    // Each name is tied to a member function rather than a stored value, so an attribute read
    // always reflects the record held at that moment.
    RegisterAttribute("Cumulative/Interval", &S::KindText);
    RegisterAttribute("RefreshTimestamp", &S::RefreshTimestampText);
    RegisterAttribute("Rx.ByteCount.Header", &S::RxByteCountHeaderGet, &AsSize);
    RegisterAttribute("Rx.ByteCount.Payload", &S::RxByteCountPayloadGet, &AsSize);
    RegisterAttribute("Rx.ByteCount.Total", &S::RxByteCountTotalGet, &AsSize);
    RegisterAttribute("Rx.ByteCount.Rate", &S::RxByteCountRateGet);
    RegisterAttribute("Rx.Time.First", &S::RxTimeFirstText);
    RegisterAttribute("Rx.Time.Last", &S::RxTimeLastText);
    RegisterAttribute("Tx.ByteCount.Header", &S::TxByteCountHeaderGet, &AsSize);
    RegisterAttribute("Tx.ByteCount.Payload", &S::TxByteCountPayloadGet, &AsSize);
    RegisterAttribute("Tx.ByteCount.Total", &S::TxByteCountTotalGet, &AsSize);
    RegisterAttribute("Tx.ByteCount.Rate", &S::TxByteCountRateGet);
    RegisterAttribute("Tx.Time.First", &S::TxTimeFirstText);
    RegisterAttribute("Tx.Time.Last", &S::TxTimeLastText);
    // The latency attributes go through the OrZero wrappers, so a reply without latency counters
    // reads as a zero Duration instead of raising.
    RegisterAttribute("Latency.Average", &S::LatencyAverageOrZero, &AsDuration);
    RegisterAttribute("Latency.Minimum", &S::LatencyMinimumOrZero, &AsDuration);
    RegisterAttribute("Latency.Maximum", &S::LatencyMaximumOrZero, &AsDuration);
    RegisterAttribute("Jitter", &S::JitterOrZero, &AsDuration);
    // The base Initialize runs only after every attribute is registered.
    return AbstractObject::Initialize();
}

// A fixed text: this result only ever holds cumulative counters, never interval ones.
std::string HTTPResultSnapshot::KindText() const { return "Cumulative"; }
std::string HTTPResultSnapshot::RefreshTimestampText() const { return std::to_string(RefreshTimestampGet()); }
// The four time texts format the matching time stamp counter through Session::RelativeTime rather
// than printing the raw number.
std::string HTTPResultSnapshot::RxTimeFirstText() const {
    return Session::RelativeTime(fImpl->record.counters, Id::TimeFirstReceived);
}
std::string HTTPResultSnapshot::RxTimeLastText() const {
    return Session::RelativeTime(fImpl->record.counters, Id::TimeLastReceived);
}
std::string HTTPResultSnapshot::TxTimeFirstText() const {
    return Session::RelativeTime(fImpl->record.counters, Id::TimeFirstSent);
}
std::string HTTPResultSnapshot::TxTimeLastText() const {
    return Session::RelativeTime(fImpl->record.counters, Id::TimeLastSent);
}
// Fallback 0 for the attribute table, which needs getters that take no argument.
int64_t HTTPResultSnapshot::LatencyAverageOrZero() const { return LatencyAverageGet(0); }
int64_t HTTPResultSnapshot::LatencyMinimumOrZero() const { return LatencyMinimumGet(0); }
int64_t HTTPResultSnapshot::LatencyMaximumOrZero() const { return LatencyMaximumGet(0); }
int64_t HTTPResultSnapshot::JitterOrZero() const { return JitterGet(0); }

bool HTTPResultSnapshot::Finalize() { return AbstractObject::Finalize(); }

// Decoded whole before anything is replaced.
void HTTPResultSnapshot::RefreshImpl() { fImpl->record = fImpl->source.Fetch(); }
// Adds this snapshot's command to a caller's batch; the batch's reply for it comes back through
// AcceptResult.
void HTTPResultSnapshot::AppendToBatch(Refreshing::BatchType& batch) { fImpl->source.Append(batch); }
// Both overloads replace the whole record, time stamp included; the rvalue overload moves the
// counter map instead of copying it.
void HTTPResultSnapshot::AcceptResult(const Refreshing::Record& record) { fImpl->record = record; }
void HTTPResultSnapshot::AcceptResult(Refreshing::Record&& record) { fImpl->record = std::move(record); }
// Swaps in a new counter map while record.timestamp keeps the value of the last accepted reply.
void HTTPResultSnapshot::update(CounterMap counters) { fImpl->record.counters = std::move(counters); }

// Reads the TimeSnapshotRequested counter in the map, not the record's own time stamp returned by
// the next getter.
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
// The totals are derived from the counter map by the session helpers rather than read as single
// counters.
int64_t HTTPResultSnapshot::RxByteCountTotalGet() const { return Session::RxTotal(fImpl->record.counters); }
int64_t HTTPResultSnapshot::TxByteCountTotalGet() const { return Session::TxTotal(fImpl->record.counters); }
DataRate HTTPResultSnapshot::RxByteCountRateGet() const { return Session::RxRate(fImpl->record.counters, true); }
DataRate HTTPResultSnapshot::TxByteCountRateGet() const { return Session::TxRate(fImpl->record.counters, true); }
// Passes the parent so the helper can choose the receive or the transmit rate from the session's
// request method and side.
DataRate HTTPResultSnapshot::AverageDataSpeedGet() const {
    return Session::AverageSpeed(fImpl->record.counters, true, ParentGet());
}
// Each latency getter returns defaultValue, unchanged, when the reply lacked that counter.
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

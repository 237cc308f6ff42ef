#include "api/results/StreamResultHistory.h"

#include "api/results/detail/HistoryCore.h"
#include "api/stream/Stream.h"

namespace API {

namespace {
namespace Cmd = Quandrel::Communication::Stream;

struct Traits {
    using History = StreamResultHistory;
    using Sample = StreamResultData;
    using Get = Cmd::GetHistoryCounters;
    using GetInterval = Cmd::GetIntervalDuration;
    using SetInterval = Cmd::SetIntervalDuration;
    using GetBufferLength = Cmd::GetIntervalBufferLength;
    using SetBufferLength = Cmd::SetIntervalBufferLength;
    using Merge = Detail::AppendOrUpdateLast<Detail::TimestampInsertedAsZero>;
    static constexpr bool kCacheSampling = true;
    static constexpr const char* kRefreshAttribute = "Refresh.Timestamp";
    static constexpr const char* kBufferAttribute = "Sampling.BufferLength";
    static constexpr const char* kIntervalAttribute = "Sampling.IntervalDuration";
};
}  // namespace

class StreamResultHistory::Impl : public Detail::HistoryCore<Traits> {
public:
    static constexpr const char* kFinalized = "StreamResultHistory: the history has been removed.";
    using HistoryCore::HistoryCore;
};

StreamResultHistory::StreamResultHistory(Stream& stream)
    : AbstractRefreshableResult(stream, "StreamResultHistory"),
      fImpl(*this, static_cast<Quandrel::RPC::ClientObject<Stream>&>(stream)) {
    fImpl->Refresh();
}

// The samples go with the record: the interval ones, then the cumulative.
StreamResultHistory::~StreamResultHistory() = default;

bool StreamResultHistory::Initialize() {
    fImpl->RegisterAttributes();
    return AbstractObject::Initialize();
}

bool StreamResultHistory::Finalize() { return AbstractObject::Finalize(); }

void StreamResultHistory::RefreshImpl() { fImpl->Refresh(); }

int64_t StreamResultHistory::SamplingIntervalDurationGet() const { return fImpl->SamplingInterval(); }
int64_t StreamResultHistory::SamplingBufferLengthGet() const { return fImpl->SamplingBufferLength(); }
void StreamResultHistory::SamplingIntervalDurationSet(int64_t ns) { fImpl->SamplingIntervalSet(ns); }
void StreamResultHistory::SamplingBufferLengthSet(int64_t length) { fImpl->SamplingBufferLengthSet(length); }
std::vector<StreamResultData*> StreamResultHistory::CumulativeGet() const { return fImpl->Cumulative(); }
StreamResultData* StreamResultHistory::CumulativeGetByIndex(unsigned int i) const {
    return fImpl->CumulativeByIndex(i);
}
StreamResultData* StreamResultHistory::CumulativeGetByTime(int64_t t) const { return fImpl->CumulativeByTime(t); }
StreamResultData* StreamResultHistory::CumulativeLatestGet() const { return fImpl->CumulativeLatest(); }
size_t StreamResultHistory::CumulativeLengthGet() const { return fImpl->CumulativeLength(); }
std::vector<StreamResultData*> StreamResultHistory::IntervalGet() const { return fImpl->Interval(); }
StreamResultData* StreamResultHistory::IntervalGetByIndex(unsigned int i) const { return fImpl->IntervalByIndex(i); }
StreamResultData* StreamResultHistory::IntervalGetByTime(int64_t t) const { return fImpl->IntervalByTime(t); }
StreamResultData* StreamResultHistory::IntervalLatestGet() const { return fImpl->IntervalLatest(); }
size_t StreamResultHistory::IntervalLengthGet() const { return fImpl->IntervalLength(); }
int64_t StreamResultHistory::RefreshTimestampGet() const { return fImpl->RefreshTimestamp(); }
void StreamResultHistory::Clear() { fImpl->Clear(); }
void StreamResultHistory::AppendToBatch(Refreshing::BatchType& batch) { fImpl->Append(batch); }
void StreamResultHistory::AcceptResult(const Refreshing::Record& record) { fImpl->Accept(record); }

}  // namespace API

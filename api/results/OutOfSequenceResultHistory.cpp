#include "api/results/OutOfSequenceResultHistory.h"

#include "api/analyser/OutOfSequence.h"
#include "api/results/detail/HistoryCore.h"

namespace API {

namespace {
namespace Cmd = Quandrel::Communication::OutOfSequence;

struct Traits {
    using History = OutOfSequenceResultHistory;
    using Sample = OutOfSequenceResultData;
    using Get = Cmd::GetHistoryCounters;
    using GetInterval = Cmd::GetIntervalDuration;
    using SetInterval = Cmd::SetIntervalDuration;
    using GetBufferLength = Cmd::GetIntervalBufferLength;
    using SetBufferLength = Cmd::SetIntervalBufferLength;
    using Merge = Detail::AppendOrUpdateLast<Detail::TimestampInsertedAsZero>;
    static constexpr bool kCacheSampling = true;
    static constexpr const char* kRefreshAttribute = "Refresh.Timestamp";
    static constexpr const char* kBufferAttribute = "Sampling.BufferLength";
    static constexpr const char* kIntervalAttribute = "Sampling.Duration";
};
}  // namespace

class OutOfSequenceResultHistory::Impl : public Detail::HistoryCore<Traits> {
public:
    static constexpr const char* kFinalized = "OutOfSequenceResultHistory: the history has been removed.";
    using HistoryCore::HistoryCore;
};

OutOfSequenceResultHistory::OutOfSequenceResultHistory(OutOfSequence& analyser)
    : AbstractRefreshableResult(analyser, "OutOfSequenceBasicResultHistory"),
      fImpl(*this, static_cast<Quandrel::RPC::ClientObject<OutOfSequence>&>(analyser)) {
    fImpl->Refresh();
}

// The samples go with the record: the interval ones, then the cumulative.
OutOfSequenceResultHistory::~OutOfSequenceResultHistory() = default;

bool OutOfSequenceResultHistory::Initialize() {
    fImpl->RegisterAttributes();
    return AbstractObject::Initialize();
}

bool OutOfSequenceResultHistory::Finalize() { return AbstractObject::Finalize(); }

void OutOfSequenceResultHistory::RefreshImpl() { fImpl->Refresh(); }

int64_t OutOfSequenceResultHistory::SamplingIntervalDurationGet() const { return fImpl->SamplingInterval(); }
int64_t OutOfSequenceResultHistory::SamplingBufferLengthGet() const { return fImpl->SamplingBufferLength(); }
void OutOfSequenceResultHistory::SamplingIntervalDurationSet(int64_t ns) { fImpl->SamplingIntervalSet(ns); }
void OutOfSequenceResultHistory::SamplingBufferLengthSet(int64_t length) { fImpl->SamplingBufferLengthSet(length); }
std::vector<OutOfSequenceResultData*> OutOfSequenceResultHistory::CumulativeGet() const {
    return fImpl->Cumulative();
}
OutOfSequenceResultData* OutOfSequenceResultHistory::CumulativeGetByIndex(unsigned int i) const {
    return fImpl->CumulativeByIndex(i);
}
size_t OutOfSequenceResultHistory::CumulativeLengthGet() const { return fImpl->CumulativeLength(); }
std::vector<OutOfSequenceResultData*> OutOfSequenceResultHistory::IntervalGet() const { return fImpl->Interval(); }
OutOfSequenceResultData* OutOfSequenceResultHistory::IntervalGetByIndex(unsigned int i) const {
    return fImpl->IntervalByIndex(i);
}
size_t OutOfSequenceResultHistory::IntervalLengthGet() const { return fImpl->IntervalLength(); }
int64_t OutOfSequenceResultHistory::RefreshTimestampGet() const { return fImpl->RefreshTimestamp(); }
OutOfSequenceResultData* OutOfSequenceResultHistory::CumulativeGetByTime(int64_t t) const {
    return fImpl->CumulativeByTime(t);
}
OutOfSequenceResultData* OutOfSequenceResultHistory::IntervalGetByTime(int64_t t) const {
    return fImpl->IntervalByTime(t);
}
OutOfSequenceResultData* OutOfSequenceResultHistory::CumulativeLatestGet() const {
    return fImpl->CumulativeLatest();
}
OutOfSequenceResultData* OutOfSequenceResultHistory::IntervalLatestGet() const { return fImpl->IntervalLatest(); }
void OutOfSequenceResultHistory::Clear() { fImpl->Clear(); }
void OutOfSequenceResultHistory::AppendToBatch(Refreshing::BatchType& batch) { fImpl->Append(batch); }
void OutOfSequenceResultHistory::AcceptResult(const Refreshing::Record& record) { fImpl->Accept(record); }

}  // namespace API

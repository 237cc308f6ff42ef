#include "api/results/FrameResultHistory.h"

#include "api/results/detail/HistoryCore.h"
#include "api/stream/Frame.h"

namespace API {

namespace {
namespace Cmd = Quandrel::Communication::Frame;

struct Traits {
    using History = FrameResultHistory;
    using Sample = FrameResultData;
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

class FrameResultHistory::Impl : public Detail::HistoryCore<Traits> {
public:
    static constexpr const char* kFinalized = "FrameResultHistory: the history has been removed.";
    using HistoryCore::HistoryCore;
};

FrameResultHistory::FrameResultHistory(Frame& frame)
    : AbstractRefreshableResult(frame, "FrameResultHistory"),
      fImpl(*this, static_cast<Quandrel::RPC::ClientObject<Frame>&>(frame)) {
    fImpl->Refresh();
}

// The samples go with the record: the interval ones, then the cumulative.
FrameResultHistory::~FrameResultHistory() = default;

bool FrameResultHistory::Initialize() {
    fImpl->RegisterAttributes();
    return AbstractObject::Initialize();
}

bool FrameResultHistory::Finalize() { return AbstractObject::Finalize(); }

void FrameResultHistory::RefreshImpl() { fImpl->Refresh(); }

int64_t FrameResultHistory::SamplingIntervalDurationGet() const { return fImpl->SamplingInterval(); }
int64_t FrameResultHistory::SamplingBufferLengthGet() const { return fImpl->SamplingBufferLength(); }
void FrameResultHistory::SamplingIntervalDurationSet(int64_t ns) { fImpl->SamplingIntervalSet(ns); }
void FrameResultHistory::SamplingBufferLengthSet(int64_t length) { fImpl->SamplingBufferLengthSet(length); }
std::vector<FrameResultData*> FrameResultHistory::CumulativeGet() const { return fImpl->Cumulative(); }
FrameResultData* FrameResultHistory::CumulativeGetByIndex(unsigned int i) const {
    return fImpl->CumulativeByIndex(i);
}
FrameResultData* FrameResultHistory::CumulativeGetByTime(int64_t t) const { return fImpl->CumulativeByTime(t); }
FrameResultData* FrameResultHistory::CumulativeLatestGet() const { return fImpl->CumulativeLatest(); }
size_t FrameResultHistory::CumulativeLengthGet() const { return fImpl->CumulativeLength(); }
std::vector<FrameResultData*> FrameResultHistory::IntervalGet() const { return fImpl->Interval(); }
FrameResultData* FrameResultHistory::IntervalGetByIndex(unsigned int i) const { return fImpl->IntervalByIndex(i); }
FrameResultData* FrameResultHistory::IntervalGetByTime(int64_t t) const { return fImpl->IntervalByTime(t); }
FrameResultData* FrameResultHistory::IntervalLatestGet() const { return fImpl->IntervalLatest(); }
size_t FrameResultHistory::IntervalLengthGet() const { return fImpl->IntervalLength(); }
int64_t FrameResultHistory::RefreshTimestampGet() const { return fImpl->RefreshTimestamp(); }
void FrameResultHistory::Clear() { fImpl->Clear(); }
void FrameResultHistory::AppendToBatch(Refreshing::BatchType& batch) { fImpl->Append(batch); }
void FrameResultHistory::AcceptResult(const Refreshing::Record& record) { fImpl->Accept(record); }

}  // namespace API

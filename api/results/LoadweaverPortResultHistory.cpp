#include "api/results/LoadweaverPortResultHistory.h"

#include "api/port/LoadweaverPort.h"
#include "api/results/detail/HistoryCore.h"
#include "api/results/detail/OrderedInsert.h"

namespace API {

namespace {
namespace Cmd = Quandrel::Communication::Port;

struct Traits {
    using History = LoadweaverPortResultHistory;
    using Sample = LoadweaverPortResultData;
    using Get = Cmd::GetHistoryCounters;
    using GetInterval = Cmd::GetIntervalDuration;
    using SetInterval = Cmd::SetIntervalDuration;
    using GetBufferLength = Cmd::GetIntervalCount;
    using SetBufferLength = Cmd::SetIntervalCount;
    using Merge = Detail::OrderedInsert;
    static constexpr bool kCacheSampling = false;
    static constexpr bool kIntervalFirst = true;
    static constexpr const char* kRefreshAttribute = "Refresh.Timestamp";
    static constexpr const char* kBufferAttribute = "Sampling.BufferLength";
    static constexpr const char* kIntervalAttribute = "Sampling.IntervalDuration";
};
}  // namespace

class LoadweaverPortResultHistory::Impl : public Detail::HistoryCore<Traits> {
public:
    static constexpr const char* kFinalized = "LoadweaverPortResultHistory: the history has been removed.";
    using HistoryCore::HistoryCore;
};

LoadweaverPortResultHistory::LoadweaverPortResultHistory(LoadweaverPort& port)
    : AbstractRefreshableResult(port, "LoadweaverPortResultHistory"),
      fImpl(*this, static_cast<Quandrel::RPC::ClientObject<LoadweaverPort>&>(port)) {
    fImpl->Refresh();
}

// The samples go with the record: the interval ones, then the cumulative.
LoadweaverPortResultHistory::~LoadweaverPortResultHistory() = default;

bool LoadweaverPortResultHistory::Initialize() {
    fImpl->RegisterAttributes();
    return AbstractObject::Initialize();
}

bool LoadweaverPortResultHistory::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

void LoadweaverPortResultHistory::RefreshImpl() { fImpl->Refresh(); }

int64_t LoadweaverPortResultHistory::SamplingIntervalDurationGet() const { return fImpl->SamplingInterval(); }
void LoadweaverPortResultHistory::SamplingIntervalDurationSet(int64_t ns) { fImpl->SamplingIntervalSet(ns); }
int64_t LoadweaverPortResultHistory::SamplingBufferLengthGet() const { return fImpl->SamplingBufferLength(); }
void LoadweaverPortResultHistory::SamplingBufferLengthSet(int64_t length) { fImpl->SamplingBufferLengthSet(length); }
std::vector<LoadweaverPortResultData*> LoadweaverPortResultHistory::CumulativeGet() const {
    return fImpl->Cumulative();
}
std::vector<LoadweaverPortResultData*> LoadweaverPortResultHistory::IntervalGet() const { return fImpl->Interval(); }
LoadweaverPortResultData* LoadweaverPortResultHistory::CumulativeGetByIndex(unsigned int i) const {
    return fImpl->CumulativeByIndex(i);
}
LoadweaverPortResultData* LoadweaverPortResultHistory::IntervalGetByIndex(unsigned int i) const {
    return fImpl->IntervalByIndex(i);
}
LoadweaverPortResultData* LoadweaverPortResultHistory::CumulativeGetByTime(int64_t t) const {
    return fImpl->CumulativeByTime(t);
}
LoadweaverPortResultData* LoadweaverPortResultHistory::IntervalGetByTime(int64_t t) const {
    return fImpl->IntervalByTime(t);
}
LoadweaverPortResultData* LoadweaverPortResultHistory::CumulativeLatestGet() const {
    return fImpl->CumulativeLatest();
}
LoadweaverPortResultData* LoadweaverPortResultHistory::IntervalLatestGet() const { return fImpl->IntervalLatest(); }
size_t LoadweaverPortResultHistory::CumulativeLengthGet() const { return fImpl->CumulativeLength(); }
size_t LoadweaverPortResultHistory::IntervalLengthGet() const { return fImpl->IntervalLength(); }
int64_t LoadweaverPortResultHistory::RefreshTimestampGet() const { return fImpl->RefreshTimestamp(); }
void LoadweaverPortResultHistory::Clear() { fImpl->Clear(); }
void LoadweaverPortResultHistory::AppendToBatch(Refreshing::BatchType& batch) { fImpl->Append(batch); }
void LoadweaverPortResultHistory::AcceptResult(const Refreshing::Record& record) { fImpl->Accept(record); }

}  // namespace API

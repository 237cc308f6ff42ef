#include "api/results/TriggerBasicResultHistory.h"

#include "api/analyser/TriggerBasic.h"
#include "api/results/detail/HistoryCore.h"
#include "api/results/detail/Forwarders.h"

namespace API {

namespace {
namespace Cmd = Quandrel::Communication::Trigger;

struct Traits {
    using History = TriggerBasicResultHistory;
    using Sample = TriggerBasicResultData;
    using Get = Cmd::GetHistoryCounters;
    using GetInterval = Cmd::GetIntervalDuration;
    using SetInterval = Cmd::SetIntervalDuration;
    using GetBufferLength = Cmd::GetIntervalBufferLength;
    using SetBufferLength = Cmd::SetIntervalBufferLength;
    using Merge = Detail::AppendOrUpdateLast<Detail::TimestampInsertedAsZero>;
    static constexpr Detail::SamplingCache kSamplingCache = Detail::SamplingCache::Kept;
    static constexpr const char* kRefreshAttribute = "Refresh.Timestamp";
    static constexpr const char* kBufferAttribute = "Sampling.BufferLength";
    static constexpr const char* kIntervalAttribute = "Sampling.IntervalDuration";
};
}  // namespace

class TriggerBasicResultHistory::Impl : public Detail::HistoryCore<Traits> {
public:
    static constexpr const char* kFinalized = "TriggerBasicResultHistory: the history has been removed.";
    using HistoryCore::HistoryCore;
};

TriggerBasicResultHistory::TriggerBasicResultHistory(TriggerBasic& analyser)
    : AbstractRefreshableResult(analyser, "TriggerBasicResultHistory"),
      fImpl(*this, static_cast<Quandrel::RPC::ClientObject<TriggerBasic>&>(analyser)) {
    fImpl->Refresh();
}

// The samples go with the record: the interval ones, then the cumulative.
TriggerBasicResultHistory::~TriggerBasicResultHistory() = default;

bool TriggerBasicResultHistory::Initialize() {
    fImpl->RegisterAttributes();
    return AbstractObject::Initialize();
}

bool TriggerBasicResultHistory::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

LW_HISTORY_FORWARDERS(TriggerBasicResultHistory, TriggerBasicResultData, unsigned int)

}  // namespace API

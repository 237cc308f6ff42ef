#include "api/results/TriggerBasicResultHistory.h"

#include "api/analyser/TriggerBasic.h"
#include "api/roamlet/TriggerBasicMobile.h"
#include "api/results/detail/HistoryCore.h"
#include "api/results/detail/Forwarders.h"

namespace API {

namespace {
namespace Cmd = Quandrel::Communication::Trigger;

// A map without the interval duration is stored with the sampling interval
// (asked of the server once, then kept): first added as 0 (a full map
// raises "StaticVector Capacity exceeded."), then set, so that an error of
// either step stops the merge before the sample is stored. A map that
// updates a stored sample in place is taken as it comes.
struct IntervalFill {
    static void Apply(TriggerBasicResultHistory& history, Cmd::CounterMap& counters) {
        if (counters.find(Cmd::IntervalDuration) != nullptr) return;
        long long& interval = counters[Cmd::IntervalDuration];
        interval = history.SamplingIntervalDurationGet();
    }
};

struct Traits {
    using History = TriggerBasicResultHistory;
    using Sample = TriggerBasicResultData;
    using Get = Cmd::GetHistoryCounters;
    using GetInterval = Cmd::GetIntervalDuration;
    using SetInterval = Cmd::SetIntervalDuration;
    using GetBufferLength = Cmd::GetIntervalBufferLength;
    using SetBufferLength = Cmd::SetIntervalBufferLength;
    using Merge = Detail::AppendOrUpdateLast<Detail::TimestampInsertedAsZero>;
    using Shape = Detail::OneMap<IntervalFill>;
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

TriggerBasicResultHistory::TriggerBasicResultHistory(TriggerBasic& analyser) : TriggerBasicResultHistory(analyser, static_cast<Quandrel::RPC::ClientObject<TriggerBasic>&>(analyser)) {}

TriggerBasicResultHistory::TriggerBasicResultHistory(TriggerBasicMobile& analyser) : TriggerBasicResultHistory(analyser, static_cast<Quandrel::RPC::ClientObject<TriggerBasicMobile>&>(analyser)) {}

TriggerBasicResultHistory::TriggerBasicResultHistory(AbstractObject& owner, const Quandrel::RPC::AbstractClientObject& source)
    : AbstractRefreshableResult(owner, "TriggerBasicResultHistory"), fImpl(*this, source) {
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

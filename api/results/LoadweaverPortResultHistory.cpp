#include "api/results/LoadweaverPortResultHistory.h"

#include "api/port/LoadweaverPort.h"
#include "api/results/detail/Forwarders.h"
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
    static constexpr Detail::SamplingCache kSamplingCache = Detail::SamplingCache::None;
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

LW_HISTORY_FORWARDERS(LoadweaverPortResultHistory, LoadweaverPortResultData, unsigned int)

}  // namespace API

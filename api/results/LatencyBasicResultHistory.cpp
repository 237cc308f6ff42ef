/*
 * Collects the server-sampled history of a basic latency analyser, using a HistoryCore set up by
 * Traits. The Traits bind the commands for reading history counters, the interval duration and the
 * buffer length, a merge rule that appends a sample or updates the last one, a sampling cache that
 * keeps settings once read, and the attribute names. The constructor refreshes once; Finalize
 * releases the core before the base finalizes, and the public methods are generated by
 * LW_HISTORY_FORWARDERS with unsigned int indices.
 */
#include "api/results/LatencyBasicResultHistory.h"

#include "api/analyser/LatencyBasic.h"
#include "api/roamlet/LatencyBasicMobile.h"
#include "api/results/detail/HistoryCore.h"
#include "api/results/detail/Forwarders.h"

namespace API {

namespace {
namespace Cmd = Quandrel::Communication::Latency::Basic;

struct Traits {
    using History = LatencyBasicResultHistory;
    using Sample = LatencyBasicResultData;
    using Get = Cmd::GetHistoryCounters;
    using GetInterval = Cmd::GetIntervalDuration;
    using SetInterval = Cmd::SetIntervalDuration;
    using GetBufferLength = Cmd::GetIntervalBufferLength;
    using SetBufferLength = Cmd::SetIntervalBufferLength;
    using Merge = Detail::AppendOrUpdateLast<Detail::TimestampInsertedAsZero>;
    // Kept: the sampling settings read from the server are answered locally afterwards until a set
    // replaces them.
    static constexpr Detail::SamplingCache kSamplingCache = Detail::SamplingCache::Kept;
    static constexpr const char* kRefreshAttribute = "Refresh.Timestamp";
    static constexpr const char* kBufferAttribute = "Sampling.BufferLength";
    static constexpr const char* kIntervalAttribute = "Sampling.IntervalDuration";
};
}  // namespace

class LatencyBasicResultHistory::Impl : public Detail::HistoryCore<Traits> {
public:
    static constexpr const char* kFinalized = "LatencyBasicResultHistory: the history has been removed.";
    using HistoryCore::HistoryCore;
};

// Both public constructors delegate to the private one, passing the analyser as owner and its
// client object as the command source, so results are read under the analyser's identifier.
LatencyBasicResultHistory::LatencyBasicResultHistory(LatencyBasic& analyser) : LatencyBasicResultHistory(analyser, static_cast<Quandrel::RPC::ClientObject<LatencyBasic>&>(analyser)) {}

LatencyBasicResultHistory::LatencyBasicResultHistory(LatencyBasicMobile& analyser) : LatencyBasicResultHistory(analyser, static_cast<Quandrel::RPC::ClientObject<LatencyBasicMobile>&>(analyser)) {}

LatencyBasicResultHistory::LatencyBasicResultHistory(AbstractObject& owner, const Quandrel::RPC::AbstractClientObject& source)
    : AbstractRefreshableResult(owner, "LatencyBasicResultHistory"), fImpl(*this, source) {
    // The first refresh runs in the constructor; if it throws, no history exists.
    fImpl->Refresh();
}

// The samples go with the record: the interval ones, then the cumulative.
LatencyBasicResultHistory::~LatencyBasicResultHistory() = default;

bool LatencyBasicResultHistory::Initialize() {
    fImpl->RegisterAttributes();
    return AbstractObject::Initialize();
}

bool LatencyBasicResultHistory::Finalize() {
    // Releases the held samples and record before the base Finalize runs.
    fImpl.Release();
    return AbstractObject::Finalize();
}

LW_HISTORY_FORWARDERS(LatencyBasicResultHistory, LatencyBasicResultData, unsigned int)

}  // namespace API

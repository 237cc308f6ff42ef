/*
 * Builds the latency distribution history on the generic history core, set up by a traits struct.
 * The struct names the tracker commands for history counters, interval duration and buffer length,
 * paired bucket lists as the sample shape, and a merge that appends or updates the last sample and
 * requires a time stamp. Both public constructors cast the analyser to its client object and pass
 * it, with the analyser as owner, to the private constructor, which refreshes at once. The
 * completed lists are the forwarded lists with their newest sample dropped.
 */
#include "api/results/LatencyDistributionResultHistory.h"

#include "api/analyser/LatencyDistribution.h"
#include "api/roamlet/LatencyDistributionMobile.h"
#include "api/results/detail/BucketLists.h"
#include "api/results/detail/Forwarders.h"
#include "api/results/detail/HistoryCore.h"

namespace API {

namespace {
namespace Cmd = Quandrel::Communication::Latency::Tracker;

struct Traits {
    using History = LatencyDistributionResultHistory;
    using Sample = LatencyDistributionResultData;
    using Get = Cmd::GetHistoryCounters;
    using GetInterval = Cmd::GetIntervalDuration;
    using SetInterval = Cmd::SetIntervalDuration;
    using GetBufferLength = Cmd::GetIntervalBufferLength;
    using SetBufferLength = Cmd::SetIntervalBufferLength;
    using Shape = Detail::PairedBucketLists;
    using Merge = Detail::AppendOrUpdateLast<Detail::TimestampRequired>;
    static constexpr Detail::SamplingCache kSamplingCache = Detail::SamplingCache::Kept;
    static constexpr const char* kRefreshAttribute = "Refresh.Timestamp";
    static constexpr const char* kBufferAttribute = "Sampling.BufferLength";
    static constexpr const char* kIntervalAttribute = "Sampling.IntervalDuration";
};

// The list without its newest sample.
std::vector<LatencyDistributionResultData*> Completed(std::vector<LatencyDistributionResultData*> samples) {
    // The vector arrives by value, so popping the newest pointer leaves the history's own list
    // untouched; for example [a, b, c] gives [a, b], a list of one gives an empty list, and an
    // empty list stays empty.
    if (!samples.empty()) samples.pop_back();
    return samples;
}
}  // namespace

class LatencyDistributionResultHistory::Impl : public Detail::HistoryCore<Traits> {
public:
    static constexpr const char* kFinalized = "LatencyDistributionResultHistory: the history has been removed.";
    using HistoryCore::HistoryCore;
};

// The cast selects the analyser's ClientObject base as the command source, while the analyser
// itself becomes the owner; the Mobile constructor below does the same with its own base.
LatencyDistributionResultHistory::LatencyDistributionResultHistory(LatencyDistribution& analyser) : LatencyDistributionResultHistory(analyser, static_cast<Quandrel::RPC::ClientObject<LatencyDistribution>&>(analyser)) {}

LatencyDistributionResultHistory::LatencyDistributionResultHistory(LatencyDistributionMobile& analyser) : LatencyDistributionResultHistory(analyser, static_cast<Quandrel::RPC::ClientObject<LatencyDistributionMobile>&>(analyser)) {}

LatencyDistributionResultHistory::LatencyDistributionResultHistory(AbstractObject& owner, const Quandrel::RPC::AbstractClientObject& source)
    : AbstractRefreshableResult(owner, "LatencyDistributionResultHistory"), fImpl(*this, source) {
    // Any exception from this first refresh leaves the constructor, so no history object comes
    // into being.
    fImpl->Refresh();
}

// The samples go with the record: the interval ones, then the cumulative.
LatencyDistributionResultHistory::~LatencyDistributionResultHistory() = default;

bool LatencyDistributionResultHistory::Initialize() {
    fImpl->RegisterAttributes();
    return AbstractObject::Initialize();
}

// The record is not released here; the samples go with it when the destructor runs.
bool LatencyDistributionResultHistory::Finalize() { return AbstractObject::Finalize(); }

LW_HISTORY_FORWARDERS(LatencyDistributionResultHistory, LatencyDistributionResultData, unsigned int)

std::vector<LatencyDistributionResultData*> LatencyDistributionResultHistory::CumulativeCompletedGet() const {
    return Completed(CumulativeGet());
}
std::vector<LatencyDistributionResultData*> LatencyDistributionResultHistory::IntervalCompletedGet() const {
    return Completed(IntervalGet());
}

}  // namespace API

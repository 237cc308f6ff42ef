/*
 * Binds the out-of-sequence history commands, the merge rule and the sampling cache policy into a
 * shared history core that the private record holds. The constructor refreshes once, Initialize
 * registers the core's attributes, and the macro at the end forwards the history members to the
 * core.
 */
#include "api/results/OutOfSequenceResultHistory.h"

#include "api/analyser/OutOfSequence.h"
#include "api/results/detail/Forwarders.h"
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
    // Kept means the sampling settings are answered locally after the first server read, until a
    // set replaces them.
    static constexpr Detail::SamplingCache kSamplingCache = Detail::SamplingCache::Kept;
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

// The base receives the type name "OutOfSequenceBasicResultHistory", not the class name; the cast
// picks the analyser's RPC client base for the core's requests.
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

// Finalize leaves the record alone; the samples are released only when the destructor runs.
bool OutOfSequenceResultHistory::Finalize() { return AbstractObject::Finalize(); }

// unsigned int is the index type used by the ByIndex getters.
LW_HISTORY_FORWARDERS(OutOfSequenceResultHistory, OutOfSequenceResultData, unsigned int)

}  // namespace API

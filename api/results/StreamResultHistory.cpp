/*
 * Binds the generic HistoryCore to the stream commands. Traits names the history and sample types,
 * the commands that get the counters and get or set the interval and buffer length, the merge rule
 * and the attribute names, and Impl is the core over them. Both public constructors pass the
 * stream, as owner and as its client object, to the private one, which builds the core and
 * refreshes at once.
 */
#include "api/results/StreamResultHistory.h"

#include "api/results/detail/Forwarders.h"
#include "api/results/detail/HistoryCore.h"
#include "api/roamlet/StreamMobile.h"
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
    static constexpr Detail::SamplingCache kSamplingCache = Detail::SamplingCache::UnlessMinusOne;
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

// The cast selects the stream's client-object base, which becomes the RPC source; the same object
// is also the owner.
StreamResultHistory::StreamResultHistory(Stream& stream) : StreamResultHistory(stream, static_cast<Quandrel::RPC::ClientObject<Stream>&>(stream)) {}

StreamResultHistory::StreamResultHistory(StreamMobile& stream) : StreamResultHistory(stream, static_cast<Quandrel::RPC::ClientObject<StreamMobile>&>(stream)) {}

StreamResultHistory::StreamResultHistory(AbstractObject& owner, const Quandrel::RPC::AbstractClientObject& source)
    : AbstractRefreshableResult(owner, "StreamResultHistory"), fImpl(*this, source) {
    fImpl->Refresh();
}

// The samples go with the record: the interval ones, then the cumulative.
StreamResultHistory::~StreamResultHistory() = default;

bool StreamResultHistory::Initialize() {
    fImpl->RegisterAttributes();
    return AbstractObject::Initialize();
}

// Does not release the core, so the samples live until destruction.
bool StreamResultHistory::Finalize() { return AbstractObject::Finalize(); }

LW_HISTORY_FORWARDERS(StreamResultHistory, StreamResultData, unsigned int)

}  // namespace API

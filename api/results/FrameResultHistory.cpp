/*
 * Keeps a frame's history of counter samples as FrameResultData children, using the Frame commands
 * named in Traits to read the counters and to read or set the interval duration and the interval
 * buffer length. Both public constructors pass the owning frame twice: as parent object and as the
 * RPC source whose identifier the reads use. The shared constructor refreshes once, so a new
 * history already holds server data, and a refresh that throws leaves no history.
 */
#include "api/results/FrameResultHistory.h"

#include "api/results/detail/Forwarders.h"
#include "api/results/detail/HistoryCore.h"
#include "api/roamlet/FrameMobile.h"
#include "api/stream/Frame.h"

namespace API {

namespace {
namespace Cmd = Quandrel::Communication::Frame;

// Binds the generic HistoryCore to the frame's commands, sample type, merge rule and attribute
// names.
struct Traits {
    using History = FrameResultHistory;
    using Sample = FrameResultData;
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

class FrameResultHistory::Impl : public Detail::HistoryCore<Traits> {
public:
    static constexpr const char* kFinalized = "FrameResultHistory: the history has been removed.";
    using HistoryCore::HistoryCore;
};

// The cast picks the frame's ClientObject base, so the history reads under the frame's own
// identifier.
FrameResultHistory::FrameResultHistory(Frame& frame) : FrameResultHistory(frame, static_cast<Quandrel::RPC::ClientObject<Frame>&>(frame)) {}

// Same as for a Frame, but the reads go to a Roamlet's frame on the relay.
FrameResultHistory::FrameResultHistory(FrameMobile& frame) : FrameResultHistory(frame, static_cast<Quandrel::RPC::ClientObject<FrameMobile>&>(frame)) {}

FrameResultHistory::FrameResultHistory(AbstractObject& owner, const Quandrel::RPC::AbstractClientObject& source)
    : AbstractRefreshableResult(owner, "FrameResultHistory"), fImpl(*this, source) {
    // Run in the constructor, so a history never exists without a first server reply.
    fImpl->Refresh();
}

// The samples go with the record: the interval ones, then the cumulative.
FrameResultHistory::~FrameResultHistory() = default;

// The core's attributes are registered before the base initializes.
bool FrameResultHistory::Initialize() {
    fImpl->RegisterAttributes();
    return AbstractObject::Initialize();
}

bool FrameResultHistory::Finalize() { return AbstractObject::Finalize(); }

LW_HISTORY_FORWARDERS(FrameResultHistory, FrameResultData, unsigned int)

}  // namespace API

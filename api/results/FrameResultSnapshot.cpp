/*
 * The latest cumulative counters of one frame, fetched with Frame.GetCumulativeSnapshot through
 * SnapshotCore. The two public constructors accept a stream's frame or a Roamlet's frame and cast
 * it to its RPC client base for the shared constructor. That constructor refreshes once, so a new
 * snapshot already holds server data. A missing interval duration is taken from the owner's result
 * history.
 */
#include "api/results/FrameResultSnapshot.h"

#include "api/results/FrameResultHistory.h"
#include "api/results/detail/FlowCounterTable.h"
#include "api/results/detail/Forwarders.h"
#include "api/results/detail/SnapshotCore.h"
#include "api/roamlet/FrameMobile.h"
#include "api/stream/Frame.h"

namespace API {

namespace {
using Id = Quandrel::Communication::Frame::CounterId;

struct Traits {
    using Cmd = Quandrel::Communication::Frame::GetCumulativeSnapshot;
    using Table = Detail::FlowCounterTable<Id, Detail::WhenAbsent::Raise>;
    // Fills in the interval duration only when the reply lacks it, reading it from the owning
    // frame's history.
    static std::optional<long long> MissingInterval(AbstractObject& snapshot) {
        return Detail::OwnerHistoryInterval<Frame>(snapshot);
    }
};
}  // namespace

class FrameResultSnapshot::Impl : public Detail::SnapshotCore<Traits> {
public:
    static constexpr const char* kFinalized = "FrameResultSnapshot: the snapshot has been removed.";
    using SnapshotCore::SnapshotCore;
};

// The cast picks the ClientObject base, so the snapshot reads under the frame's identifier.
FrameResultSnapshot::FrameResultSnapshot(Frame& frame) : FrameResultSnapshot(frame, static_cast<Quandrel::RPC::ClientObject<Frame>&>(frame)) {}

FrameResultSnapshot::FrameResultSnapshot(FrameMobile& frame) : FrameResultSnapshot(frame, static_cast<Quandrel::RPC::ClientObject<FrameMobile>&>(frame)) {}

FrameResultSnapshot::FrameResultSnapshot(AbstractObject& owner, const Quandrel::RPC::AbstractClientObject& source)
    : AbstractRefreshableResult(owner, "FrameResultSnapshot"), fImpl(*this, source) {
    // A first refresh that throws leaves no snapshot object behind.
    fImpl->Refresh();
}

FrameResultSnapshot::~FrameResultSnapshot() = default;

bool FrameResultSnapshot::Initialize() {
    fImpl->RegisterAttributes();
    return AbstractObject::Initialize();
}

// Unlike the size-modifier snapshot, Impl is not released here; the held counters are freed only
// by the destructor.
bool FrameResultSnapshot::Finalize() { return AbstractObject::Finalize(); }

LW_FLOW_COUNTER_GETTERS(FrameResultSnapshot)
LW_REFRESHABLE_FORWARDERS(FrameResultSnapshot)

}  // namespace API

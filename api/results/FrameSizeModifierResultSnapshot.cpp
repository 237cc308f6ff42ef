/*
 * The latest counters of one frame's size modifier. These are the frame counters plus a table of
 * packets per frame size, fetched with Frame.GetFrameSizeModifierResult on the identifier of the
 * modifier's frame. The constructor refreshes once, and the getters answer from Impl without
 * sending anything. Finalize releases Impl before the base finalizes. A reply without an interval
 * duration takes it from the frame's result history, and only when the parent really is a
 * FrameSizeModifier.
 */
#include "api/results/FrameSizeModifierResultSnapshot.h"

#include "api/results/FrameResultHistory.h"
#include "api/results/detail/FlowCounterTable.h"
#include "api/results/detail/Forwarders.h"
#include "api/results/detail/SnapshotCore.h"
#include "api/stream/Frame.h"
#include "api/stream/FrameSizeModifier.h"

namespace API {

namespace {
using Id = Quandrel::Communication::Frame::CounterId;

struct Traits {
    using Cmd = Quandrel::Communication::Frame::GetFrameSizeModifierResult;
    using Table = Detail::FlowCounterTable<Id, Detail::WhenAbsent::Raise>;
    // The modifier's frame: its result history's sampling interval.
    static std::optional<long long> MissingInterval(AbstractObject& snapshot) {
        // With any other parent, nullopt leaves the interval duration missing.
        if (auto* modifier = dynamic_cast<FrameSizeModifier*>(snapshot.ParentGet()))
            return modifier->FrameGet()->ResultHistoryGet()->SamplingIntervalDurationGet();
        return std::nullopt;
    }
};
}  // namespace

class FrameSizeModifierResultSnapshot::Impl : public Detail::SnapshotCore<Traits> {
public:
    static constexpr const char* kFinalized = "FrameSizeModifierResultSnapshot: the snapshot has been removed.";
    using SnapshotCore::SnapshotCore;
};

FrameSizeModifierResultSnapshot::FrameSizeModifierResultSnapshot(FrameSizeModifier& modifier)
    : AbstractRefreshableResult(modifier, "FrameSizeModifierResult"),
      fImpl(*this, static_cast<Quandrel::RPC::ClientObject<Frame>&>(*modifier.FrameGet())) {
    // A first refresh that throws leaves no snapshot object.
    fImpl->Refresh();
}

FrameSizeModifierResultSnapshot::~FrameSizeModifierResultSnapshot() = default;

bool FrameSizeModifierResultSnapshot::Initialize() {
    fImpl->RegisterAttributes();
    return AbstractObject::Initialize();
}

bool FrameSizeModifierResultSnapshot::Finalize() {
    // Released before the base finalizes, so the held counters and size table go at Finalize, not
    // at destruction.
    fImpl.Release();
    return AbstractObject::Finalize();
}

int64_t FrameSizeModifierResultSnapshot::TimestampGet() const { return fImpl->Value(Id::Timestamp); }
int64_t FrameSizeModifierResultSnapshot::TimestampFirstGet() const { return fImpl->Value(Id::TimestampFirst); }
int64_t FrameSizeModifierResultSnapshot::TimestampLastGet() const { return fImpl->Value(Id::TimestampLast); }
int64_t FrameSizeModifierResultSnapshot::PacketCountGet() const { return fImpl->Value(Id::PacketCount); }
int64_t FrameSizeModifierResultSnapshot::ByteCountGet() const { return fImpl->Value(Id::ByteCount); }
// These two counters are read through Int32 to fit the interface's 32-bit return type.
int32_t FrameSizeModifierResultSnapshot::FramesizeMaximumGet() const { return fImpl->Int32(Id::FramesizeMaximum); }
int32_t FrameSizeModifierResultSnapshot::FramesizeMinimumGet() const { return fImpl->Int32(Id::FramesizeMinimum); }
// Looks up the exact size in the held table: with entries 64 → 10 and 128 → 5, asking for 128
// gives 5 and asking for 256 gives 0.
int64_t FrameSizeModifierResultSnapshot::PacketCountGet(int32_t frameSize) const {
    const auto& sizes = fImpl->Held().sizes;
    const auto found = sizes.find(frameSize);
    return found == sizes.end() ? 0 : found->second;
}
// Constant 0, like the above-maximum count: the table covers only the modifier's own sizes, so no
// packet falls outside them.
int64_t FrameSizeModifierResultSnapshot::PacketCountBelowMinimumGet() const { return 0; }
int64_t FrameSizeModifierResultSnapshot::PacketCountAboveMaximumGet() const { return 0; }
// Comes from the reply or, when the reply lacked it, from MissingInterval.
int64_t FrameSizeModifierResultSnapshot::IntervalDurationGet() const { return fImpl->Value(Id::IntervalDuration); }
LW_REFRESHABLE_FORWARDERS(FrameSizeModifierResultSnapshot)

}  // namespace API

/*
 * Serves the counters of one size-distribution trigger from a snapshot core that fetches them with
 * the GetCounters command and reads them through the size-distribution counter table. The
 * constructor refreshes at once, so the object holds counters from the start. Initialize registers
 * the table's attributes before the base initializes, and Finalize releases the core before the
 * base finalizes. Each getter reads what the core holds, and the per-size count looks the frame
 * size up in the held record's sizes map.
 */
#include "api/results/TriggerSizeDistributionResultSnapshot.h"

#include "api/analyser/TriggerSizeDistribution.h"
#include "api/results/detail/SizeDistributionCounterTable.h"
#include "api/results/detail/Forwarders.h"
#include "api/results/detail/SnapshotCore.h"

namespace API {

namespace {
using Id = Quandrel::Communication::SizeDistribution::CounterId;

// Binds the snapshot core to the command it refreshes with and the table its getters read through.
struct Traits {
    using Cmd = Quandrel::Communication::SizeDistribution::GetCounters;
    using Table = Detail::SizeDistributionCounterTable;
};
}  // namespace

class TriggerSizeDistributionResultSnapshot::Impl : public Detail::SnapshotCore<Traits> {
public:
    static constexpr const char* kFinalized = "TriggerSizeDistributionResultSnapshot: the snapshot has been removed.";
    using SnapshotCore::SnapshotCore;

    long long PacketsOfSize(int32_t frameSize) const {
        const auto& sizes = Held().sizes;
        const auto found = sizes.find(frameSize);
        // A frame size missing from the map counts 0 rather than raising; with sizes {64: 10},
        // size 64 gives 10 and size 128 gives 0.
        return found == sizes.end() ? 0 : found->second;
    }
};

TriggerSizeDistributionResultSnapshot::TriggerSizeDistributionResultSnapshot(TriggerSizeDistribution& trigger)
    : AbstractRefreshableResult(trigger, "TriggerSizeDistributionResult"),
      fImpl(*this, static_cast<Quandrel::RPC::ClientObject<TriggerSizeDistribution>&>(trigger)) {
    // If this first refresh throws, the constructor throws too, so no snapshot exists.
    fImpl->Refresh();
}

TriggerSizeDistributionResultSnapshot::~TriggerSizeDistributionResultSnapshot() = default;

bool TriggerSizeDistributionResultSnapshot::Initialize() {
    fImpl->RegisterAttributes();
    return AbstractObject::Initialize();
}

bool TriggerSizeDistributionResultSnapshot::Finalize() {
    // Drops the held core first, then lets the base finalize.
    fImpl.Release();
    return AbstractObject::Finalize();
}

LW_REFRESHABLE_FORWARDERS(TriggerSizeDistributionResultSnapshot)

int64_t TriggerSizeDistributionResultSnapshot::TimestampGet() const { return fImpl->Value(Id::Timestamp); }
int64_t TriggerSizeDistributionResultSnapshot::TimestampFirstGet() const { return fImpl->Value(Id::TimestampFirst); }
int64_t TriggerSizeDistributionResultSnapshot::TimestampLastGet() const { return fImpl->Value(Id::TimestampLast); }
int64_t TriggerSizeDistributionResultSnapshot::PacketCountGet() const { return fImpl->Value(Id::PacketCount); }
int64_t TriggerSizeDistributionResultSnapshot::PacketCountGet(int32_t frameSize) const {
    return fImpl->PacketsOfSize(frameSize);
}
int64_t TriggerSizeDistributionResultSnapshot::ByteCountGet() const { return fImpl->Value(Id::ByteCount); }
int32_t TriggerSizeDistributionResultSnapshot::FramesizeMaximumGet() const {
    // Read through Int32 rather than Value, matching the 32-bit return type.
    return fImpl->Int32(Id::FramesizeMaximum);
}
int32_t TriggerSizeDistributionResultSnapshot::FramesizeMinimumGet() const {
    return fImpl->Int32(Id::FramesizeMinimum);
}
int64_t TriggerSizeDistributionResultSnapshot::PacketCountBelowMinimumGet() const {
    return fImpl->Value(Id::PacketCountBelowMinimum);
}
int64_t TriggerSizeDistributionResultSnapshot::PacketCountAboveMaximumGet() const {
    return fImpl->Value(Id::PacketCountAboveMaximum);
}

}  // namespace API

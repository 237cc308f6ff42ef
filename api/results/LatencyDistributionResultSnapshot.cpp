/*
 * Implements the snapshot over the generic snapshot core, using the tracker's GetCounters command
 * and its counter table. Each getter reads one counter from the last accepted record through the
 * core's Value or Int32. The valid count is derived from two counters, and the bucket list is
 * copied out of the held record. Both constructors delegate to the private one, which refreshes
 * once. Finalize releases the record before the base finalize, and the rvalue AcceptResult moves a
 * reply into the core instead of copying it.
 */
#include "api/results/LatencyDistributionResultSnapshot.h"

#include <utility>

#include "api/analyser/LatencyDistribution.h"
#include "api/roamlet/LatencyDistributionMobile.h"
#include "api/results/detail/Forwarders.h"
#include "api/results/detail/SnapshotCore.h"
#include "api/results/detail/TrackerCounterTable.h"

namespace API {

namespace {
using Id = Quandrel::Communication::Latency::Tracker::CounterId;

struct Traits {
    using Cmd = Quandrel::Communication::Latency::Tracker::GetCounters;
    using Table = Detail::TrackerCounterTable<false>;
};
}  // namespace

class LatencyDistributionResultSnapshot::Impl : public Detail::SnapshotCore<Traits> {
public:
    static constexpr const char* kFinalized = "LatencyDistributionResultSnapshot: the snapshot has been removed.";
    using SnapshotCore::SnapshotCore;
};

LatencyDistributionResultSnapshot::LatencyDistributionResultSnapshot(LatencyDistribution& analyser) : LatencyDistributionResultSnapshot(analyser, static_cast<Quandrel::RPC::ClientObject<LatencyDistribution>&>(analyser)) {}

LatencyDistributionResultSnapshot::LatencyDistributionResultSnapshot(LatencyDistributionMobile& analyser) : LatencyDistributionResultSnapshot(analyser, static_cast<Quandrel::RPC::ClientObject<LatencyDistributionMobile>&>(analyser)) {}

LatencyDistributionResultSnapshot::LatencyDistributionResultSnapshot(AbstractObject& owner, const Quandrel::RPC::AbstractClientObject& source)
    : AbstractRefreshableResult(owner, "LatencyDistributionResult"), fImpl(*this, source) {
    // An exception from this refresh leaves the constructor, so the analyser never receives a
    // half-built snapshot.
    fImpl->Refresh();
}

LatencyDistributionResultSnapshot::~LatencyDistributionResultSnapshot() = default;

bool LatencyDistributionResultSnapshot::Initialize() {
    fImpl->RegisterAttributes();
    // The derived valid count is registered on top of the core's attributes, and its lambda calls
    // the getter at every query, so it follows later refreshes.
    RegisterAttribute("PacketCount.Valid", [this] { return PacketCountValidGet(); });
    return AbstractObject::Initialize();
}

bool LatencyDistributionResultSnapshot::Finalize() {
    // The counters and buckets are dropped before the base object finalizes.
    fImpl.Release();
    return AbstractObject::Finalize();
}


int64_t LatencyDistributionResultSnapshot::TimestampGet() const { return fImpl->Value(Id::Timestamp); }
int64_t LatencyDistributionResultSnapshot::TimestampFirstGet() const { return fImpl->Value(Id::TimestampFirst); }
int64_t LatencyDistributionResultSnapshot::TimestampLastGet() const { return fImpl->Value(Id::TimestampLast); }
int64_t LatencyDistributionResultSnapshot::PacketCountGet() const { return fImpl->Value(Id::PacketCount); }
int64_t LatencyDistributionResultSnapshot::ByteCountGet() const { return fImpl->Value(Id::ByteCount); }
int32_t LatencyDistributionResultSnapshot::FramesizeMaximumGet() const { return fImpl->Int32(Id::FramesizeMaximum); }
int32_t LatencyDistributionResultSnapshot::FramesizeMinimumGet() const { return fImpl->Int32(Id::FramesizeMinimum); }
// The packet count is read first and may raise if the counter is absent. For example, 100 packets
// with 3 invalid gives 97, and 2 packets with 5 invalid gives -3 with no clamping.
int64_t LatencyDistributionResultSnapshot::PacketCountValidGet() const {
    const long long packets = PacketCountGet();
    return Detail::WrappingDifference(packets, PacketCountInvalidGet());
}
int64_t LatencyDistributionResultSnapshot::PacketCountInvalidGet() const {
    return fImpl->Value(Id::PacketCountInvalid);
}
int64_t LatencyDistributionResultSnapshot::LatencyMinimumGet() const { return fImpl->Value(Id::MinimumLatency); }
int64_t LatencyDistributionResultSnapshot::LatencyMaximumGet() const { return fImpl->Value(Id::MaximumLatency); }
int64_t LatencyDistributionResultSnapshot::LatencyAverageGet() const { return fImpl->Value(Id::AverageLatency); }
int64_t LatencyDistributionResultSnapshot::JitterGet() const { return fImpl->Value(Id::Jitter); }
int64_t LatencyDistributionResultSnapshot::RangeMinimumGet() const { return fImpl->Value(Id::RangeMinimum); }
int64_t LatencyDistributionResultSnapshot::RangeMaximumGet() const { return fImpl->Value(Id::RangeMaximum); }
int64_t LatencyDistributionResultSnapshot::BucketWidthGet() const { return fImpl->Value(Id::BucketWidth); }
int32_t LatencyDistributionResultSnapshot::BucketCountGet() const { return fImpl->Int32(Id::BucketCount); }
int64_t LatencyDistributionResultSnapshot::PacketCountBelowMinimumGet() const {
    return fImpl->Value(Id::PacketCountBelowMinimum);
}
int64_t LatencyDistributionResultSnapshot::PacketCountAboveMaximumGet() const {
    return fImpl->Value(Id::PacketCountAboveMaximum);
}
// Converts the held long long counts to int64_t in bucket order. The length is whatever the reply
// carried and is not checked against BucketCountGet.
std::vector<int64_t> LatencyDistributionResultSnapshot::PacketCountBucketsGet() const {
    const auto& buckets = fImpl->Held().buckets;
    return std::vector<int64_t>(buckets.begin(), buckets.end());
}
LW_REFRESHABLE_FORWARDERS(LatencyDistributionResultSnapshot)
void LatencyDistributionResultSnapshot::AcceptResult(Refreshing::Record&& record) { fImpl->Accept(std::move(record)); }

}  // namespace API

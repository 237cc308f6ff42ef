/*
 * Keeps the latest cumulative counters of a basic latency analyser through a SnapshotCore set up
 * by Traits, which pick the GetCounters command and a counter table that raises on any absent
 * counter, the interval duration included. The constructor refreshes once; the macros generate the
 * flow counter getters and the refresh, batch, clear and time stamp forwarders, and the latency
 * getters read single counters from the core.
 */
#include "api/results/LatencyBasicResultSnapshot.h"

#include "api/analyser/LatencyBasic.h"
#include "api/roamlet/LatencyBasicMobile.h"
#include "api/results/detail/LatencyBasicCounterTable.h"
#include "api/results/detail/Forwarders.h"
#include "api/results/detail/SnapshotCore.h"

namespace API {

namespace {
using Id = Quandrel::Communication::Latency::Basic::CounterId;

struct Traits {
    using Cmd = Quandrel::Communication::Latency::Basic::GetCounters;
    using Table = Detail::LatencyBasicCounterTable<Detail::WhenAbsent::Raise>;
};
}  // namespace

class LatencyBasicResultSnapshot::Impl : public Detail::SnapshotCore<Traits> {
public:
    static constexpr const char* kFinalized = "LatencyBasicResultSnapshot: the snapshot has been removed.";
    using SnapshotCore::SnapshotCore;
};

LatencyBasicResultSnapshot::LatencyBasicResultSnapshot(LatencyBasic& analyser) : LatencyBasicResultSnapshot(analyser, static_cast<Quandrel::RPC::ClientObject<LatencyBasic>&>(analyser)) {}

LatencyBasicResultSnapshot::LatencyBasicResultSnapshot(LatencyBasicMobile& analyser) : LatencyBasicResultSnapshot(analyser, static_cast<Quandrel::RPC::ClientObject<LatencyBasicMobile>&>(analyser)) {}

LatencyBasicResultSnapshot::LatencyBasicResultSnapshot(AbstractObject& owner, const Quandrel::RPC::AbstractClientObject& source)
    : AbstractRefreshableResult(owner, "LatencyBasicResultSnapshot"), fImpl(*this, source) {
    // Refreshes during construction, so a new snapshot holds server data; a throw here leaves no
    // snapshot.
    fImpl->Refresh();
}

LatencyBasicResultSnapshot::~LatencyBasicResultSnapshot() = default;

bool LatencyBasicResultSnapshot::Initialize() {
    fImpl->RegisterAttributes();
    Detail::RegisterValidPackets(*this, fImpl.Get());
    return AbstractObject::Initialize();
}

bool LatencyBasicResultSnapshot::Finalize() {
    // Drops the held counters before the base Finalize.
    fImpl.Release();
    return AbstractObject::Finalize();
}

LW_FLOW_COUNTER_GETTERS(LatencyBasicResultSnapshot)
LW_REFRESHABLE_FORWARDERS(LatencyBasicResultSnapshot)

int64_t LatencyBasicResultSnapshot::PacketCountValidGet() const { return Detail::ValidPackets(fImpl.Get()); }
int64_t LatencyBasicResultSnapshot::PacketCountInvalidGet() const { return fImpl->Value(Id::PacketCountInvalid); }
int64_t LatencyBasicResultSnapshot::LatencyMinimumGet() const { return fImpl->Value(Id::MinimumLatency); }
int64_t LatencyBasicResultSnapshot::LatencyMaximumGet() const { return fImpl->Value(Id::MaximumLatency); }
int64_t LatencyBasicResultSnapshot::LatencyAverageGet() const { return fImpl->Value(Id::AverageLatency); }
int64_t LatencyBasicResultSnapshot::JitterGet() const { return fImpl->Value(Id::Jitter); }

}  // namespace API

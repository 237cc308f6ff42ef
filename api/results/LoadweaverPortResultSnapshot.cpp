/*
 * Keeps a port's cumulative receive counters in three sets owned by the private record, beside a
 * snapshot core that sends the request and records the refresh time stamp. Each accepted record
 * reaches Traits::Accepted, which places the counters into the sets and hands them a lazy lookup
 * of the history's sampling interval. Clear resets the core first and then renews the sets. The
 * snapshot-wide time stamp and interval duration are read from the unicast set alone.
 */
#include "api/results/LoadweaverPortResultSnapshot.h"

#include "api/core/Duration.h"
#include "api/port/LoadweaverPort.h"
#include "api/results/LoadweaverPortResultHistory.h"
#include "api/results/detail/FlowCounterTable.h"
#include "api/results/detail/RxCounterSets.h"
#include "api/results/detail/SnapshotCore.h"

namespace API {

// No interval fill: the all set takes the interval in the merge of the two
// maps.
struct LoadweaverPortResultSnapshot::Traits {
    using Cmd = Quandrel::Communication::Port::GetCounters;
    using Table = Detail::FlowCounterTable<Quandrel::Communication::Trigger::CounterId, Detail::WhenAbsent::Raise>;
    // The three sets, updated from every accepted record.
    static void Accepted(AbstractObject& snapshot, const Cmd::result_type& record);
};

class LoadweaverPortResultSnapshot::Impl : public Detail::SnapshotCore<Traits> {
public:
    static constexpr const char* kFinalized = "LoadweaverPortResultSnapshot: the snapshot has been removed.";

    // The cast picks the port's RPC client base, through which the core sends its requests; the
    // port itself is kept for the history lookup.
    Impl(LoadweaverPortResultSnapshot& self, LoadweaverPort& port)
        : SnapshotCore(self, static_cast<Quandrel::RPC::ClientObject<LoadweaverPort>&>(port)), port(port) {}
    // The sets are released in the destructor body, before the members and the core base are
    // destroyed.
    ~Impl() { sets.Release(); }

    LoadweaverPort& port;
    Detail::RxCounterSets<LoadweaverPortResultSnapshot> sets;
};

// The hook receives the snapshot as an AbstractObject; the static_cast relies on it being this
// snapshot type.
void LoadweaverPortResultSnapshot::Traits::Accepted(AbstractObject& snapshot, const Cmd::result_type& record) {
    auto& self = static_cast<LoadweaverPortResultSnapshot&>(snapshot);
    Impl& impl = self.fImpl.Get();
    // The lambda defers both the history lookup and any creation of the history until Place calls
    // it.
    impl.sets.Place(self, record.counters,
                    [&impl] { return impl.port.ResultHistoryGet()->SamplingIntervalDurationGet(); });
}

LoadweaverPortResultSnapshot::LoadweaverPortResultSnapshot(LoadweaverPort& port)
    : AbstractRefreshableResult(port, "LoadweaverPortResultSnapshot"), fImpl(*this, port) {
    // An exception from this first refresh leaves the constructor, so no snapshot is made.
    fImpl->Refresh();
}

LoadweaverPortResultSnapshot::~LoadweaverPortResultSnapshot() = default;

bool LoadweaverPortResultSnapshot::Initialize() {
    RegisterAttribute("Timestamp", [this] { return Duration(TimestampGet()); });
    RegisterAttribute("Refresh.Timestamp", [this] { return Duration(RefreshTimestampGet()); });
    return AbstractObject::Initialize();
}

bool LoadweaverPortResultSnapshot::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

void LoadweaverPortResultSnapshot::RefreshImpl() { fImpl->Refresh(); }

// The core is cleared before the sets are renewed, so the refresh time stamp is 0 while the new
// sets are made.
void LoadweaverPortResultSnapshot::Clear() {
    fImpl->SnapshotCore::Clear();
    fImpl->sets.Renew(*this);
}

LoadweaverPortResultRxData* LoadweaverPortResultSnapshot::RxUnicastGet() { return fImpl->sets.unicast.Get(); }
LoadweaverPortResultRxData* LoadweaverPortResultSnapshot::RxBroadcastGet() { return fImpl->sets.broadcast.Get(); }
LoadweaverPortResultRxData* LoadweaverPortResultSnapshot::RxAllGet() { return fImpl->sets.all.Get(); }
// Both values raise if the unicast map lacks the counter, even when the broadcast map holds it.
int64_t LoadweaverPortResultSnapshot::TimestampGet() const { return fImpl->sets.unicast.Get()->TimestampGet(); }
int64_t LoadweaverPortResultSnapshot::IntervalDurationGet() const {
    return fImpl->sets.unicast.Get()->IntervalDurationGet();
}
int64_t LoadweaverPortResultSnapshot::RefreshTimestampGet() const { return fImpl->RefreshTimestamp(); }
void LoadweaverPortResultSnapshot::AppendToBatch(Refreshing::BatchType& batch) { fImpl->Append(batch); }
void LoadweaverPortResultSnapshot::AcceptResult(const Refreshing::Record& record) { fImpl->Accept(record); }

}  // namespace API

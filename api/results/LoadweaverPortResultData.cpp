/*
 * Represents one port history sample as three receive counter sets held as child objects: unicast,
 * broadcast and combined. It is built on the sample core with a flow counter table that raises
 * when a counter is absent. Put either creates a set or feeds new counters to the existing one.
 * The time stamp and interval duration come from the unicast set. The history updates a sample in
 * two steps, UpdateCounters and then UpdateCombined once it has merged the combined map.
 */
#include "api/results/LoadweaverPortResultData.h"

#include "api/core/Duration.h"
#include "api/results/LoadweaverPortResultHistory.h"
#include "api/results/detail/FlowCounterTable.h"
#include "api/results/detail/RxCounterSets.h"
#include "api/results/detail/SampleCore.h"

namespace API {

namespace {
struct Traits {
    using Table = Detail::FlowCounterTable<Quandrel::Communication::Trigger::CounterId, Detail::WhenAbsent::Raise>;
};
using Pair = Quandrel::Communication::Port::Snapshot;
using Set = LoadweaverPortResultRxData;
}  // namespace

class LoadweaverPortResultData::Impl : public Detail::SampleCore<Traits, Pair> {
public:
    static constexpr const char* kFinalized = "LoadweaverPortResultData: the sample has been removed.";

    // The sets are made in the order unicast, broadcast, all, so that the
    // sample's description lists them in that order.
    Impl(LoadweaverPortResultData& self, const Pair& counters, const Set::CounterMap& combined, ResultDataType type)
        : SampleCore(self, counters, type), self(self) {
        Put(sets.unicast, Set::RxUnicast, counters.unicast);
        Put(sets.broadcast, Set::RxBroadcast, counters.broadcast);
        Put(sets.all, Set::RxAll, combined);
    }
    // The three sets are released with the record, whether that happens through Finalize or
    // through destruction.
    ~Impl() { sets.Release(); }

    // The set that exists takes the map; one that does not is made of it.
    void Put(ChildObject<Set>& holder, Set::CounterType kind, const Set::CounterMap& counters) {
        // The first call creates the set as a child of the sample; each later call reuses that
        // object, so pointers returned by RxUnicastGet and its siblings stay valid across updates.
        if (holder.IsSet())
            holder.Get()->SetResults(counters);
        else
            holder = AdoptChild(new Set(self, kind, counters));
    }

    // Kept because Put needs the owning sample to be the parent of the sets it creates.
    LoadweaverPortResultData& self;
    Detail::RxCounterSets<LoadweaverPortResultData> sets;
};

LoadweaverPortResultData::LoadweaverPortResultData(LoadweaverPortResultHistory& history, const Counters& counters,
                                                   const LoadweaverPortResultRxData::CounterMap& combined,
                                                   ResultDataType type)
    : AbstractObject(history, "LoadweaverPortResultData"), fImpl(*this, counters, combined, type) {}

LoadweaverPortResultData::~LoadweaverPortResultData() = default;

bool LoadweaverPortResultData::Initialize() {
    const ResultDataType type = fImpl->Type();
    // The type is copied into the lambda, since a sample's type never changes after construction.
    RegisterAttribute("Snapshot.Type", [type] { return type; });
    // The attribute reads the unicast set's time stamp again at every query and wraps it as a
    // Duration.
    RegisterAttribute("Timestamp", [this] { return Duration(TimestampGet()); });
    return AbstractObject::Initialize();
}

bool LoadweaverPortResultData::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

LoadweaverPortResultRxData* LoadweaverPortResultData::RxUnicastGet() { return fImpl->sets.unicast.Get(); }
LoadweaverPortResultRxData* LoadweaverPortResultData::RxBroadcastGet() { return fImpl->sets.broadcast.Get(); }
LoadweaverPortResultRxData* LoadweaverPortResultData::RxAllGet() { return fImpl->sets.all.Get(); }
// The unicast set exists from construction onward, because the Impl constructor always puts it.
int64_t LoadweaverPortResultData::TimestampGet() const { return fImpl->sets.unicast.Get()->TimestampGet(); }
int64_t LoadweaverPortResultData::IntervalDurationGet() const {
    return fImpl->sets.unicast.Get()->IntervalDurationGet();
}

void LoadweaverPortResultData::UpdateCounters(const Counters& counters) {
    // The core's counters go first, then the unicast and broadcast sets. The combined set is left
    // alone until UpdateCombined, so a merge that fails in between keeps the old combined values.
    fImpl->Update(counters);
    fImpl->Put(fImpl->sets.unicast, Set::RxUnicast, counters.unicast);
    fImpl->Put(fImpl->sets.broadcast, Set::RxBroadcast, counters.broadcast);
}

void LoadweaverPortResultData::UpdateCombined(const LoadweaverPortResultRxData::CounterMap& combined) {
    fImpl->Put(fImpl->sets.all, Set::RxAll, combined);
}

}  // namespace API

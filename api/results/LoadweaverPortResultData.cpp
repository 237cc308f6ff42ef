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
}  // namespace

class LoadweaverPortResultData::Impl : public Detail::SampleCore<Traits, Pair> {
public:
    static constexpr const char* kFinalized = "LoadweaverPortResultData: the sample has been removed.";

    Impl(LoadweaverPortResultData& self, LoadweaverPortResultHistory& history, const Pair& counters,
         ResultDataType type)
        : SampleCore(self, counters, type), history(history), self(self) {
        Place();
    }
    ~Impl() { sets.Release(); }

    // The held maps into the three sets.
    void Place() {
        sets.Place(self, SampleCore::Counters(), [this] { return history.SamplingIntervalDurationGet(); });
    }

    LoadweaverPortResultHistory& history;
    LoadweaverPortResultData& self;
    Detail::RxCounterSets<LoadweaverPortResultData> sets;
};

LoadweaverPortResultData::LoadweaverPortResultData(LoadweaverPortResultHistory& history, const Counters& counters,
                                                   ResultDataType type)
    : AbstractObject(history, "LoadweaverPortResultData"), fImpl(*this, history, counters, type) {}

LoadweaverPortResultData::~LoadweaverPortResultData() = default;

bool LoadweaverPortResultData::Initialize() {
    const ResultDataType type = fImpl->Type();
    RegisterAttribute("Snapshot.Type", [type] { return type; });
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
int64_t LoadweaverPortResultData::TimestampGet() const { return fImpl->sets.unicast.Get()->TimestampGet(); }
int64_t LoadweaverPortResultData::IntervalDurationGet() const {
    return fImpl->sets.unicast.Get()->IntervalDurationGet();
}

void LoadweaverPortResultData::UpdateCounters(const Counters& counters) {
    fImpl->Update(counters);
    fImpl->Place();
}

void LoadweaverPortResultData::UpdateCounters(const LoadweaverPortResultData& other) {
    UpdateCounters(other.fImpl->Counters());
}

}  // namespace API

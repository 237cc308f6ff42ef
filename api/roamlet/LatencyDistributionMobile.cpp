/*
 * Implements the Roamlet's latency distribution analyser by plugging the Latency.Tracker commands
 * into the shared receive-analyser template, with its own private record. The record holds the
 * analyser, the filter, a cached range and the two result objects. Construction creates the relay
 * object, builds the record, then reads the range. RangeSet and the range getters work on the
 * cache. Bucket width and count, clearing and the tag operations each go to the relay as one
 * command.
 */
#include "api/roamlet/LatencyDistributionMobile.h"

#include "api/detail/ChildList.h"
#include "api/detail/ReceiveAnalyser.h"
#include "api/results/LatencyDistributionResultHistory.h"
#include "api/results/LatencyDistributionResultSnapshot.h"
#include "api/roamlet/Roamlet.h"
#include "communication/LatencyTypes.h"

namespace API {

namespace {

namespace MobileTrackerCommands = Quandrel::Communication::Latency::Tracker;

// ServerOnly makes ResultClear send Reset alone. kResultsGoBeforeDestroy false leaves the results
// in place at Finalize, so they are released only with the record in the destructor.
struct MobileTrackerRecord {
    using Create = MobileTrackerCommands::Create;
    using Destroy = MobileTrackerCommands::Destroy;
    using SetFilter = MobileTrackerCommands::SetFilter;
    using Clear = MobileTrackerCommands::Reset;
    static constexpr bool kFilterSetClears = false;
    static constexpr Detail::ResultClearOrder kClearOrder = Detail::ResultClearOrder::ServerOnly;
    static constexpr bool kResultsGoBeforeDestroy = false;
    LW_RECEIVE_TAG_COMMANDS(MobileTrackerCommands)
    LW_MOBILE_FILTER_COMMANDS(MobileTrackerCommands)
};

using MobileTrackerAnalyser = Detail::ReceiveAnalyser<MobileTrackerRecord>;

}  // namespace

// Released by the destructor, after Finalize sent the destroy command;
// teardown (PrivateRecord.h) runs bottom-up: the history, then the
// snapshot.
class LatencyDistributionMobile::Impl {
public:
    static constexpr const char* kFinalized = "LatencyDistributionMobile: the analyser has been removed.";

    // The analyser and filter are both bound to the owning object, so their commands carry its
    // relay identifier.
    explicit Impl(const LatencyDistributionMobile& self) : analyser(self), filter(self) {}

    MobileTrackerAnalyser analyser;
    Detail::MobileReceiveFilter<MobileTrackerRecord> filter;
    // Holds {0, 0} only until the constructor's GetRange read replaces it.
    std::pair<int64_t, int64_t> range{0, 0};
    ChildObject<LatencyDistributionResultSnapshot> resultSnapshot;
    ChildObject<LatencyDistributionResultHistory> resultHistory;
};

LatencyDistributionMobile::LatencyDistributionMobile(Roamlet& roamlet)
    : Latency(roamlet, "LatencyDistributionMobile"),
      Quandrel::RPC::ClientObject<LatencyDistributionMobile>(roamlet.getClient(),
                                                             MobileTrackerAnalyser::Create(roamlet)),
      fImpl(*this) {
    // The read runs as a lambda after fImpl exists, because it writes fImpl->range. The relay's
    // long long pair is copied field by field into the int64_t pair.
    MobileTrackerAnalyser::ReadAfterCreate(*this, [this] {
        const std::pair<long long, long long> range = fImpl->analyser.send<MobileTrackerCommands::GetRange>();
        fImpl->range = {range.first, range.second};
    });
}

LatencyDistributionMobile::~LatencyDistributionMobile() = default;

bool LatencyDistributionMobile::Initialize() {
    Detail::MobileReceiveFilter<MobileTrackerRecord>::RegisterAttributes(*this);
    return Latency::Initialize();
}

bool LatencyDistributionMobile::Finalize() {
    MobileTrackerAnalyser::Finalize(*this, fImpl);
    return Latency::Finalize();
}

LW_MOBILE_FILTER_FORWARDERS(LatencyDistributionMobile)

void LatencyDistributionMobile::RangeSet(int64_t minimum, int64_t maximum) {
    Impl& impl = fImpl.Get();
    // The command goes first and the cache is written only after it returns. If the relay rejects
    // RangeSet(0, 1000000) by raising, the kept range stays, for example {0, 0}.
    impl.analyser.send<MobileTrackerCommands::SetRange>(minimum, maximum);
    impl.range = {minimum, maximum};
}

std::pair<int64_t, int64_t> LatencyDistributionMobile::RangeGet() const { return fImpl->range; }
int64_t LatencyDistributionMobile::RangeMinimumGet() const { return fImpl->range.first; }
int64_t LatencyDistributionMobile::RangeMaximumGet() const { return fImpl->range.second; }

int64_t LatencyDistributionMobile::BucketWidthGet() const {
    // Not cached: one command on each call.
    return fImpl->analyser.send<MobileTrackerCommands::GetBucketWidth>();
}

int32_t LatencyDistributionMobile::BucketCountGet() const {
    return fImpl->analyser.send<MobileTrackerCommands::GetBucketCount>();
}

// The NoLocalResults tag tells the shared clear there is nothing local to empty, matching
// ServerOnly.
void LatencyDistributionMobile::ResultClear() { fImpl->analyser.ResultClear(Detail::NoLocalResults{}); }

// The new snapshot replaces the held one only once it is made and
// initialised; the old one is released then.
LatencyDistributionResultSnapshot* LatencyDistributionMobile::ResultGet() {
    Impl& impl = fImpl.Get();
    // Every call adopts a new child. A pointer returned by an earlier call refers to the released
    // snapshot once this assignment completes.
    impl.resultSnapshot = AdoptChild(new LatencyDistributionResultSnapshot(*this));
    return impl.resultSnapshot.Get();
}

// The history is held in resultHistory and is not replaced per call the way the snapshot is.
LW_ANALYSER_RESULT_ONCE(LatencyDistributionMobile, LatencyDistributionResultHistory, ResultHistoryGet, resultHistory)

LW_RECEIVE_TAG_FORWARDERS(LatencyDistributionMobile)

}  // namespace API

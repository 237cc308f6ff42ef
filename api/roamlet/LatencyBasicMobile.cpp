#include "api/roamlet/LatencyBasicMobile.h"

#include "api/detail/ChildList.h"
#include "api/detail/ReceiveAnalyser.h"
#include "api/results/LatencyBasicResultHistory.h"
#include "api/results/LatencyBasicResultSnapshot.h"
#include "api/roamlet/Roamlet.h"
#include "communication/LatencyTypes.h"

namespace API {

namespace {

namespace MobileLatencyCommands = Quandrel::Communication::Latency::Basic;

struct MobileLatencyRecord {
    using Create = MobileLatencyCommands::Create;
    using Destroy = MobileLatencyCommands::Destroy;
    using SetFilter = MobileLatencyCommands::SetFilter;
    using Clear = MobileLatencyCommands::ClearCounters;
    static constexpr bool kFilterSetClears = false;
    static constexpr Detail::ResultClearOrder kClearOrder = Detail::ResultClearOrder::LocalFirst;
    static constexpr bool kResultsGoBeforeDestroy = true;
    LW_RECEIVE_TAG_COMMANDS(MobileLatencyCommands)
    LW_MOBILE_FILTER_COMMANDS(MobileLatencyCommands)
};

using MobileLatencyAnalyser = Detail::ReceiveAnalyser<MobileLatencyRecord>;

}  // namespace

// Teardown (PrivateRecord.h), bottom-up: the snapshot, then the history.
class LatencyBasicMobile::Impl {
public:
    static constexpr const char* kFinalized = "LatencyBasicMobile: the analyser has been removed.";

    explicit Impl(const LatencyBasicMobile& self) : analyser(self), filter(self) {}

    MobileLatencyAnalyser analyser;
    Detail::MobileReceiveFilter<MobileLatencyRecord> filter;
    Detail::AnalyserResults<LatencyBasicResultSnapshot, LatencyBasicResultHistory> results;
};

LatencyBasicMobile::LatencyBasicMobile(Roamlet& roamlet)
    : Latency(roamlet, "LatencyBasicMobile"),
      Quandrel::RPC::ClientObject<LatencyBasicMobile>(roamlet.getClient(), MobileLatencyAnalyser::Create(roamlet)),
      fImpl(*this) {}

LatencyBasicMobile::~LatencyBasicMobile() = default;

bool LatencyBasicMobile::Initialize() {
    Detail::MobileReceiveFilter<MobileLatencyRecord>::RegisterAttributes(*this);
    return Latency::Initialize();
}

bool LatencyBasicMobile::Finalize() {
    MobileLatencyAnalyser::Finalize(*this, fImpl);
    return Latency::Finalize();
}

LW_MOBILE_FILTER_FORWARDERS(LatencyBasicMobile)

void LatencyBasicMobile::ResultClear() {
    Impl& impl = fImpl.Get();
    impl.analyser.ResultClear([&impl] { impl.results.Clear(); });
}

LW_ANALYSER_RESULT_ONCE(LatencyBasicMobile, LatencyBasicResultSnapshot, ResultGet, results.snapshot)
LW_ANALYSER_RESULT_ONCE(LatencyBasicMobile, LatencyBasicResultHistory, ResultHistoryGet, results.history)

LW_RECEIVE_TAG_FORWARDERS(LatencyBasicMobile)

}  // namespace API

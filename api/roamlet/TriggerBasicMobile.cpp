#include "api/roamlet/TriggerBasicMobile.h"

#include "api/detail/ChildList.h"
#include "api/detail/ReceiveAnalyser.h"
#include "api/results/TriggerBasicResultHistory.h"
#include "api/results/TriggerBasicResultSnapshot.h"
#include "api/roamlet/Roamlet.h"
#include "communication/TriggerTypes.h"

namespace API {

namespace {

namespace MobileTriggerCommands = Quandrel::Communication::Trigger;

struct MobileTriggerRecord {
    using Create = MobileTriggerCommands::CreateBasic;
    using Destroy = MobileTriggerCommands::Destroy;
    using SetFilter = MobileTriggerCommands::SetFilter;
    using Clear = MobileTriggerCommands::ClearCounters;
    static constexpr bool kFilterSetClears = false;
    static constexpr Detail::ResultClearOrder kClearOrder = Detail::ResultClearOrder::LocalFirst;
    static constexpr bool kResultsGoBeforeDestroy = true;
    LW_MOBILE_FILTER_COMMANDS(MobileTriggerCommands)
};

using MobileTriggerAnalyser = Detail::ReceiveAnalyser<MobileTriggerRecord>;

}  // namespace

// Teardown (PrivateRecord.h), bottom-up: the snapshot, then the history.
class TriggerBasicMobile::Impl {
public:
    static constexpr const char* kFinalized = "TriggerBasicMobile: the trigger has been removed.";

    explicit Impl(const TriggerBasicMobile& self) : analyser(self), filter(self) {}

    MobileTriggerAnalyser analyser;
    Detail::MobileReceiveFilter<MobileTriggerRecord> filter;
    Detail::AnalyserResults<TriggerBasicResultSnapshot, TriggerBasicResultHistory> results;
};

TriggerBasicMobile::TriggerBasicMobile(Roamlet& roamlet)
    : Trigger(roamlet, "TriggerBasicMobile"),
      Quandrel::RPC::ClientObject<TriggerBasicMobile>(roamlet.getClient(), MobileTriggerAnalyser::Create(roamlet)),
      fImpl(*this) {}

TriggerBasicMobile::~TriggerBasicMobile() = default;

bool TriggerBasicMobile::Initialize() {
    Detail::MobileReceiveFilter<MobileTriggerRecord>::RegisterAttributes(*this);
    return Trigger::Initialize();
}

bool TriggerBasicMobile::Finalize() {
    MobileTriggerAnalyser::Finalize(*this, fImpl);
    return Trigger::Finalize();
}

LW_MOBILE_FILTER_FORWARDERS(TriggerBasicMobile)

void TriggerBasicMobile::ResultClear() {
    Impl& impl = fImpl.Get();
    impl.analyser.ResultClear([&impl] { impl.results.Clear(); });
}

LW_ANALYSER_RESULT_ONCE(TriggerBasicMobile, TriggerBasicResultSnapshot, ResultGet, results.snapshot)
LW_ANALYSER_RESULT_ONCE(TriggerBasicMobile, TriggerBasicResultHistory, ResultHistoryGet, results.history)

}  // namespace API

/*
 * Assembles the trigger from the shared mobile basic-analyser parts, steered by a record of its
 * relay command types and three flags. The create command runs through that analyser in the
 * constructor's base list, before fImpl exists. Finalize hands the record to the analyser before
 * the Trigger base finalizes. The filter operations and the result getters are generated by macros
 * over the same record and over fImpl.
 */
#include "api/roamlet/TriggerBasicMobile.h"

#include "api/detail/ChildList.h"
#include "api/detail/MobileBasicAnalyser.h"
#include "api/results/TriggerBasicResultHistory.h"
#include "api/results/TriggerBasicResultSnapshot.h"
#include "api/roamlet/Roamlet.h"
#include "communication/TriggerTypes.h"

namespace API {

namespace {

namespace MobileTriggerCommands = Quandrel::Communication::Trigger;

// The command types pick the relay's basic-trigger create, destroy, filter and clear commands. The
// per-field filter commands come from the macro over the same namespace.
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

class TriggerBasicMobile::Impl
    : public Detail::MobileBasicAnalyserParts<MobileTriggerRecord, TriggerBasicResultSnapshot, TriggerBasicResultHistory> {
public:
    static constexpr const char* kFinalized = "TriggerBasicMobile: the trigger has been removed.";

    using MobileBasicAnalyserParts::MobileBasicAnalyserParts;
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

void TriggerBasicMobile::ResultClear() { fImpl.Get().ResultClear(); }

LW_ANALYSER_RESULT_ONCE(TriggerBasicMobile, TriggerBasicResultSnapshot, ResultGet, results.snapshot)
LW_ANALYSER_RESULT_ONCE(TriggerBasicMobile, TriggerBasicResultHistory, ResultHistoryGet, results.history)

}  // namespace API

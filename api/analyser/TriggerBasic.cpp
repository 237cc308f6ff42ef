#include "api/analyser/TriggerBasic.h"

#include "api/core/PrivateExceptions.h"
#include "api/detail/ChildList.h"
#include "api/detail/ReceiveAnalyser.h"
#include "api/port/LoadweaverPort.h"
#include "api/results/TriggerBasicResultHistory.h"
#include "api/results/TriggerBasicResultSnapshot.h"
#include "communication/TriggerTypes.h"

namespace API {

namespace {

namespace TriggerBasicCommands = Quandrel::Communication::Trigger;

struct TriggerBasicRecord {
    using Create = TriggerBasicCommands::CreateBasic;
    using Destroy = TriggerBasicCommands::Destroy;
    using SetFilter = TriggerBasicCommands::SetFilter;
    using Clear = TriggerBasicCommands::ClearCounters;
    static constexpr bool kFilterSetClears = true;
    static constexpr Detail::ResultClearOrder kClearOrder = Detail::ResultClearOrder::LocalFirst;
    static constexpr bool kResultsGoBeforeDestroy = true;
};

using TriggerBasicAnalyser = Detail::ReceiveAnalyser<TriggerBasicRecord>;

}  // namespace

// Teardown (PrivateRecord.h) runs bottom-up: the snapshot, then the
// history, then the filter.
class TriggerBasic::Impl {
public:
    static constexpr const char* kFinalized = "TriggerBasic: the trigger has been removed.";

    explicit Impl(const TriggerBasic& self) : analyser(self) {}

    TriggerBasicAnalyser analyser;
    // The local results. The snapshot's clear builds a sample that asks the
    // history for its interval (making the history when there is none), so
    // it can fail; the error reaches the caller before the clear command goes.
    Detail::AnalyserResults<TriggerBasicResultSnapshot, TriggerBasicResultHistory> results;
};

TriggerBasic::TriggerBasic(LoadweaverPort& port)
    : Trigger(port, "TriggerBasic"),
      Quandrel::RPC::ClientObject<TriggerBasic>(port.getClient(), TriggerBasicAnalyser::Create(port)),
      fImpl(*this) {}

TriggerBasic::~TriggerBasic() = default;

bool TriggerBasic::Initialize() {
    RegisterAttribute("Filter", &TriggerBasic::FilterGet);
    return Trigger::Initialize();
}

bool TriggerBasic::Finalize() {
    TriggerBasicAnalyser::Finalize(*this, fImpl);
    return Trigger::Finalize();
}

void TriggerBasic::FilterSet(const std::string& filter) {
    Impl& impl = fImpl.Get();
    impl.analyser.FilterSet(filter, [&impl] { impl.results.Clear(); });
}

std::string TriggerBasic::FilterGet() const { return fImpl->analyser.Filter(); }

void TriggerBasic::ResultClear() {
    Impl& impl = fImpl.Get();
    impl.analyser.ResultClear([&impl] { impl.results.Clear(); });
}

LW_ANALYSER_RESULT_ONCE(TriggerBasic, TriggerBasicResultSnapshot, ResultGet, results.snapshot)
LW_ANALYSER_RESULT_ONCE(TriggerBasic, TriggerBasicResultHistory, ResultHistoryGet, results.history)

}  // namespace API

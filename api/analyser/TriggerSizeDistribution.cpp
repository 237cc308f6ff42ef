/*
 * Ties the size-distribution trigger's wire commands into the shared receive-analyser template
 * through a record of command types and policy flags. Impl holds that analyser, which keeps the
 * filter, and the result snapshot child, which is made on first read. Each public method reaches
 * Impl through fImpl and hands the work to the analyser. Finalize runs the analyser's teardown
 * before the base's Finalize. The counters live on the server, so the snapshot is the only local
 * result to clear.
 */
#include "api/analyser/TriggerSizeDistribution.h"

#include "api/core/PrivateExceptions.h"
#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/detail/ReceiveAnalyser.h"
#include "api/port/LoadweaverPort.h"
#include "api/results/TriggerSizeDistributionResultSnapshot.h"
#include "communication/SizeDistributionTypes.h"

namespace API {

namespace {

namespace TriggerSizeDistributionCommands = Quandrel::Communication::SizeDistribution;

// Command types and policy flags that configure ReceiveAnalyser for this area; the basic trigger's
// record differs only in the first two flags.
struct TriggerSizeDistributionRecord {
    using Create = TriggerSizeDistributionCommands::Create;
    using Destroy = TriggerSizeDistributionCommands::Destroy;
    using SetFilter = TriggerSizeDistributionCommands::SetFilter;
    using Clear = TriggerSizeDistributionCommands::ClearCounters;
    // No clear follows an accepted filter; the test table matches this with filterClears false and
    // a two-request creation.
    static constexpr bool kFilterSetClears = false;
    // The clear command goes out before the local snapshot is touched, so a refused clear leaves
    // the snapshot as it was.
    static constexpr Detail::ResultClearOrder kClearOrder = Detail::ResultClearOrder::ServerFirst;
    // The snapshot child is released before the destroy command is sent.
    static constexpr bool kResultsGoBeforeDestroy = true;
};

using TriggerSizeDistributionAnalyser = Detail::ReceiveAnalyser<TriggerSizeDistributionRecord>;

}  // namespace

// Teardown (PrivateRecord.h) runs bottom-up: the snapshot, then the filter.
class TriggerSizeDistribution::Impl {
public:
    // Text of the std::runtime_error that operations raise once Finalize has run.
    static constexpr const char* kFinalized = "TriggerSizeDistribution: the trigger has been removed.";

    explicit Impl(const TriggerSizeDistribution& self) : analyser(self) {}

    TriggerSizeDistributionAnalyser analyser;
    // Empty until ResultGet first succeeds; clearResults checks IsSet, so a clear before any read
    // touches nothing.
    ChildObject<TriggerSizeDistributionResultSnapshot> resultSnapshot;

    // The local snapshot, when it exists.
    void clearResults() noexcept {
        if (resultSnapshot.IsSet()) resultSnapshot.Get()->Clear();
    }
};

// Create runs in the ClientObject base initializer, before fImpl is built, so a refused create
// throws before any Impl exists.
TriggerSizeDistribution::TriggerSizeDistribution(LoadweaverPort& port)
    : Trigger(port, "TriggerSizeDistribution"),
      Quandrel::RPC::ClientObject<TriggerSizeDistribution>(port.getClient(), TriggerSizeDistributionAnalyser::Create(port)),
      fImpl(*this) {}

TriggerSizeDistribution::~TriggerSizeDistribution() = default;

bool TriggerSizeDistribution::Initialize() {
    // Registered before the base's Initialize runs, so the description can show the Filter
    // attribute.
    RegisterAttribute("Filter", &TriggerSizeDistribution::FilterGet);
    return Trigger::Initialize();
}

bool TriggerSizeDistribution::Finalize() {
    // Runs while fImpl is still usable; after it, operations raise kFinalized.
    TriggerSizeDistributionAnalyser::Finalize(*this, fImpl);
    return Trigger::Finalize();
}

void TriggerSizeDistribution::FilterSet(const std::string& filter) {
    // NoLocalResults: a new filter clears no local result, in line with kFilterSetClears false.
    fImpl->analyser.FilterSet(filter, Detail::NoLocalResults{});
}

std::string TriggerSizeDistribution::FilterGet() const { return fImpl->analyser.Filter(); }

void TriggerSizeDistribution::ResultClear() {
    Impl& impl = fImpl.Get();
    // The local step, which the analyser runs only after the server has accepted the clear.
    impl.analyser.ResultClear([&impl] { impl.clearResults(); });
}

// Defines ResultGet over resultSnapshot; it is made with its first read and then kept.
LW_ANALYSER_RESULT_ONCE(TriggerSizeDistribution, TriggerSizeDistributionResultSnapshot, ResultGet, resultSnapshot)

}  // namespace API

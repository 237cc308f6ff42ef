/*
 * Binds the basic latency commands into a record type that the shared receive-analyser template
 * works from, and routes the class's filter, clear, result and tag operations through one instance
 * of that template, held in a private record beside the results. Construction sends the create
 * command before the record exists. Initialize registers the Filter attribute and then lets Rx
 * send the empty filter through FilterSet. Finalize hands the record to the template before
 * Latency, and through it TaggedRx, releases the receive tag.
 */
#include "api/analyser/LatencyBasic.h"

#include "api/core/PrivateExceptions.h"
#include "api/detail/ChildList.h"
#include "api/detail/ReceiveAnalyser.h"
#include "api/port/LoadweaverPort.h"
#include "api/results/LatencyBasicResultHistory.h"
#include "api/results/LatencyBasicResultSnapshot.h"
#include "communication/LatencyTypes.h"

namespace API {

namespace {

namespace LatencyBasicCommands = Quandrel::Communication::Latency::Basic;

struct LatencyBasicRecord {
    using Create = LatencyBasicCommands::Create;
    using Destroy = LatencyBasicCommands::Destroy;
    using SetFilter = LatencyBasicCommands::SetFilter;
    using Clear = LatencyBasicCommands::ClearCounters;
    // An accepted filter also empties the results, unlike the distribution analyser, whose record
    // sets this to false.
    static constexpr bool kFilterSetClears = true;
    static constexpr Detail::ResultClearOrder kClearOrder = Detail::ResultClearOrder::LocalFirst;
    // Together with the teardown order below, the results are released ahead of the destroy
    // command rather than left to the destructor.
    static constexpr bool kResultsGoBeforeDestroy = true;
    LW_RECEIVE_TAG_COMMANDS(LatencyBasicCommands)
};

using LatencyBasicAnalyser = Detail::ReceiveAnalyser<LatencyBasicRecord>;

}  // namespace

// Teardown (PrivateRecord.h) runs bottom-up: the snapshot, then the
// history, then the filter.
class LatencyBasic::Impl {
public:
    static constexpr const char* kFinalized = "LatencyBasic: the analyser has been removed.";

    explicit Impl(const LatencyBasic& self) : analyser(self) {}

    LatencyBasicAnalyser analyser;
    // Holds the snapshot and history that ResultGet and ResultHistoryGet make on first use; the
    // two lambdas below empty them through Clear.
    Detail::AnalyserResults<LatencyBasicResultSnapshot, LatencyBasicResultHistory> results;
};

LatencyBasic::LatencyBasic(LoadweaverPort& port)
    : Latency(port, "LatencyBasic"),
      Quandrel::RPC::ClientObject<LatencyBasic>(port.getClient(), LatencyBasicAnalyser::Create(port)),
      fImpl(*this) {}

LatencyBasic::~LatencyBasic() = default;

bool LatencyBasic::Initialize() {
    // Registered before the base sends the empty filter, so "Filter" reads through FilterGet from
    // then on.
    RegisterAttribute("Filter", &LatencyBasic::FilterGet);
    return Latency::Initialize();
}

bool LatencyBasic::Finalize() {
    // The template receives the record itself, since it both sends the destroy command and
    // releases what the record holds.
    LatencyBasicAnalyser::Finalize(*this, fImpl);
    return Latency::Finalize();
}

void LatencyBasic::FilterSet(const std::string& filter) {
    Impl& impl = fImpl.Get();
    // The template is given the local clear as a callback; it captures impl by reference, so it
    // acts on this object's own results.
    impl.analyser.FilterSet(filter, [&impl] { impl.results.Clear(); });
}

// Reads only the text kept by the analyser; no request is sent.
std::string LatencyBasic::FilterGet() const { return fImpl->analyser.Filter(); }

void LatencyBasic::ResultClear() {
    Impl& impl = fImpl.Get();
    impl.analyser.ResultClear([&impl] { impl.results.Clear(); });
}

LW_ANALYSER_RESULT_ONCE(LatencyBasic, LatencyBasicResultSnapshot, ResultGet, results.snapshot)
LW_ANALYSER_RESULT_ONCE(LatencyBasic, LatencyBasicResultHistory, ResultHistoryGet, results.history)

LW_RECEIVE_TAG_FORWARDERS(LatencyBasic)

}  // namespace API

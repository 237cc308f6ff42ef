/*
 * Binds the out-of-sequence commands into a record for the shared receive-analyser template and
 * keeps that analyser, the result history and the result snapshot in a private record. Both an
 * accepted filter and ResultClear hand the template clearResults as a callback to empty whichever
 * result objects exist. For ResultClear the server counters are cleared first. Unlike the latency
 * analysers, the class derives straight from TaggedRx with the sequence-number tag.
 */
#include "api/analyser/OutOfSequence.h"

#include "api/core/PrivateExceptions.h"
#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/detail/ReceiveAnalyser.h"
#include "api/port/LoadweaverPort.h"
#include "api/results/OutOfSequenceResultHistory.h"
#include "api/results/OutOfSequenceResultSnapshot.h"
#include "communication/OutOfSequenceTypes.h"

namespace API {

namespace {

namespace OutOfSequenceCommands = Quandrel::Communication::OutOfSequence;

struct OutOfSequenceRecord {
    using Create = OutOfSequenceCommands::Create;
    using Destroy = OutOfSequenceCommands::Destroy;
    using SetFilter = OutOfSequenceCommands::SetFilter;
    using Clear = OutOfSequenceCommands::ClearCounters;
    static constexpr bool kFilterSetClears = true;
    // The local results are cleared only after ClearCounters succeeds, the reverse of the basic
    // latency analyser's LocalFirst.
    static constexpr Detail::ResultClearOrder kClearOrder = Detail::ResultClearOrder::ServerFirst;
    static constexpr bool kResultsGoBeforeDestroy = true;
    LW_RECEIVE_TAG_COMMANDS(OutOfSequenceCommands)
};

using OutOfSequenceAnalyser = Detail::ReceiveAnalyser<OutOfSequenceRecord>;

}  // namespace

// Teardown (PrivateRecord.h) runs bottom-up: the snapshot, then the
// history, then the filter.
class OutOfSequence::Impl {
public:
    static constexpr const char* kFinalized = "OutOfSequence: the analyser has been removed.";

    explicit Impl(const OutOfSequence& self) : analyser(self) {}

    OutOfSequenceAnalyser analyser;
    ChildObject<OutOfSequenceResultHistory> resultHistory;
    ChildObject<OutOfSequenceResultSnapshot> resultSnapshot;

    // The local results, the snapshot before the history.
    void clearResults() noexcept {
        // IsSet skips result objects never asked for; since the method is noexcept, a throw from
        // either Clear ends the program instead of propagating.
        if (resultSnapshot.IsSet()) resultSnapshot.Get()->Clear();
        if (resultHistory.IsSet()) resultHistory.Get()->Clear();
    }
};

// TaggedRx is initialised directly with the sequence-number tag type, so FrameTagSet accepts only
// sequence-number transmit tags.
OutOfSequence::OutOfSequence(LoadweaverPort& port)
    : TaggedRx(port, "OutOfSequence", FrameTagType::SequenceNumber),
      Quandrel::RPC::ClientObject<OutOfSequence>(port.getClient(), OutOfSequenceAnalyser::Create(port)),
      fImpl(*this) {}

OutOfSequence::~OutOfSequence() = default;

bool OutOfSequence::Initialize() {
    RegisterAttribute("Filter", &OutOfSequence::FilterGet);
    return TaggedRx::Initialize();
}

bool OutOfSequence::Finalize() {
    // The template releases the results and sends the destroy command before TaggedRx releases the
    // receive tag.
    OutOfSequenceAnalyser::Finalize(*this, fImpl);
    return TaggedRx::Finalize();
}

void OutOfSequence::FilterSet(const std::string& filter) {
    Impl& impl = fImpl.Get();
    // Captures impl by reference so the template can empty this object's snapshot and history.
    impl.analyser.FilterSet(filter, [&impl] { impl.clearResults(); });
}

std::string OutOfSequence::FilterGet() const { return fImpl->analyser.Filter(); }

void OutOfSequence::ResultClear() {
    Impl& impl = fImpl.Get();
    impl.analyser.ResultClear([&impl] { impl.clearResults(); });
}

LW_ANALYSER_RESULT_ONCE(OutOfSequence, OutOfSequenceResultSnapshot, ResultGet, resultSnapshot)
LW_ANALYSER_RESULT_ONCE(OutOfSequence, OutOfSequenceResultHistory, ResultHistoryGet, resultHistory)

LW_RECEIVE_TAG_FORWARDERS(OutOfSequence)

}  // namespace API

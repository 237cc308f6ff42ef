#include "api/analyser/OutOfSequence.h"

#include "api/core/PrivateExceptions.h"
#include "api/detail/ChildObject.h"
#include "api/detail/ReceiveAnalyser.h"
#include "api/port/LoadweaverPort.h"
#include "communication/OutOfSequenceTypes.h"

namespace API {

namespace {

namespace Cmd = Quandrel::Communication::OutOfSequence;

struct OutOfSequenceRecord {
    using Create = Cmd::Create;
    using Destroy = Cmd::Destroy;
    using SetFilter = Cmd::SetFilter;
    using Clear = Cmd::ClearCounters;
    static constexpr bool kFilterSetClears = true;
    static constexpr Detail::ResultClearOrder kClearOrder = Detail::ResultClearOrder::ServerFirst;
    static constexpr bool kResultsGoBeforeDestroy = true;
    LW_RECEIVE_TAG_COMMANDS(Cmd)
};

using Analyser = Detail::ReceiveAnalyser<OutOfSequenceRecord>;

}  // namespace

// Teardown (PrivateRecord.h) runs bottom-up: the snapshot, then the
// history, then the filter.
class OutOfSequence::Impl {
public:
    static constexpr const char* kFinalized = "OutOfSequence: the analyser has been removed.";

    explicit Impl(const OutOfSequence& self) : analyser(self) {}

    Analyser analyser;
    ChildObject<OutOfSequenceResultHistory> resultHistory;
    ChildObject<OutOfSequenceResultSnapshot> resultSnapshot;

    // The local results, the snapshot before the history. Only the result
    // getters fill the slots; the result classes bring their clears with
    // them, and until then there is nothing here to clear.
    void clearResults() noexcept {}
};

OutOfSequence::OutOfSequence(LoadweaverPort& port)
    : TaggedRx(port, "OutOfSequence", FrameTagType::SequenceNumber),
      Quandrel::RPC::ClientObject<OutOfSequence>(port.getClient(), Analyser::Create(port)),
      fImpl(*this) {}

OutOfSequence::~OutOfSequence() = default;

bool OutOfSequence::Initialize() {
    RegisterAttribute("Filter", &OutOfSequence::FilterGet);
    return TaggedRx::Initialize();
}

bool OutOfSequence::Finalize() {
    Analyser::Finalize(*this, fImpl);
    return TaggedRx::Finalize();
}

void OutOfSequence::FilterSet(const std::string& filter) {
    Impl& impl = fImpl.Get();
    impl.analyser.FilterSet(filter, [&impl] { impl.clearResults(); });
}

std::string OutOfSequence::FilterGet() const { return fImpl->analyser.Filter(); }

void OutOfSequence::ResultClear() {
    Impl& impl = fImpl.Get();
    impl.analyser.ResultClear([&impl] { impl.clearResults(); });
}

OutOfSequenceResultSnapshot* OutOfSequence::ResultGet() {
    if (fImpl->resultSnapshot.IsSet()) return fImpl->resultSnapshot.Get();
    throw PrivateExceptions::NotImplemented(std::string("OutOfSequence results"));
}

OutOfSequenceResultHistory* OutOfSequence::ResultHistoryGet() {
    if (fImpl->resultHistory.IsSet()) return fImpl->resultHistory.Get();
    throw PrivateExceptions::NotImplemented(std::string("OutOfSequence result history"));
}

void OutOfSequence::SetTagFormat(const packet::TagFormat& format) { fImpl->analyser.SetTagFormat(format); }
void OutOfSequence::SetTagMetrics(const packet::TagMetrics& metrics) { fImpl->analyser.SetTagMetrics(metrics); }
void OutOfSequence::SetTagPosition(unsigned int position) { fImpl->analyser.SetTagPosition(position); }
void OutOfSequence::SetDefaultTagFormat() { fImpl->analyser.SetDefaultTagFormat(); }
void OutOfSequence::SetDefaultTagMetrics() { fImpl->analyser.SetDefaultTagMetrics(); }
void OutOfSequence::SetDefaultTagPosition() { fImpl->analyser.SetDefaultTagPosition(); }
packet::TagFormat OutOfSequence::GetTagFormat() const { return fImpl->analyser.GetTagFormat(); }
packet::TagMetrics OutOfSequence::GetTagMetrics() const { return fImpl->analyser.GetTagMetrics(); }
unsigned int OutOfSequence::GetTagPosition() const { return fImpl->analyser.GetTagPosition(); }

}  // namespace API

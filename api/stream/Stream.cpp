#include "api/stream/Stream.h"

#include "api/core/Duration.h"
#include "api/core/PrivateExceptions.h"
#include "api/detail/ChildList.h"
#include "api/detail/ChildSlot.h"
#include "api/detail/CreatedId.h"
#include "api/detail/SendTo.h"
#include "api/port/LoadweaverPort.h"
#include "api/results/StreamResultHistory.h"
#include "api/results/StreamResultSnapshot.h"
#include "api/results/StreamRuntimeStatus.h"
#include "api/stream/Frame.h"
#include "api/stream/MultipleBurstModifier.h"
#include "api/stream/NormalDistributionTimingModifier.h"
#include "api/stream/StreamGrowingSizeModifier.h"
#include "api/stream/StreamRandomSizeModifier.h"
#include "communication/StreamTypes.h"

namespace API {

namespace StreamCmd = Quandrel::Communication::Stream;

// Teardown (PrivateRecord.h) runs bottom-up: the runtime status, the result
// history and snapshot, the timing modifier, the size modifier, then the
// frames first to last, each sending its own "Frame.Destroy" before the
// stream's "Stream.Destroy".
//
// Invariants: the configured values are the starting ones or the last the
// server accepted; each modifier slot holds at most one modifier; a filled
// result slot keeps its object until teardown.
class Stream::Impl {
public:
    static constexpr const char* kFinalized = "Stream: the stream has been removed.";

    static constexpr long long kDefaultNumberOfFrames = 100;
    static constexpr long long kDefaultInterFrameGap = 10000000;  // 10 ms
    static constexpr long long kDefaultInitialTimeToWait = 0;

    Impl(Stream& s, LoadweaverPort& p) : stream(&s), port(&p) {}

    Stream* stream;
    LoadweaverPort* port;

    long long numberOfFrames = kDefaultNumberOfFrames;
    long long interFrameGap = kDefaultInterFrameGap;
    long long initialTimeToWait = kDefaultInitialTimeToWait;

    ChildList<Frame> frames;
    // The stream-level size modifier (a growing or a random one).
    ChildObject<AbstractModifier> frameModifier;
    // The timing modifier (multiple bursts or normally distributed gaps).
    ChildObject<AbstractModifier> timingModifier;
    ChildObject<StreamResultSnapshot> resultSnapshot;
    ChildObject<StreamResultHistory> resultHistory;
    ChildObject<StreamRuntimeStatus> runtimeStatus;

    // Sends the value, then stores it: a refused value leaves the old one.
    template <class Cmd>
    void set(long long& field, long long value) {
        Detail::SendTo<Cmd>(*stream, value);
        field = value;
    }
};

Stream::Stream(LoadweaverPort& port)
    : AbstractObject(port, "Stream"),
      GroupSchedulableObject(),
      Quandrel::RPC::ClientObject<Stream>(port.getClient(), Detail::CreateOn<StreamCmd::Create>(port)),
      fImpl(*this, port) {}

// Without Finalize (the stream deleted directly) the record goes with fImpl,
// its children still finalised, and no "Stream.Destroy" is sent.
Stream::~Stream() = default;

bool Stream::Initialize() {
    RegisterAttribute("NumberOfFrames", &Stream::NumberOfFramesGet);
    RegisterAttribute("InterPacketGap", &Stream::InterFrameGapGet, +[](int64 ns) { return Duration(ns); });
    RegisterAttribute("InitialTimeToWait", &Stream::InitialTimeToWaitGet, +[](int64 ns) { return Duration(ns); });
    return AbstractObject::Initialize();
}

bool Stream::Finalize() {
    fImpl.Release();
    getClient().send_no_return<StreamCmd::Destroy>(getRemoteId());
    return AbstractObject::Finalize();
}

int64 Stream::NumberOfFramesGet() const { return fImpl->numberOfFrames; }

void Stream::NumberOfFramesSet(int64 count) {
    fImpl->set<StreamCmd::SetNumberOfFrames>(fImpl->numberOfFrames, count);
}

int64 Stream::InterFrameGapGet() const { return fImpl->interFrameGap; }

void Stream::InterFrameGapSet(int64 nanoseconds) {
    fImpl->set<StreamCmd::SetInterFrameGap>(fImpl->interFrameGap, nanoseconds);
}

int64 Stream::InitialTimeToWaitGet() const { return fImpl->initialTimeToWait; }

void Stream::InitialTimeToWaitSet(int64 nanoseconds) {
    fImpl->set<StreamCmd::SetInitialTimeToWait>(fImpl->initialTimeToWait, nanoseconds);
}

void Stream::ResultClear() {
    Detail::SendTo<StreamCmd::ClearCounters>(*fImpl->stream);
    if (fImpl->resultSnapshot.IsSet()) fImpl->resultSnapshot.Get()->Clear();
    if (fImpl->resultHistory.IsSet()) fImpl->resultHistory.Get()->Clear();
}

StreamResultSnapshot* Stream::ResultGet() {
    if (!fImpl->resultSnapshot.IsSet()) fImpl->resultSnapshot = AdoptChild(new StreamResultSnapshot(*this));
    return fImpl->resultSnapshot.Get();
}

StreamResultHistory* Stream::ResultHistoryGet() {
    if (!fImpl->resultHistory.IsSet()) fImpl->resultHistory = AdoptChild(new StreamResultHistory(*this));
    return fImpl->resultHistory.Get();
}

StreamRuntimeStatus* Stream::StatusGet() {
    if (!fImpl->runtimeStatus.IsSet()) fImpl->runtimeStatus = AdoptChild(new StreamRuntimeStatus(*this));
    return fImpl->runtimeStatus.Get();
}

LoadweaverPort* Stream::PortGet() { return fImpl->port; }

const LoadweaverPort* Stream::PortGet() const { return fImpl->port; }

void Stream::Start() { Detail::SendTo<StreamCmd::Start>(*fImpl->stream); }

void Stream::Stop() { Detail::SendTo<StreamCmd::Stop>(*fImpl->stream); }

Frame* Stream::FrameAdd() { return fImpl->frames.Create(*this); }

std::vector<Frame*> Stream::FrameGet() const { return fImpl->frames.Objects(); }

void Stream::FrameDestroy(Frame& frame) { fImpl->frames.Release(frame); }

// ---- Modifiers ----

StreamGrowingSizeModifier* Stream::GrowingSizeModifierAdd() {
    return Detail::ReplaceChild<StreamGrowingSizeModifier>(fImpl->frameModifier, *this);
}

StreamRandomSizeModifier* Stream::RandomSizeModifierAdd() {
    return Detail::ReplaceChild<StreamRandomSizeModifier>(fImpl->frameModifier, *this);
}

AbstractModifier* Stream::ModifierFrameGet() {
    return fImpl->frameModifier.IsSet() ? fImpl->frameModifier.Get() : nullptr;
}

void Stream::ModifierFrameDestroy() { Detail::ReleaseChild(fImpl->frameModifier); }

MultipleBurstModifier* Stream::MultipleBurstModifierAdd() {
    return Detail::ReplaceChild<MultipleBurstModifier>(fImpl->timingModifier, *this);
}

NormalDistributionTimingModifier* Stream::NormalDistributionTimingModifierAdd() {
    return Detail::ReplaceChild<NormalDistributionTimingModifier>(fImpl->timingModifier, *this);
}

AbstractModifier* Stream::ModifierTimingGet() { return fImpl->timingModifier.Get(); }

void Stream::ModifierTimingDestroy() { Detail::ReleaseChild(fImpl->timingModifier); }

}  // namespace API

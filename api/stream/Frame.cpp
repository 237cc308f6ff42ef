#include "api/stream/Frame.h"

#include <utility>
#include <vector>

#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/detail/ChildSlot.h"
#include "api/detail/CreatedId.h"
#include "api/detail/SendTo.h"
#include "api/results/FrameResultHistory.h"
#include "api/results/FrameResultSnapshot.h"
#include "api/stream/FrameBytes.h"
#include "api/stream/FrameFieldModifierIncremental.h"
#include "api/stream/FrameFieldModifierRandom.h"
#include "api/stream/FrameSizeModifierGrowing.h"
#include "api/stream/FrameSizeModifierRandom.h"
#include "api/stream/FrameTagTx.h"
#include "api/stream/Stream.h"
#include "communication/Exception.h"
#include "communication/FrameTypes.h"

namespace API {

namespace FrameCmd = Quandrel::Communication::Frame;

// Teardown (PrivateRecord.h) runs bottom-up: the result history and
// snapshot, the field modifier (which sends its own destroy command), the
// size modifier, the sequence-number tag, the time-stamp tag.
//
// Invariants: the field-modifier slot holds at most one modifier of either
// kind and refuses a second; the size-modifier slot holds at most one of
// either kind, a new one replacing it; each tag and result slot, once
// filled, keeps its object until teardown.
class Frame::Impl {
public:
    static constexpr const char* kFinalized = "Frame: the frame has been removed.";
    static constexpr std::size_t kInitialLength = 60;

    Impl(Frame& f, Stream& s) : frame(f), stream(s) {}

    Frame& frame;
    Stream& stream;

    bool l3AutoChecksum = false;
    bool l3AutoLength = false;
    bool l4AutoChecksum = false;
    bool l4AutoLength = false;
    std::vector<unsigned char> contents = std::vector<unsigned char>(kInitialLength, 0);

    ChildObject<FrameTagTx> timeStampTag;
    ChildObject<FrameTagTx> sequenceNumberTag;
    ChildObject<FrameSizeModifier> sizeModifier;
    ChildObject<FrameFieldModifier> fieldModifier;
    ChildObject<FrameResultSnapshot> resultSnapshot;
    ChildObject<FrameResultHistory> resultHistory;

    // The switch as the server reports it, where it offers the command.
    template <class Get>
    void read(bool& field) {
        if (frame.getClient().offers<Get>()) field = Detail::SendTo<Get>(frame);
    }

    // Sends the switch, then stores it: a refused value leaves the old one.
    template <class Set>
    void set(bool& field, bool enable) {
        Detail::SendTo<Set>(frame, enable);
        field = enable;
    }
};

Frame::Frame(Stream& stream)
    : AbstractObject(stream, "Frame"),
      Quandrel::RPC::ClientObject<Frame>(stream.getClient(), Detail::CreateOn<FrameCmd::Create>(stream)),
      fImpl(*this, stream) {
    try {
        fImpl->read<FrameCmd::GetL3AutoChecksumEnabled>(fImpl->l3AutoChecksum);
        fImpl->read<FrameCmd::GetL3AutoLengthEnabled>(fImpl->l3AutoLength);
        fImpl->read<FrameCmd::GetL4AutoChecksumEnabled>(fImpl->l4AutoChecksum);
        fImpl->read<FrameCmd::GetL4AutoLengthEnabled>(fImpl->l4AutoLength);
    } catch (...) {
        // The server frame exists; nothing will mirror it.
        getClient().send_no_return<FrameCmd::Destroy>(getRemoteId());
        throw;
    }
}

// Without Finalize (the frame deleted directly) the record goes with fImpl,
// its children still finalised, and no "Frame.Destroy" is sent.
Frame::~Frame() = default;

bool Frame::Initialize() {
    RegisterAttribute("Contents", &Frame::BytesGet);
    RegisterAttribute("EnableL3AutoChecksum", &Frame::IsL3AutoChecksumEnabled);
    RegisterAttribute("EnableL3AutoLength", &Frame::IsL3AutoLengthEnabled);
    RegisterAttribute("EnableL4AutoChecksum", &Frame::IsL4AutoChecksumEnabled);
    RegisterAttribute("EnableL4AutoLength", &Frame::IsL4AutoLengthEnabled);
    return AbstractObject::Initialize();
}

// The record (and with it the children) goes when the frame is deleted,
// right after this: the frame's destroy command leaves first.
bool Frame::Finalize() {
    getClient().send_no_return<FrameCmd::Destroy>(getRemoteId());
    return AbstractObject::Finalize();
}

Stream* Frame::StreamGet() { return &fImpl->stream; }

const Stream* Frame::StreamGet() const { return &fImpl->stream; }

void Frame::BytesSet(const std::string& text) {
    fImpl->contents = Detail::FrameBytesFromText(text);
    Detail::SendTo<FrameCmd::SetBytes>(fImpl->frame, fImpl->contents);
}

std::string Frame::BytesGet() const { return Detail::FrameBytesToText(fImpl->contents); }

void Frame::SetL3AutoChecksum(bool enable) {
    fImpl->set<FrameCmd::SetL3AutoChecksumEnabled>(fImpl->l3AutoChecksum, enable);
}

void Frame::SetL3AutoLength(bool enable) { fImpl->set<FrameCmd::SetL3AutoLengthEnabled>(fImpl->l3AutoLength, enable); }

void Frame::SetL4AutoChecksum(bool enable) {
    fImpl->set<FrameCmd::SetL4AutoChecksumEnabled>(fImpl->l4AutoChecksum, enable);
}

void Frame::SetL4AutoLength(bool enable) { fImpl->set<FrameCmd::SetL4AutoLengthEnabled>(fImpl->l4AutoLength, enable); }

void Frame::L3AutoChecksumEnable(bool enable) { SetL3AutoChecksum(enable); }

void Frame::L3AutoLengthEnable(bool enable) { SetL3AutoLength(enable); }

void Frame::L4AutoChecksumEnable(bool enable) { SetL4AutoChecksum(enable); }

void Frame::L4AutoLengthEnable(bool enable) { SetL4AutoLength(enable); }

bool Frame::IsL3AutoChecksumEnabled() const { return fImpl->l3AutoChecksum; }

bool Frame::IsL3AutoLengthEnabled() const { return fImpl->l3AutoLength; }

bool Frame::IsL4AutoChecksumEnabled() const { return fImpl->l4AutoChecksum; }

bool Frame::IsL4AutoLengthEnabled() const { return fImpl->l4AutoLength; }

bool Frame::L3AutoChecksumGet() const { return IsL3AutoChecksumEnabled(); }

bool Frame::L3AutoLengthGet() const { return IsL3AutoLengthEnabled(); }

bool Frame::L4AutoChecksumGet() const { return IsL4AutoChecksumEnabled(); }

bool Frame::L4AutoLengthGet() const { return IsL4AutoLengthEnabled(); }

// The local results follow the server's clear, so a refused clear leaves
// them as they were.
void Frame::ResultClear() {
    Detail::SendTo<FrameCmd::ClearCounters>(fImpl->frame);
    if (fImpl->resultHistory.IsSet()) fImpl->resultHistory.Get()->Clear();
    if (fImpl->resultSnapshot.IsSet()) fImpl->resultSnapshot.Get()->Clear();
    if (fImpl->sizeModifier.IsSet()) fImpl->sizeModifier.Get()->ResultClear();
}

FrameResultSnapshot* Frame::ResultGet() {
    if (!fImpl->resultSnapshot.IsSet()) fImpl->resultSnapshot = AdoptChild(new FrameResultSnapshot(*this));
    return fImpl->resultSnapshot.Get();
}

FrameResultHistory* Frame::ResultHistoryGet() {
    if (!fImpl->resultHistory.IsSet()) fImpl->resultHistory = AdoptChild(new FrameResultHistory(*this));
    return fImpl->resultHistory.Get();
}

namespace {
// A tag slot, filled on first use; a tag whose Initialize fails is
// discarded by AdoptChild and the slot stays empty.
FrameTagTx* TagIn(ChildObject<FrameTagTx>& slot, Frame& frame, FrameTagType type) {
    if (!slot.IsSet()) slot = AdoptChild(new FrameTagTx(frame, type));
    return slot.Get();
}
}  // namespace

FrameTagTx* Frame::FrameTagTimeGet() { return TagIn(fImpl->timeStampTag, *this, FrameTagType::TimeStamp); }

FrameTagTx* Frame::FrameTagSequenceGet() {
    return TagIn(fImpl->sequenceNumberTag, *this, FrameTagType::SequenceNumber);
}

// ---- Modifiers ----

namespace {

// The field-modifier slot refuses a second modifier; a new one is made,
// initialised and only then stored.
template <class T>
T* AddFieldModifier(ChildObject<FrameFieldModifier>& slot, Frame& frame) {
    if (slot.IsSet()) throw Quandrel::Communication::UnsupportedConfig("Multiple Frame Field Modifiers");
    T* modifier = new T(frame);
    slot = AdoptChild<FrameFieldModifier>(modifier);
    return modifier;
}

// The slot's modifier as a T, or null (no modifier, or one of another kind).
template <class T, class Base>
T* SlotAs(const ChildObject<Base>& slot) {
    return slot.IsSet() ? dynamic_cast<T*>(slot.Get()) : nullptr;
}

template <class T>
std::vector<T*> SlotList(const ChildObject<FrameFieldModifier>& slot) {
    std::vector<T*> list;
    if (T* modifier = SlotAs<T>(slot)) list.push_back(modifier);
    return list;
}

}  // namespace

FrameFieldModifierIncremental* Frame::ModifierFieldIncrementalAdd() {
    return AddFieldModifier<FrameFieldModifierIncremental>(fImpl->fieldModifier, *this);
}

FrameFieldModifierRandom* Frame::ModifierFieldRandomAdd() {
    return AddFieldModifier<FrameFieldModifierRandom>(fImpl->fieldModifier, *this);
}

std::vector<FrameFieldModifierIncremental*> Frame::ModifierFieldIncrementalGet() {
    return SlotList<FrameFieldModifierIncremental>(fImpl->fieldModifier);
}

std::vector<FrameFieldModifierRandom*> Frame::ModifierFieldRandomGet() {
    return SlotList<FrameFieldModifierRandom>(fImpl->fieldModifier);
}

template <>
FrameFieldModifier* Frame::ModifierFieldGet<FrameFieldModifier>() {
    return SlotAs<FrameFieldModifier>(fImpl->fieldModifier);
}

void Frame::ModifierFieldIncrementalDestroy(FrameFieldModifierIncremental&) {
    Detail::ReleaseChild(fImpl->fieldModifier);
}

void Frame::ModifierFieldRandomDestroy(FrameFieldModifierRandom&) { Detail::ReleaseChild(fImpl->fieldModifier); }

FrameSizeModifierGrowing* Frame::ModifierSizeGrowingSet() {
    return Detail::ReplaceChild<FrameSizeModifierGrowing>(fImpl->sizeModifier, *this);
}

FrameSizeModifierRandom* Frame::ModifierSizeRandomSet() {
    return Detail::ReplaceChild<FrameSizeModifierRandom>(fImpl->sizeModifier, *this);
}

FrameSizeModifier* Frame::ModifierSizeGet() { return SlotAs<FrameSizeModifier>(fImpl->sizeModifier); }

FrameSizeModifierGrowing* Frame::ModifierSizeGrowingGet() {
    return SlotAs<FrameSizeModifierGrowing>(fImpl->sizeModifier);
}

FrameSizeModifierRandom* Frame::ModifierSizeRandomGet() { return SlotAs<FrameSizeModifierRandom>(fImpl->sizeModifier); }

void Frame::ModifierSizeGrowingDestroy(FrameSizeModifierGrowing&) { Detail::ReleaseChild(fImpl->sizeModifier); }

void Frame::ModifierSizeRandomDestroy(FrameSizeModifierRandom&) { Detail::ReleaseChild(fImpl->sizeModifier); }

}  // namespace API

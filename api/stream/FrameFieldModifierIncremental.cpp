/*
 * Implements the incremental field modifier on a FieldModifierRecord of the incremental kind,
 * built from the frame's client and remote identifier. Each getter and setter maps onto one
 * FieldSetting, and Initialize registers one description attribute for each setting the kind
 * lists. The constructor fills the record with ReadAll before Initialize runs, and Finalize
 * releases the record before the base class finalises.
 */
#include "api/stream/FrameFieldModifierIncremental.h"

#include "api/detail/FieldModifierRecord.h"
#include "api/stream/Frame.h"

namespace API {

using Detail::FieldSetting;
using Kind = Detail::IncrementalFieldModifierKind;

class FrameFieldModifierIncremental::Impl : public Detail::FieldModifierRecord<Impl, Kind> {
public:
    static constexpr const char* kFinalized = "FrameFieldModifierIncremental: the modifier has been removed.";
    using Detail::FieldModifierRecord<Impl, Kind>::FieldModifierRecord;
};

FrameFieldModifierIncremental::FrameFieldModifierIncremental(Frame& frame)
    : FrameFieldModifier(frame, Kind::kTypeName), fImpl(frame.getClient(), frame.getRemoteId()) {
    fImpl->ReadAll();
}

FrameFieldModifierIncremental::~FrameFieldModifierIncremental() = default;

bool FrameFieldModifierIncremental::Initialize() {
    // Each attribute's lambda captures its setting by value and asks fImpl on every read, so the
    // description shows the record's current value, not the value it had at registration.
    for (FieldSetting setting : Kind::kSettings)
        RegisterAttribute(Detail::FieldSettingOf(setting).attribute, [this, setting] { return fImpl->Get(setting); });
    return FrameFieldModifier::Initialize();
}

bool FrameFieldModifierIncremental::Finalize() {
    // Release hands the server modifier's teardown to the record here, ahead of the base class's
    // Finalize.
    fImpl.Release();
    return FrameFieldModifier::Finalize();
}

std::int32_t FrameFieldModifierIncremental::OffsetGet() const {
    // The record keeps 64-bit values; offset and length narrow to the 32-bit interface here, and
    // values sent through OffsetSet always fit.
    return static_cast<std::int32_t>(fImpl->Get(FieldSetting::Offset));
}

void FrameFieldModifierIncremental::OffsetSet(std::int32_t offset) { fImpl->Set(FieldSetting::Offset, offset); }

std::int32_t FrameFieldModifierIncremental::LengthGet() const {
    return static_cast<std::int32_t>(fImpl->Get(FieldSetting::Length));
}

void FrameFieldModifierIncremental::LengthSet(std::int32_t length) { fImpl->Set(FieldSetting::Length, length); }

std::int64_t FrameFieldModifierIncremental::InitialValueGet() const { return fImpl->Get(FieldSetting::InitialValue); }

void FrameFieldModifierIncremental::InitialValueSet(std::int64_t initial) {
    fImpl->Set(FieldSetting::InitialValue, initial);
}

std::int64_t FrameFieldModifierIncremental::MinimumGet() const { return fImpl->Get(FieldSetting::Minimum); }

void FrameFieldModifierIncremental::MinimumSet(std::int64_t minimum) { fImpl->Set(FieldSetting::Minimum, minimum); }

std::int64_t FrameFieldModifierIncremental::MaximumGet() const { return fImpl->Get(FieldSetting::Maximum); }

void FrameFieldModifierIncremental::MaximumSet(std::int64_t maximum) { fImpl->Set(FieldSetting::Maximum, maximum); }

std::int64_t FrameFieldModifierIncremental::StepGet() const { return fImpl->Get(FieldSetting::Step); }

void FrameFieldModifierIncremental::StepSet(std::int64_t step) { fImpl->Set(FieldSetting::Step, step); }

}  // namespace API

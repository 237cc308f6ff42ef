/*
 * Implements the random field modifier on the shared field-modifier record, which is parameterised
 * by RandomFieldModifierKind and holds the four settings. The constructor builds the record from
 * the frame's client and remote identifier and reads every setting at once. Initialize publishes
 * one attribute per entry of kSettings. The typed getters and setters pass straight through the
 * record's Get and Set, keyed by FieldSetting.
 */
#include "api/stream/FrameFieldModifierRandom.h"

#include "api/detail/FieldModifierRecord.h"
#include "api/stream/Frame.h"

namespace API {

using Detail::FieldSetting;
using RandomKind = Detail::RandomFieldModifierKind;

// Impl adds only the kFinalized text to the record and inherits the record's constructors; the
// record template receives Impl itself as its first argument.
class FrameFieldModifierRandom::Impl : public Detail::FieldModifierRecord<Impl, RandomKind> {
public:
    static constexpr const char* kFinalized = "FrameFieldModifierRandom: the modifier has been removed.";
    using Detail::FieldModifierRecord<Impl, RandomKind>::FieldModifierRecord;
};

FrameFieldModifierRandom::FrameFieldModifierRandom(Frame& frame)
    : FrameFieldModifier(frame, RandomKind::kTypeName), fImpl(frame.getClient(), frame.getRemoteId()) {
    // Reading runs once the record exists, so each getter has a value from construction on.
    fImpl->ReadAll();
}

FrameFieldModifierRandom::~FrameFieldModifierRandom() = default;

bool FrameFieldModifierRandom::Initialize() {
    // Each lambda captures its own copy of `setting`, so every attribute reads its own value when
    // described, not the loop's last one.
    for (FieldSetting setting : RandomKind::kSettings)
        RegisterAttribute(Detail::FieldSettingOf(setting).attribute, [this, setting] { return fImpl->Get(setting); });
    return FrameFieldModifier::Initialize();
}

bool FrameFieldModifierRandom::Finalize() {
    fImpl.Release();
    return FrameFieldModifier::Finalize();
}

std::int32_t FrameFieldModifierRandom::OffsetGet() const {
    // Get also serves the 64-bit minimum and maximum, so offset (and length below) is narrowed to
    // the setters' 32-bit type here.
    return static_cast<std::int32_t>(fImpl->Get(FieldSetting::Offset));
}

void FrameFieldModifierRandom::OffsetSet(std::int32_t offset) { fImpl->Set(FieldSetting::Offset, offset); }

std::int32_t FrameFieldModifierRandom::LengthGet() const {
    return static_cast<std::int32_t>(fImpl->Get(FieldSetting::Length));
}

void FrameFieldModifierRandom::LengthSet(std::int32_t length) { fImpl->Set(FieldSetting::Length, length); }

std::int64_t FrameFieldModifierRandom::MinimumGet() const { return fImpl->Get(FieldSetting::Minimum); }

void FrameFieldModifierRandom::MinimumSet(std::int64_t minimum) { fImpl->Set(FieldSetting::Minimum, minimum); }

std::int64_t FrameFieldModifierRandom::MaximumGet() const { return fImpl->Get(FieldSetting::Maximum); }

void FrameFieldModifierRandom::MaximumSet(std::int64_t maximum) { fImpl->Set(FieldSetting::Maximum, maximum); }

}  // namespace API

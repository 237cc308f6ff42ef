/*
 * Keeps minimum and maximum in one WholeSetting sent whole as SetRandomSizeModifier. Each setter
 * checks a copy with one value replaced and stores it only once the check and send succeed.
 * Getters answer locally.
 */
#include "api/stream/FrameSizeModifierRandom.h"

#include "api/stream/Frame.h"

namespace API {

FrameSizeModifierRandom::FrameSizeModifierRandom(Frame& frame)
    : FrameSizeModifier(frame, "FrameSizeModifierRandom"), fSetting({DEFAULT_MIN_SIZE, DEFAULT_MAX_SIZE}) {
    // The defaults are checked and sent before the object is usable; a failure leaves no modifier.
    CheckAndCommit(fSetting, fSetting.values());
}

FrameSizeModifierRandom::~FrameSizeModifierRandom() = default;

bool FrameSizeModifierRandom::Initialize() {
    RegisterAttribute("Minimum", &FrameSizeModifierRandom::MinimumGet);
    RegisterAttribute("Maximum", &FrameSizeModifierRandom::MaximumGet);
    return FrameSizeModifier::Initialize();
}

bool FrameSizeModifierRandom::Finalize() { return FrameSizeModifier::Finalize(); }

// Stored values came from 32-bit setters: the narrowing is exact.
int32_t FrameSizeModifierRandom::MinimumGet() const { return static_cast<int32_t>(fSetting[kMinimum]); }

void FrameSizeModifierRandom::MinimumSet(int32_t minimum) { CheckAndCommit(fSetting, fSetting.With(kMinimum, minimum)); }

int32_t FrameSizeModifierRandom::MaximumGet() const { return static_cast<int32_t>(fSetting[kMaximum]); }

// For example, MaximumSet(9000) on a port with an MDL maximum of 1518 passes the minimum check
// with 60, fails on 9000, and sends nothing.
void FrameSizeModifierRandom::MaximumSet(int32_t maximum) { CheckAndCommit(fSetting, fSetting.With(kMaximum, maximum)); }

// Walks through the frame on each call rather than keeping its own pointer to the stream.
Stream* FrameSizeModifierRandom::StreamGet() { return FrameGet()->StreamGet(); }

}  // namespace API

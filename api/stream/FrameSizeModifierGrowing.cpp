/*
 * Keeps minimum, maximum, step and iteration in one WholeSetting that is sent whole as
 * SetGrowingSizeModifier. Each setter copies the stored values with one of them replaced (With)
 * and hands that candidate to CheckAndCommit. fSetting therefore changes only after both size
 * checks and the send succeed. Getters answer from the stored values without a request.
 */
#include "api/stream/FrameSizeModifierGrowing.h"

namespace API {

FrameSizeModifierGrowing::FrameSizeModifierGrowing(Frame& frame)
    : FrameSizeModifier(frame, "FrameSizeModifierGrowing"),
      fSetting({DEFAULT_MIN_SIZE, DEFAULT_MAX_SIZE, DEFAULT_STEP_SIZE, DEFAULT_ITERATION}) {
    // Committing the defaults here means an existing modifier has been accepted by the server; a
    // throw leaves no object.
    CheckAndCommit(fSetting, fSetting.values());
}

FrameSizeModifierGrowing::~FrameSizeModifierGrowing() = default;

bool FrameSizeModifierGrowing::Initialize() {
    // These getters read stored values, so describing the modifier sends nothing.
    RegisterAttribute("Minimum", &FrameSizeModifierGrowing::MinimumGet);
    RegisterAttribute("Maximum", &FrameSizeModifierGrowing::MaximumGet);
    RegisterAttribute("Step", &FrameSizeModifierGrowing::StepGet);
    RegisterAttribute("Iteration", &FrameSizeModifierGrowing::IterationGet);
    return FrameSizeModifier::Initialize();
}

bool FrameSizeModifierGrowing::Finalize() { return FrameSizeModifier::Finalize(); }

// Stored values came from 32-bit setters: the narrowing is exact.
int32_t FrameSizeModifierGrowing::MinimumGet() const { return static_cast<int32_t>(fSetting[kMinimum]); }

// For example, MinimumSet(40) builds the candidate (40, 1514, 1, 1), which fails the first check;
// fSetting stays (60, 1514, 1, 1) and nothing is sent.
void FrameSizeModifierGrowing::MinimumSet(int32_t minimum) { CheckAndCommit(fSetting, fSetting.With(kMinimum, minimum)); }

int32_t FrameSizeModifierGrowing::MaximumGet() const { return static_cast<int32_t>(fSetting[kMaximum]); }

void FrameSizeModifierGrowing::MaximumSet(int32_t maximum) { CheckAndCommit(fSetting, fSetting.With(kMaximum, maximum)); }

int32_t FrameSizeModifierGrowing::StepGet() const { return static_cast<int32_t>(fSetting[kStep]); }

// Step and iteration are sent unchecked, but the stored minimum and maximum are checked again. A
// port whose MDL has dropped below the stored maximum therefore makes StepSet throw.
void FrameSizeModifierGrowing::StepSet(int32_t step) { CheckAndCommit(fSetting, fSetting.With(kStep, step)); }

int32_t FrameSizeModifierGrowing::IterationGet() const { return static_cast<int32_t>(fSetting[kIteration]); }

void FrameSizeModifierGrowing::IterationSet(int32_t iteration) {
    CheckAndCommit(fSetting, fSetting.With(kIteration, iteration));
}

}  // namespace API

#include "api/stream/StreamGrowingSizeModifier.h"

#include "api/detail/Int32Narrowing.h"
#include "api/stream/Frame.h"
#include "api/stream/FrameSizeModifierGrowing.h"
#include "api/stream/Stream.h"

namespace API {

StreamGrowingSizeModifier::StreamGrowingSizeModifier(Stream& stream)
    : SizeModifier(stream, "StreamGrowingSizeModifier", ModifierType::GrowingSize),
      fValues{FrameSizeModifier::DEFAULT_MIN_SIZE, FrameSizeModifier::DEFAULT_MAX_SIZE,
              FrameSizeModifierGrowing::DEFAULT_STEP_SIZE, FrameSizeModifierGrowing::DEFAULT_ITERATION} {
    checkSize(fValues[kMinimum]);
    checkSize(fValues[kMaximum]);
    for (Frame* frame : stream.FrameGet()) ReCommitValues(*frame);
}

StreamGrowingSizeModifier::~StreamGrowingSizeModifier() = default;

bool StreamGrowingSizeModifier::Initialize() {
    RegisterAttribute("Minimum", &StreamGrowingSizeModifier::MinimumGet);
    RegisterAttribute("Maximum", &StreamGrowingSizeModifier::MaximumGet);
    RegisterAttribute("Step", &StreamGrowingSizeModifier::StepGet);
    RegisterAttribute("Iteration", &StreamGrowingSizeModifier::IterationGet);
    return SizeModifier::Initialize();
}

bool StreamGrowingSizeModifier::Finalize() { return SizeModifier::Finalize(); }

int64_t StreamGrowingSizeModifier::MinimumGet() const { return fValues[kMinimum]; }

void StreamGrowingSizeModifier::MinimumSet(int64_t minimum) { Change(kMinimum, minimum); }

int64_t StreamGrowingSizeModifier::MaximumGet() const { return fValues[kMaximum]; }

void StreamGrowingSizeModifier::MaximumSet(int64_t maximum) { Change(kMaximum, maximum); }

int64_t StreamGrowingSizeModifier::StepGet() const { return fValues[kStep]; }

void StreamGrowingSizeModifier::StepSet(int64_t step) { Change(kStep, step); }

int64_t StreamGrowingSizeModifier::IterationGet() const { return fValues[kIteration]; }

void StreamGrowingSizeModifier::IterationSet(int64_t iteration) { Change(kIteration, iteration); }

// The frames take 32-bit values: a step or iteration that does not fit is
// refused before anything is asked, stored or sent; the sizes fit once they
// passed the size check (the narrowing stays as the one place that says so).
void StreamGrowingSizeModifier::Change(std::size_t index, long long value) {
    Values candidate = fValues;
    candidate[index] = value;
    Detail::NarrowToInt32(candidate[kStep], "Step");
    Detail::NarrowToInt32(candidate[kIteration], "Iteration");
    checkSize(static_cast<std::uint64_t>(candidate[kMinimum]));
    checkSize(static_cast<std::uint64_t>(candidate[kMaximum]));
    Detail::NarrowToInt32(candidate[kMinimum], "Minimum");
    Detail::NarrowToInt32(candidate[kMaximum], "Maximum");
    fValues = candidate;
    for (Frame* frame : GetLoadweaverStream()->FrameGet()) ReCommitValues(*frame);
}

void StreamGrowingSizeModifier::ReCommitValues(Frame& frame) {
    FrameSizeModifierGrowing* modifier = frame.ModifierSizeGrowingGet();
    if (modifier == nullptr) modifier = frame.ModifierSizeGrowingSet();
    modifier->MinimumSet(static_cast<int32_t>(fValues[kMinimum]));
    modifier->MaximumSet(static_cast<int32_t>(fValues[kMaximum]));
    modifier->StepSet(static_cast<int32_t>(fValues[kStep]));
    modifier->IterationSet(static_cast<int32_t>(fValues[kIteration]));
}

}  // namespace API

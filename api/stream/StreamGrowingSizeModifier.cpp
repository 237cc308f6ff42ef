/*
 * Exposes the stream's growing-size settings as attribute getters and setters. Each getter reads
 * one entry of fSetting, keyed by GrowingStreamSizeKind. Each setter hands the new value to
 * fSetting.Change, which does the checking, storing and pushing to frames. ReCommitValues hands a
 * single frame to fSetting.Apply. Initialize registers the attributes before running the base
 * initialisation, and Finalize only forwards to the base.
 */
#include "api/stream/StreamGrowingSizeModifier.h"

namespace API {

StreamGrowingSizeModifier::StreamGrowingSizeModifier(Stream& stream)
    : SizeModifier(stream, "StreamGrowingSizeModifier", ModifierType::GrowingSize), fSetting(*this) {}

StreamGrowingSizeModifier::~StreamGrowingSizeModifier() = default;

bool StreamGrowingSizeModifier::Initialize() {
    // Only the getters are registered, so these attributes are read-only through the attribute
    // table; changes go through the Set methods.
    RegisterAttribute("Minimum", &StreamGrowingSizeModifier::MinimumGet);
    RegisterAttribute("Maximum", &StreamGrowingSizeModifier::MaximumGet);
    RegisterAttribute("Step", &StreamGrowingSizeModifier::StepGet);
    RegisterAttribute("Iteration", &StreamGrowingSizeModifier::IterationGet);
    return SizeModifier::Initialize();
}

bool StreamGrowingSizeModifier::Finalize() { return SizeModifier::Finalize(); }

int64_t StreamGrowingSizeModifier::MinimumGet() const { return fSetting[Kind::kMinimum]; }

void StreamGrowingSizeModifier::MinimumSet(int64_t minimum) { fSetting.Change(Kind::kMinimum, minimum); }

int64_t StreamGrowingSizeModifier::MaximumGet() const { return fSetting[Kind::kMaximum]; }

void StreamGrowingSizeModifier::MaximumSet(int64_t maximum) { fSetting.Change(Kind::kMaximum, maximum); }

int64_t StreamGrowingSizeModifier::StepGet() const { return fSetting[Kind::kStep]; }

void StreamGrowingSizeModifier::StepSet(int64_t step) { fSetting.Change(Kind::kStep, step); }

int64_t StreamGrowingSizeModifier::IterationGet() const { return fSetting[Kind::kIteration]; }

void StreamGrowingSizeModifier::IterationSet(int64_t iteration) { fSetting.Change(Kind::kIteration, iteration); }

void StreamGrowingSizeModifier::ReCommitValues(Frame& frame) { fSetting.Apply(frame); }

}  // namespace API

/*
 * Keeps the variance as a one-value setting sent whole to the stream: the constructor sends the
 * starting value, and VarianceSet commits a copy with that value replaced.
 */
#include "api/stream/NormalDistributionTimingModifier.h"

#include "api/stream/Stream.h"

namespace API {

namespace {
constexpr long long kInitialVariance = 10000000;
}  // namespace

NormalDistributionTimingModifier::NormalDistributionTimingModifier(Stream& stream)
    : AbstractModifier(stream, "NormalDistributionTimingModifier", ModifierType::NormalDistributionTiming),
      fSetting({kInitialVariance}) {
    // Sends 10,000,000 as the first variance, before Initialize registers anything.
    fSetting.Commit(stream, fSetting.values());
}

NormalDistributionTimingModifier::~NormalDistributionTimingModifier() = default;

bool NormalDistributionTimingModifier::Initialize() {
    RegisterAttribute("Variance", &NormalDistributionTimingModifier::VarianceGet);
    return AbstractModifier::Initialize();
}

bool NormalDistributionTimingModifier::Finalize() { return AbstractModifier::Finalize(); }

int64_t NormalDistributionTimingModifier::VarianceGet() const { return fSetting[0]; }

void NormalDistributionTimingModifier::VarianceSet(int64_t variance) {
    // Index 0 is the only slot of the one-value setting.
    fSetting.Commit(*GetLoadweaverStream(), fSetting.With(0, variance));
}

}  // namespace API

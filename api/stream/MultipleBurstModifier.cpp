/*
 * Keeps the inter-burst gap and the burst size as one two-value setting that always travels whole.
 * The constructor sends the starting pair, and each setter commits a copy of the pair with one
 * value replaced, so the other value is resent as stored.
 */
#include "api/stream/MultipleBurstModifier.h"

#include "api/core/Duration.h"
#include "api/stream/Stream.h"

namespace API {

namespace {
constexpr long long kInitialInterBurstGap = 1000000000;  // one second
constexpr long long kInitialBurstSize = 100;
}  // namespace

MultipleBurstModifier::MultipleBurstModifier(Stream& stream)
    : AbstractModifier(stream, "MultipleBurstModifier", ModifierType::MultiBurst),
      fSetting({kInitialInterBurstGap, kInitialBurstSize}) {
    // values() passes the stored pair unchanged, so the first command carries 1,000,000,000 ns and
    // 100 frames, before Initialize runs.
    fSetting.Commit(stream, fSetting.values());
}

MultipleBurstModifier::~MultipleBurstModifier() = default;

bool MultipleBurstModifier::Initialize() {
    RegisterAttribute("BurstSize", &MultipleBurstModifier::BurstSizeGet);
    // Wrapped in Duration so the description shows the gap in its duration form, while BurstSize
    // stays a plain count.
    RegisterAttribute("InterBurstGap", [this] { return Duration(InterBurstGapGet()); });
    return AbstractModifier::Initialize();
}

bool MultipleBurstModifier::Finalize() { return AbstractModifier::Finalize(); }

int64_t MultipleBurstModifier::InterBurstGapGet() const { return fSetting[kInterBurstGap]; }

void MultipleBurstModifier::InterBurstGapSet(int64_t interburstgap) {
    // Example: with 1,000,000,000 and 100 stored, InterBurstGapSet(500) sends (500, 100), and the
    // stored burst size rides along unchanged.
    fSetting.Commit(*GetLoadweaverStream(), fSetting.With(kInterBurstGap, interburstgap));
}

int64_t MultipleBurstModifier::BurstSizeGet() const { return fSetting[kBurstSize]; }

void MultipleBurstModifier::BurstSizeSet(int64_t burstsize) {
    fSetting.Commit(*GetLoadweaverStream(), fSetting.With(kBurstSize, burstsize));
}

}  // namespace API

/*
 * Exposes the stream's random-size minimum and maximum as attribute getters and setters over
 * fSetting, keyed by RandomStreamSizeKind. Each setter goes through fSetting.Change, and
 * ReCommitValues pushes the stored pair to one frame through fSetting.Apply.
 */
#include "api/stream/StreamRandomSizeModifier.h"

namespace API {

StreamRandomSizeModifier::StreamRandomSizeModifier(Stream& stream)
    : SizeModifier(stream, "StreamRandomSizeModifier", ModifierType::RandomSize), fSetting(*this) {}

StreamRandomSizeModifier::~StreamRandomSizeModifier() = default;

// Registers getters only, so both attributes are read-only through the attribute table.
bool StreamRandomSizeModifier::Initialize() {
    RegisterAttribute("Minimum", &StreamRandomSizeModifier::MinimumGet);
    RegisterAttribute("Maximum", &StreamRandomSizeModifier::MaximumGet);
    return SizeModifier::Initialize();
}

bool StreamRandomSizeModifier::Finalize() { return SizeModifier::Finalize(); }

int64_t StreamRandomSizeModifier::MinimumGet() const { return fSetting[Kind::kMinimum]; }

void StreamRandomSizeModifier::MinimumSet(int64_t minimum) { fSetting.Change(Kind::kMinimum, minimum); }

int64_t StreamRandomSizeModifier::MaximumGet() const { return fSetting[Kind::kMaximum]; }

void StreamRandomSizeModifier::MaximumSet(int64_t maximum) { fSetting.Change(Kind::kMaximum, maximum); }

void StreamRandomSizeModifier::ReCommitValues(Frame& frame) { fSetting.Apply(frame); }

}  // namespace API

#include "api/stream/StreamRandomSizeModifier.h"

#include "api/detail/Int32Narrowing.h"
#include "api/stream/Frame.h"
#include "api/stream/FrameSizeModifierRandom.h"
#include "api/stream/Stream.h"

namespace API {

StreamRandomSizeModifier::StreamRandomSizeModifier(Stream& stream)
    : SizeModifier(stream, "StreamRandomSizeModifier", ModifierType::RandomSize),
      fValues{FrameSizeModifier::DEFAULT_MIN_SIZE, FrameSizeModifier::DEFAULT_MAX_SIZE} {
    checkSize(fValues[kMinimum]);
    checkSize(fValues[kMaximum]);
    for (Frame* frame : stream.FrameGet()) ReCommitValues(*frame);
}

StreamRandomSizeModifier::~StreamRandomSizeModifier() = default;

bool StreamRandomSizeModifier::Initialize() {
    RegisterAttribute("Minimum", &StreamRandomSizeModifier::MinimumGet);
    RegisterAttribute("Maximum", &StreamRandomSizeModifier::MaximumGet);
    return SizeModifier::Initialize();
}

bool StreamRandomSizeModifier::Finalize() { return SizeModifier::Finalize(); }

int64_t StreamRandomSizeModifier::MinimumGet() const { return fValues[kMinimum]; }

void StreamRandomSizeModifier::MinimumSet(int64_t minimum) { Change(kMinimum, minimum); }

int64_t StreamRandomSizeModifier::MaximumGet() const { return fValues[kMaximum]; }

void StreamRandomSizeModifier::MaximumSet(int64_t maximum) { Change(kMaximum, maximum); }

// The sizes fit the frames' 32 bits once they passed the size check (the
// narrowing stays as the one place that says so).
void StreamRandomSizeModifier::Change(std::size_t index, long long value) {
    Values candidate = fValues;
    candidate[index] = value;
    checkSize(static_cast<std::uint64_t>(candidate[kMinimum]));
    checkSize(static_cast<std::uint64_t>(candidate[kMaximum]));
    Detail::NarrowToInt32(candidate[kMinimum], "Minimum");
    Detail::NarrowToInt32(candidate[kMaximum], "Maximum");
    fValues = candidate;
    for (Frame* frame : GetLoadweaverStream()->FrameGet()) ReCommitValues(*frame);
}

void StreamRandomSizeModifier::ReCommitValues(Frame& frame) {
    FrameSizeModifierRandom* modifier = frame.ModifierSizeRandomGet();
    if (modifier == nullptr) modifier = frame.ModifierSizeRandomSet();
    modifier->MinimumSet(static_cast<int32_t>(fValues[kMinimum]));
    modifier->MaximumSet(static_cast<int32_t>(fValues[kMaximum]));
}

}  // namespace API

#pragma once
// What the two stream-level size modifiers (growing, random) share: their
// values, the checks a candidate passes before it is stored, and the
// hand-over of the stored values to the frames' own size modifiers, made
// once for both kinds from a small description of each.
//
// A kind names the frame size modifier it gives the frames (how a frame
// hands out its modifier of that kind, and how it makes one in place of
// whatever it had) and, per value in the order of its index enumeration,
// the value's name in a narrowing error, its default and the frame-level
// setter that takes it. Minimum and maximum come first.
//
// A candidate is checked in this order: every value past the two sizes
// must fit the frames' signed 32 bits (PrivateExceptions::OutOfRange before
// anything is asked, stored or sent); then the minimum and the maximum pass
// the owner's size check (one "Port.GetMaximumMDL" each) and the same
// narrowing, which they pass once the size check did (it stays as the one
// place that says so). Then the values are stored and applied to each
// frame in the stream's order: a failure part-way leaves the new values
// stored and the frames before it updated.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <array>
#include <cstddef>
#include <cstdint>

#include "api/detail/Int32Narrowing.h"
#include "api/stream/Frame.h"
#include "api/stream/FrameSizeModifier.h"
#include "api/stream/FrameSizeModifierGrowing.h"
#include "api/stream/FrameSizeModifierRandom.h"
#include "api/stream/SizeModifier.h"
#include "api/stream/Stream.h"

namespace API {
namespace Detail {

// One value of a kind: its name, its default, and the setter of the
// frame-level modifier that takes it.
template <class FrameModifier>
struct StreamSizeValue {
    const char* name;
    long long initial;
    void (FrameModifier::*set)(std::int32_t);
};

// The two kinds.
struct GrowingStreamSizeKind {
    using FrameModifier = FrameSizeModifierGrowing;
    enum : std::size_t { kMinimum, kMaximum, kStep, kIteration };
    static constexpr std::array<StreamSizeValue<FrameModifier>, 4> kValues = {{
        {"Minimum", FrameSizeModifier::DEFAULT_MIN_SIZE, &FrameModifier::MinimumSet},
        {"Maximum", FrameSizeModifier::DEFAULT_MAX_SIZE, &FrameModifier::MaximumSet},
        {"Step", FrameSizeModifierGrowing::DEFAULT_STEP_SIZE, &FrameModifier::StepSet},
        {"Iteration", FrameSizeModifierGrowing::DEFAULT_ITERATION, &FrameModifier::IterationSet},
    }};
    static FrameModifier* Get(Frame& frame) { return frame.ModifierSizeGrowingGet(); }
    static FrameModifier* Make(Frame& frame) { return frame.ModifierSizeGrowingSet(); }
};

struct RandomStreamSizeKind {
    using FrameModifier = FrameSizeModifierRandom;
    enum : std::size_t { kMinimum, kMaximum };
    static constexpr std::array<StreamSizeValue<FrameModifier>, 2> kValues = {{
        {"Minimum", FrameSizeModifier::DEFAULT_MIN_SIZE, &FrameModifier::MinimumSet},
        {"Maximum", FrameSizeModifier::DEFAULT_MAX_SIZE, &FrameModifier::MaximumSet},
    }};
    static FrameModifier* Get(Frame& frame) { return frame.ModifierSizeRandomGet(); }
    static FrameModifier* Make(Frame& frame) { return frame.ModifierSizeRandomSet(); }
};

// The values of the stream-level size modifier `owner`, of kind `Kind`.
template <class Kind>
class StreamSizeSetting {
public:
    static constexpr std::size_t kCount = Kind::kValues.size();
    using Values = std::array<long long, kCount>;

    // Checks the default sizes, then applies the defaults to every frame
    // the owner's stream has.
    explicit StreamSizeSetting(SizeModifier& owner) : fOwner(owner), fValues(Defaults()) {
        owner.checkSize(fValues[Kind::kMinimum]);
        owner.checkSize(fValues[Kind::kMaximum]);
        ApplyToStream();
    }

    long long operator[](std::size_t index) const { return fValues[index]; }

    // Checks the stored values with the one at `index` replaced by `value`,
    // stores them and applies them to every frame the stream has.
    void Change(std::size_t index, long long value) {
        Values candidate = fValues;
        candidate[index] = value;
        for (std::size_t other = Kind::kMaximum + 1; other < kCount; ++other)
            NarrowToInt32(candidate[other], Kind::kValues[other].name);
        fOwner.checkSize(static_cast<std::uint64_t>(candidate[Kind::kMinimum]));
        fOwner.checkSize(static_cast<std::uint64_t>(candidate[Kind::kMaximum]));
        NarrowToInt32(candidate[Kind::kMinimum], Kind::kValues[Kind::kMinimum].name);
        NarrowToInt32(candidate[Kind::kMaximum], Kind::kValues[Kind::kMaximum].name);
        fValues = candidate;
        ApplyToStream();
    }

    // Gives `frame` a frame modifier of the kind unless it has one, then
    // runs its setters with the stored values, in the kind's order. The
    // values fit: they passed the narrowing.
    void Apply(Frame& frame) const {
        typename Kind::FrameModifier* modifier = Kind::Get(frame);
        if (modifier == nullptr) modifier = Kind::Make(frame);
        for (std::size_t index = 0; index < kCount; ++index)
            (modifier->*Kind::kValues[index].set)(static_cast<std::int32_t>(fValues[index]));
    }

private:
    static Values Defaults() {
        Values values{};
        for (std::size_t index = 0; index < kCount; ++index) values[index] = Kind::kValues[index].initial;
        return values;
    }

    void ApplyToStream() {
        for (Frame* frame : fOwner.GetLoadweaverStream()->FrameGet()) Apply(*frame);
    }

    SizeModifier& fOwner;
    Values fValues;
};

}  // namespace Detail
}  // namespace API

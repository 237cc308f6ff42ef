#pragma once
// The stream-level growing size modifier: gives every frame of the stream a
// growing frame size modifier (FrameSizeModifierGrowing) with the stream's
// minimum, maximum, step and iteration. Deprecated in favour of the frames'
// own size modifiers.
//
// Made only by Stream::GrowingSizeModifierAdd, in the stream's one size
// modifier slot. Construction and every setter check the candidate minimum
// and maximum (two "Port.GetMaximumMDL"), store the values, then apply them
// to each frame in the stream's order: a frame without a growing modifier
// gets one (replacing a random one), then the four frame-level setters run,
// each checking and sending the frame's whole setting. A failure part-way
// leaves the new values stored and the frames before it updated. A step or
// iteration outside the signed 32-bit range the frames take is refused
// (PrivateExceptions::OutOfRange) before anything is stored or sent.
// Releasing the modifier leaves the frames' modifiers as they are.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/detail/Proxy.h"
#include "api/detail/StreamSizeSetting.h"
#include "api/stream/SizeModifier.h"

namespace API {

class Frame;

class StreamGrowingSizeModifier : public SizeModifier, public proxy::Proxiable<StreamGrowingSizeModifier> {
public:
    explicit StreamGrowingSizeModifier(Stream& stream);
    ~StreamGrowingSizeModifier() override;

    // Registers "Minimum", "Maximum", "Step" and "Iteration".
    bool Initialize() override;
    bool Finalize() override;

    int64_t MinimumGet() const;
    void MinimumSet(int64_t minimum);
    int64_t MaximumGet() const;
    void MaximumSet(int64_t maximum);
    int64_t StepGet() const;
    void StepSet(int64_t step);
    int64_t IterationGet() const;
    void IterationSet(int64_t iteration);

    // Applies the stored values to `frame` (of this stream or not), without
    // a stream-level check.
    void ReCommitValues(Frame& frame);

private:
    using Kind = Detail::GrowingStreamSizeKind;
    Detail::StreamSizeSetting<Kind> fSetting;
};

}  // namespace API

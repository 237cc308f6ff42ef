#pragma once
// The stream-level random size modifier: gives every frame of the stream a
// random frame size modifier (FrameSizeModifierRandom) with the stream's
// minimum and maximum. Deprecated in favour of the frames' own size
// modifiers.
//
// Made only by Stream::RandomSizeModifierAdd, in the stream's one size
// modifier slot. Construction and both setters check the candidate minimum
// and maximum (two "Port.GetMaximumMDL"), store the values, then apply them
// to each frame in the stream's order: a frame without a random modifier
// gets one (replacing a growing one), then both frame-level setters run. A
// failure part-way leaves the new values stored and the frames before it
// updated. Releasing the modifier leaves the frames' modifiers as they are.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/detail/Proxy.h"
#include "api/detail/StreamSizeSetting.h"
#include "api/stream/SizeModifier.h"

namespace API {

class Frame;

class StreamRandomSizeModifier : public SizeModifier, public proxy::Proxiable<StreamRandomSizeModifier> {
public:
    explicit StreamRandomSizeModifier(Stream& stream);
    ~StreamRandomSizeModifier() override;

    // Registers "Minimum" and "Maximum".
    bool Initialize() override;
    bool Finalize() override;

    int64_t MinimumGet() const;
    void MinimumSet(int64_t minimum);
    int64_t MaximumGet() const;
    void MaximumSet(int64_t maximum);

    // Applies the stored values to `frame` (of this stream or not), without
    // a stream-level check.
    void ReCommitValues(Frame& frame);

private:
    using Kind = Detail::RandomStreamSizeKind;
    Detail::StreamSizeSetting<Kind> fSetting;
};

}  // namespace API

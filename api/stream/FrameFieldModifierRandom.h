#pragma once
// A field modifier that writes a random value between the minimum and the
// maximum.
//
// Mirrors the server modifier "FrameModifier.AddRandomFieldModifier" made
// under the frame; made only by Frame::ModifierFieldRandomAdd. Every getter
// answers from the values the server reported or accepted: all four are
// read back at creation; offset and length are stored as sent once
// accepted; a new minimum or maximum is followed by a read back of both.
// Nothing is checked here. Finalize (or the destructor, when Finalize never
// ran) sends "FrameModifier.DestroyFieldModifier" unawaited.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/stream/FrameFieldModifier.h"

namespace API {

class FrameFieldModifierRandom : public FrameFieldModifier, public proxy::Proxiable<FrameFieldModifierRandom> {
public:
    // UnsupportedFeature "Frame Field Modifiers" from a server that does not
    // offer the create command (nothing sent); otherwise the create command
    // and four reads. A failed read destroys the new server modifier
    // (unawaited) before its error propagates.
    explicit FrameFieldModifierRandom(Frame& frame);
    ~FrameFieldModifierRandom() override;

    // Registers "Offset", "Length", "Minimum value" and "Maximum value".
    bool Initialize() override;
    bool Finalize() override;

    std::int32_t OffsetGet() const override;
    void OffsetSet(std::int32_t offset) override;
    std::int32_t LengthGet() const override;
    void LengthSet(std::int32_t length) override;
    std::int64_t MinimumGet() const;
    void MinimumSet(std::int64_t minimum);
    std::int64_t MaximumGet() const;
    void MaximumSet(std::int64_t maximum);

    class Impl;

private:
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

#pragma once
// A field modifier that writes a counter: it starts at the initial value and
// moves by the step (which may be negative) between the minimum and the
// maximum.
//
// Mirrors the server modifier "FrameModifier.AddIncrementalFieldModifier"
// made under the frame; made only by Frame::ModifierFieldIncrementalAdd.
// Every getter answers from the values the server reported or accepted: all
// six are read back at creation; offset, length and step are stored as sent
// once accepted; a new initial value, minimum or maximum is followed by a
// read back of those three, so the server's own adjustments show. Nothing is
// checked here: the server refuses what it does not take. Finalize (or the
// destructor, when Finalize never ran) sends
// "FrameModifier.DestroyFieldModifier" unawaited.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/stream/FrameFieldModifier.h"

namespace API {

class FrameFieldModifierIncremental : public FrameFieldModifier,
                                      public proxy::Proxiable<FrameFieldModifierIncremental> {
public:
    // UnsupportedFeature "Frame Field Modifiers" from a server that does not
    // offer the create command (nothing sent); otherwise the create command
    // and six reads. A failed read destroys the new server modifier
    // (unawaited) before its error propagates.
    explicit FrameFieldModifierIncremental(Frame& frame);
    ~FrameFieldModifierIncremental() override;

    // Registers "Offset", "Length", "Initial value", "Minimum value",
    // "Maximum value" and "Step".
    bool Initialize() override;
    bool Finalize() override;

    std::int32_t OffsetGet() const override;
    void OffsetSet(std::int32_t offset) override;
    std::int32_t LengthGet() const override;
    void LengthSet(std::int32_t length) override;
    std::int64_t InitialValueGet() const;
    void InitialValueSet(std::int64_t initial);
    std::int64_t MinimumGet() const;
    void MinimumSet(std::int64_t minimum);
    std::int64_t MaximumGet() const;
    void MaximumSet(std::int64_t maximum);
    std::int64_t StepGet() const;
    void StepSet(std::int64_t step);

    class Impl;

private:
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

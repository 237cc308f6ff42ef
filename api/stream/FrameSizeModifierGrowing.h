#pragma once
// A frame size modifier whose size starts at the minimum and grows by the
// step up to the maximum, each size sent `iteration` times before it grows.
//
// Made only by Frame::ModifierSizeGrowingSet, which replaces the frame's
// size modifier of either kind. The constructor checks the default sizes
// and sends "Frame.SetGrowingSizeModifier" (60, 1514, 1, 1); every setter
// checks the candidate minimum and maximum (two "Port.GetMaximumMDL"), sends
// all four values and stores them once accepted. Finalize sends nothing.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/detail/Proxy.h"
#include "api/detail/WholeSetting.h"
#include "api/stream/FrameSizeModifier.h"
#include "communication/FrameTypes.h"

namespace API {

class FrameSizeModifierGrowing : public FrameSizeModifier, public proxy::Proxiable<FrameSizeModifierGrowing> {
public:
    static constexpr std::int32_t DEFAULT_STEP_SIZE = 1;
    static constexpr std::int32_t DEFAULT_ITERATION = 1;

    // FrameTooSmall or FrameSizeExceedsMDL (a port whose maximum MDL is
    // below 1514), or the server's refusal: no modifier.
    explicit FrameSizeModifierGrowing(Frame& frame);
    ~FrameSizeModifierGrowing() override;

    // Registers "Minimum", "Maximum", "Step" and "Iteration".
    bool Initialize() override;
    bool Finalize() override;

    int32_t MinimumGet() const;
    void MinimumSet(int32_t minimum);
    int32_t MaximumGet() const;
    void MaximumSet(int32_t maximum);
    int32_t StepGet() const;
    void StepSet(int32_t step);
    int32_t IterationGet() const;
    void IterationSet(int32_t iteration);

private:
    enum : std::size_t { kMinimum, kMaximum, kStep, kIteration };
    Detail::WholeSetting<Quandrel::Communication::Frame::SetGrowingSizeModifier, 4> fSetting;
};

}  // namespace API

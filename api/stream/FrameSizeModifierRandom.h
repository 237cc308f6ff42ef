#pragma once
// A frame size modifier whose sizes are random between the minimum and the
// maximum.
//
// Made only by Frame::ModifierSizeRandomSet, which replaces the frame's size
// modifier of either kind. The constructor checks the default sizes and
// sends "Frame.SetRandomSizeModifier" (60, 1514); both setters check the
// candidate minimum and maximum (two "Port.GetMaximumMDL"), send both values
// and store them once accepted. Finalize sends nothing.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/detail/Proxy.h"
#include "api/detail/WholeSetting.h"
#include "api/stream/FrameSizeModifier.h"
#include "communication/FrameTypes.h"

namespace API {

class Stream;

class FrameSizeModifierRandom : public FrameSizeModifier, public proxy::Proxiable<FrameSizeModifierRandom> {
public:
    // FrameTooSmall or FrameSizeExceedsMDL (a port whose maximum MDL is
    // below 1514), or the server's refusal: no modifier.
    explicit FrameSizeModifierRandom(Frame& frame);
    ~FrameSizeModifierRandom() override;

    // Registers "Minimum" and "Maximum".
    bool Initialize() override;
    bool Finalize() override;

    int32_t MinimumGet() const;
    void MinimumSet(int32_t minimum);
    int32_t MaximumGet() const;
    void MaximumSet(int32_t maximum);

    // The stream of the modifier's frame.
    Stream* StreamGet();

private:
    enum : std::size_t { kMinimum, kMaximum };
    Detail::WholeSetting<Quandrel::Communication::Frame::SetRandomSizeModifier, 2> fSetting;
};

}  // namespace API

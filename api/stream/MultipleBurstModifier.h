#pragma once
// The timing modifier that makes the stream send bursts of `burst size`
// frames, `inter-burst gap` nanoseconds from the end of one burst to the
// start of the next.
//
// A setting of the stream's server object ("Stream.SetMultipleBurstModifier"
// with both values), made only by Stream::MultipleBurstModifierAdd in the
// stream's one timing-modifier slot. The constructor sends the initial
// values (1,000,000,000 ns, 100 frames); each setter sends the new value
// beside the stored other one and stores it once accepted. Nothing is
// checked here. Releasing the modifier sends nothing: the server keeps the
// timing it last received.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/detail/Proxy.h"
#include "api/detail/WholeSetting.h"
#include "api/stream/AbstractModifier.h"
#include "communication/StreamTypes.h"

namespace API {

class MultipleBurstModifier : public AbstractModifier, public proxy::Proxiable<MultipleBurstModifier> {
public:
    explicit MultipleBurstModifier(Stream& stream);
    ~MultipleBurstModifier() override;

    // Registers "BurstSize" and "InterBurstGap" (a duration).
    bool Initialize() override;
    bool Finalize() override;

    int64_t InterBurstGapGet() const;
    void InterBurstGapSet(int64_t interburstgap);
    int64_t BurstSizeGet() const;
    void BurstSizeSet(int64_t burstsize);

private:
    enum : std::size_t { kInterBurstGap, kBurstSize };
    Detail::WholeSetting<Quandrel::Communication::Stream::SetMultipleBurstModifier, 2> fSetting;
};

}  // namespace API

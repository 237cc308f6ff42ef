#pragma once
// The timing modifier that makes the gaps between the stream's frames
// follow a normal distribution of the given variance.
//
// A setting of the stream's server object
// ("Stream.SetNormalDistributionModifier"), made only by
// Stream::NormalDistributionTimingModifierAdd in the stream's one
// timing-modifier slot. The constructor sends the initial variance
// (10,000,000); the setter sends the new one and stores it once accepted.
// Nothing is checked here. Releasing the modifier sends nothing.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/detail/Proxy.h"
#include "api/detail/WholeSetting.h"
#include "api/stream/AbstractModifier.h"
#include "communication/StreamTypes.h"

namespace API {

class NormalDistributionTimingModifier : public AbstractModifier,
                                         public proxy::Proxiable<NormalDistributionTimingModifier> {
public:
    explicit NormalDistributionTimingModifier(Stream& stream);
    ~NormalDistributionTimingModifier() override;

    // Registers "Variance".
    bool Initialize() override;
    bool Finalize() override;

    int64_t VarianceGet() const;
    void VarianceSet(int64_t variance);

private:
    Detail::WholeSetting<Quandrel::Communication::Stream::SetNormalDistributionModifier, 1> fSetting;
};

}  // namespace API

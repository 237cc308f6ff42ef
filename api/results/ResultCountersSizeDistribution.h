#pragma once
// Counters with a frame-size distribution: the packets of one frame size
// beside the packets of all sizes, and those below and above the
// distribution's range.
#include <cstdint>

#include "api/results/ResultCounters.h"

namespace API {

class ResultCountersSizeDistribution : public ResultCounters {
public:
    // Keeps the all-sizes PacketCountGet() callable beside the overload.
    using ResultCounters::PacketCountGet;
    virtual int64_t PacketCountGet(int32_t frameSize) const = 0;
    virtual int64_t PacketCountBelowMinimumGet() const = 0;
    virtual int64_t PacketCountAboveMaximumGet() const = 0;
};

}  // namespace API

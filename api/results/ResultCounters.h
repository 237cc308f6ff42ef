#pragma once
// The packet, byte and frame-size counters of a result. The frame sizes are
// the low 32 bits of the server's 64-bit counters, read as signed.
#include <cstdint>

#include "api/results/Result.h"

namespace API {

class ResultCounters : public Result {
public:
    virtual int64_t PacketCountGet() const = 0;
    virtual int64_t ByteCountGet() const = 0;
    virtual int32_t FramesizeMaximumGet() const = 0;
    virtual int32_t FramesizeMinimumGet() const = 0;
};

}  // namespace API

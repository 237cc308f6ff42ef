#pragma once
// Received counters split into valid (not corrupted) and invalid packets.
#include <cstdint>

#include "api/results/ResultCounters.h"

namespace API {

class ResultValidated : public ResultCounters {
public:
    virtual int64_t PacketCountValidGet() const = 0;
    virtual int64_t PacketCountInvalidGet() const = 0;
};

}  // namespace API

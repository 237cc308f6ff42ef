#pragma once
// Validated counters with the packets that arrived out of sequence.
#include <cstdint>

#include "api/results/ResultValidated.h"

namespace API {

class ResultOutOfSequence : public ResultValidated {
public:
    virtual int64_t PacketCountOutOfSequenceGet() const = 0;
};

}  // namespace API

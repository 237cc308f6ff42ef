#pragma once
// Latency figures of validated counters, in nanoseconds; the jitter is the
// standard deviation of the measured latency.
#include <cstdint>

#include "api/results/ResultValidated.h"

namespace API {

class ResultLatency : public ResultValidated {
public:
    virtual int64_t LatencyMinimumGet() const = 0;
    virtual int64_t LatencyMaximumGet() const = 0;
    virtual int64_t LatencyAverageGet() const = 0;
    virtual int64_t JitterGet() const = 0;
};

}  // namespace API

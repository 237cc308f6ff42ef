#pragma once
// Latency with its distribution over buckets of equal width: the configured
// range [minimum, maximum) in nanoseconds, the packets below and above it,
// and the packets per bucket in bucket order.
#include <cstdint>
#include <vector>

#include "api/results/ResultLatency.h"

namespace API {

class ResultLatencyDistribution : public ResultLatency {
public:
    virtual int64_t RangeMinimumGet() const = 0;
    virtual int64_t RangeMaximumGet() const = 0;
    virtual int64_t BucketWidthGet() const = 0;
    virtual int32_t BucketCountGet() const = 0;
    virtual int64_t PacketCountBelowMinimumGet() const = 0;
    virtual int64_t PacketCountAboveMaximumGet() const = 0;
    virtual std::vector<int64_t> PacketCountBucketsGet() const = 0;
};

}  // namespace API

#pragma once
// A size transferred in a duration. Plain data, no validation: a zero or
// negative duration gives the text "(unknown)", and the rate getters answer
// the size itself (times eight for bits) over a zero duration.
#include <iosfwd>
#include <string>

#include "api/core/DataSize.h"
#include "api/core/Duration.h"

namespace API {

class DataRate {
public:
    DataRate(const DataSize& size, const Duration& duration);

    double ByteRateGet() const;
    double BitRateGet() const;
    // Decimal multiples of bits per second.
    double KbpsGet() const;
    double MbpsGet() const;
    double GbpsGet() const;
    // Older names of BitRateGet and ByteRateGet.
    double bitrate() const;
    double byterate() const;

    // Bytes per second in binary multiples: "1.00 MiB/s".
    std::string toString() const;

private:
    DataSize fSize;
    Duration fDuration;
};

std::ostream& operator<<(std::ostream& os, const DataRate& rate);

}  // namespace API

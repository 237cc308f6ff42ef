#pragma once
// A duration in nanoseconds, as results and settings hand it to scripts.
// Plain data: copied freely, owned by whoever made it (Python included).
// Negative durations are representable and print in nanoseconds.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace API {

class Duration {
public:
    explicit Duration(int64_t nanoseconds);

    int64_t NanosecondsGet() const;
    double MicrosecondsGet() const;
    double MillisecondsGet() const;
    double SecondsGet() const;

    // "1.50ms": the largest of s, ms, us that the value reaches, with two
    // decimals and no blank before the unit; otherwise "<n>.00ns".
    std::string toString() const;

private:
    int64_t fNanoseconds;
};

bool operator<(const Duration& a, const Duration& b);
bool operator==(const Duration& a, const Duration& b);
std::ostream& operator<<(std::ostream& os, const Duration& duration);

}  // namespace API

/*
 * Holds a signed nanosecond count, converts it to larger units by decimal division and prints it
 * in the largest unit it reaches. Ordering and equality compare the nanosecond count only.
 */
#include "api/core/Duration.h"

#include <ostream>

#include "api/detail/Fixed.h"

namespace API {

Duration::Duration(int64_t nanoseconds) : fNanoseconds(nanoseconds) {}

int64_t Duration::NanosecondsGet() const { return fNanoseconds; }
double Duration::MicrosecondsGet() const { return static_cast<double>(fNanoseconds) / 1000.0; }
double Duration::MillisecondsGet() const { return static_cast<double>(fNanoseconds) / 1000000.0; }
double Duration::SecondsGet() const { return static_cast<double>(fNanoseconds) / 1000000000.0; }

std::string Duration::toString() const {
    // 1500000 ns miss the seconds test and print "1.50ms"; a negative value falls through to the
    // nanosecond branch.
    if (fNanoseconds >= 1000000000) return Detail::Fixed2(SecondsGet()) + "s";
    if (fNanoseconds >= 1000000) return Detail::Fixed2(MillisecondsGet()) + "ms";
    if (fNanoseconds >= 1000) return Detail::Fixed2(MicrosecondsGet()) + "us";
    // Nanoseconds get two decimals as well, so 999 reads "999.00ns".
    return Detail::Fixed2(static_cast<double>(fNanoseconds)) + "ns";
}

bool operator<(const Duration& a, const Duration& b) { return a.NanosecondsGet() < b.NanosecondsGet(); }
bool operator==(const Duration& a, const Duration& b) { return a.NanosecondsGet() == b.NanosecondsGet(); }
std::ostream& operator<<(std::ostream& os, const Duration& duration) { return os << duration.toString(); }

}  // namespace API

/*
 * Converts a nanosecond time-out to whole seconds, clamped to the int range.
 */
#include "api/detail/ConnectTimeout.h"

#include <climits>

namespace API {
namespace Detail {

int ConnectTimeoutSeconds(int64_t timeoutNanoseconds) {
    // Truncates toward zero: 1999999999 gives 1, and -500000000 gives 0.
    const int64_t seconds = timeoutNanoseconds / 1000000000;
    if (seconds > INT_MAX) return INT_MAX;
    if (seconds < INT_MIN) return INT_MIN;
    return static_cast<int>(seconds);
}

}  // namespace Detail
}  // namespace API

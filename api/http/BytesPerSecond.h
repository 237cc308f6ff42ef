#pragma once
// The byte rate of an HTTP exchange: bytes × 10^9 / duration in ns, rounded
// half up (computed in extended precision, then truncated toward zero), 0
// for a duration of 0, and saturated at the ends of the signed 64-bit range
// where the quotient leaves it.
//
// Pure; any thread.
#include <cstdint>

namespace API {
namespace Detail {

int64_t BytesPerSecond(int64_t bytes, int64_t durationNs) noexcept;

}  // namespace Detail
}  // namespace API

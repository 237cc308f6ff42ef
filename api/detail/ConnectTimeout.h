#pragma once
// The connect time-out a server connection hands its messaging client.
#include <cstdint>

namespace API {
namespace Detail {

// Whole seconds of a time-out in nanoseconds, truncated toward zero (under
// one second gives 0, which the client reads as its own 10 seconds). Values
// beyond an int are clamped, not wrapped, so a huge time-out stays huge and a
// hugely negative one still means the client's default.
int ConnectTimeoutSeconds(int64_t timeoutNanoseconds);

}  // namespace Detail
}  // namespace API

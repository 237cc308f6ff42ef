/*
 * Computes the sleep of each poll step and the growing delay between polls.
 */
#include "api/detail/WaitSteps.h"

namespace API {
namespace Detail {

namespace {
constexpr long long kNsPerMs = 1000000LL;
constexpr long long kOneSecondNs = 1000000000LL;
}  // namespace

// Example: 100 gives 110; 909 gives 999 (9999/10); 910 gives 1000, since 10010 reaches 10000.
long long GrowWaitDelay(long long delayMs) noexcept { return delayMs * 11 >= 10000 ? 1000 : delayMs * 11 / 10; }

WaitStep NextWaitStep(WaitRule rule, long long delayMs, long long remainingNs) noexcept {
    const long long stepNs = delayMs * kNsPerMs;
    const bool stepping = rule == WaitRule::WholeStep ? stepNs < remainingNs : remainingNs > kOneSecondNs;
    if (stepping) return WaitStep{stepNs, remainingNs - stepNs, GrowWaitDelay(delayMs)};
    // The last step sleeps all that remains, leaving 0, so the next unsettled poll gives up.
    if (remainingNs > 0) return WaitStep{remainingNs, 0, delayMs};
    return WaitStep{0, remainingNs, delayMs};
}

}  // namespace Detail
}  // namespace API

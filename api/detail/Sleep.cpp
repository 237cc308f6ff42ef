/*
 * Sends every library sleep through a replaceable function pointer held in an atomic, falling back
 * to nanosleep when none is installed.
 */
#include "api/detail/Sleep.h"

#include <atomic>
#include <cerrno>
#include <ctime>

namespace API {
namespace Detail {

namespace {
// Null means NanoSleep.
std::atomic<Sleeper> gSleeper{nullptr};
}  // namespace

void NanoSleep(long long nanoseconds) {
    if (nanoseconds <= 0) return;
    // Example: 1500000000 ns gives {1 s, 500000000 ns}, keeping the nanosecond part below one
    // second.
    timespec wanted{static_cast<std::time_t>(nanoseconds / 1000000000LL), static_cast<long>(nanoseconds % 1000000000LL)};
    // On EINTR nanosleep writes the unslept rest here, and the loop sleeps that; any other error
    // ends the sleep early.
    timespec left{};
    while (nanosleep(&wanted, &left) != 0 && errno == EINTR) wanted = left;
}

void SleepFor(long long nanoseconds) {
    if (nanoseconds <= 0) return;
    // Loaded once, so the pointer tested is the one called.
    const Sleeper sleeper = gSleeper.load();
    if (sleeper != nullptr)
        sleeper(nanoseconds);
    else
        NanoSleep(nanoseconds);
}

// Returns the previous sleeper so a test can put it back.
Sleeper SetSleeper(Sleeper sleeper) noexcept { return gSleeper.exchange(sleeper); }

}  // namespace Detail
}  // namespace API

#pragma once
// The sleep of the library's waits (an HTTP client waiting for its request,
// a poll loop): the calling thread sleeps the whole duration, resumed after
// a signal with the time that was left.
//
// The sleep is a seam: tests put a recorder in its place (SetSleeper), so
// that a wait's steps can be checked without waiting on real time.
//
// Threads: any; the seam is set by tests before the waits they watch.
namespace API {
namespace Detail {

using Sleeper = void (*)(long long nanoseconds);

// Sleeps through the current sleeper; nothing for 0 or less.
void SleepFor(long long nanoseconds);

// nanosleep, resumed on EINTR until the whole duration has passed.
void NanoSleep(long long nanoseconds);

// Installs `sleeper` (null: NanoSleep again) and returns the one before.
Sleeper SetSleeper(Sleeper sleeper) noexcept;

}  // namespace Detail
}  // namespace API

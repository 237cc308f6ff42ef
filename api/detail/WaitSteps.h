#pragma once
// The steps of a wait that polls a state until it settles or a time-out is
// used up, sleeping between polls: the first sleep is a given delay, each
// next one a tenth longer (in whole milliseconds, the rest dropped) up to one
// second. Only the sleeps count against the time-out, not the polls.
//
// Two rules decide when the stepping ends and the rest is slept at once:
//   WholeStep      steps while a whole step fits into what remains;
//   OverOneSecond  steps while more than one second remains.
// Once nothing remains the wait gives up (after one last poll).
//
// Pure functions; any thread.
namespace API {
namespace Detail {

enum class WaitRule { WholeStep, OverOneSecond };

// The delay after `delayMs`: ×11/10 in integer milliseconds; 1000 once that
// would reach 1000.
long long GrowWaitDelay(long long delayMs) noexcept;

// What to do after a poll that did not settle.
struct WaitStep {
    long long sleepNs;     // 0: give up
    long long remainingNs;  // what remains after the sleep
    long long nextDelayMs;  // the delay of the step after
};

WaitStep NextWaitStep(WaitRule rule, long long delayMs, long long remainingNs) noexcept;

// Polls `poll` (true: settled) until it settles, sleeping through SleepFor
// between polls; false when the time-out is used up first. A time-out of 0
// or less polls once.
template <class Poll, class Sleep>
bool WaitUntil(WaitRule rule, long long firstDelayMs, long long timeoutNs, Poll poll, Sleep sleep) {
    long long delay = firstDelayMs;
    long long remaining = timeoutNs;
    for (;;) {
        if (poll()) return true;
        const WaitStep step = NextWaitStep(rule, delay, remaining);
        if (step.sleepNs == 0) return false;
        sleep(step.sleepNs);
        remaining = step.remainingNs;
        delay = step.nextDelayMs;
    }
}

}  // namespace Detail
}  // namespace API

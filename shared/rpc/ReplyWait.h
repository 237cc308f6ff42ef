#pragma once
// How a synchronous caller waits for its reply: it spins for a short while,
// then sleeps.
//
// On loopback and a LAN the reply of a small call arrives within tens of
// microseconds, and waking a sleeping thread costs about as much again (on a
// virtual machine more: the wake-up of an idle virtual CPU goes through the
// hypervisor). So a caller spins first, and while it spins the connection's
// I/O thread may poll the socket instead of sleeping in the reactor
// (Client.cpp): the reply then passes from the wire to the caller without a
// single wake-up on the client's side. A spin is bounded, and a connection
// whose replies keep coming later than the bound stops spinning: a slow
// server must not cost its callers a core.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "rpc/Expected.h"

namespace Quandrel {
namespace RPC {
namespace Detail {

inline void SpinPause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// How the callers of one connection wait, learnt from their waits. Any
// thread.
//
// Whether to spin: a spin that caught its reply earns a credit, one that ran
// out loses one; without credit a caller sleeps at once, and one wait in
// ProbeEvery spins all the same, so that a server that has become fast again
// is noticed.
//
// What the I/O thread does while a caller spins: it polls for the reply, or
// it sleeps in the reactor until the reply wakes it. Polling spares that
// wake-up, which is dear where CPUs are idle (on a virtual machine above
// all: an idle virtual CPU is woken through the hypervisor). Sleeping frees
// the I/O thread's CPU, and a loaded machine's scheduler then runs the
// thread that answers (the serving side, on loopback) right there, and the
// I/O thread after it, without waking another CPU. Which is quicker depends
// on the machine and its load, so the mean wait of each way is kept, the
// quicker taken, and the other tried once in TryOtherEvery spinning waits.
class WaitGauge {
public:
    // The longest spin of one wait, and when in it the spinner starts to
    // yield.
    static constexpr std::chrono::microseconds Bound{100};
    static constexpr std::chrono::microseconds YieldAfter{20};
    static constexpr int MaxCredit = 4;
    static constexpr unsigned ProbeEvery = 32;
    static constexpr unsigned TryOtherEvery = 32;

    struct Plan {
        bool spin = false;  // the caller spins before it sleeps
        bool poll = false;  // meanwhile the I/O thread polls for the reply
    };

    // `pays`: whether spinning can pay at all; not with a single CPU, where
    // the thread a spinner waits for cannot run meanwhile.
    explicit WaitGauge(bool pays = std::thread::hardware_concurrency() != 1) : pays_(pays) {}

    // How the next wait goes.
    Plan next() {
        Plan plan;
        if (!pays_) return plan;
        if (credit_.load(std::memory_order_relaxed) == 0 &&
            probes_.fetch_add(1, std::memory_order_relaxed) % ProbeEvery != 0)
            return plan;
        plan.spin = true;
        const long long polled = mean_[1].load(std::memory_order_relaxed);
        const long long slept = mean_[0].load(std::memory_order_relaxed);
        if (polled == Unknown || slept == Unknown) {
            plan.poll = polled == Unknown;
        } else {
            plan.poll = polled <= slept;
            if (tries_.fetch_add(1, std::memory_order_relaxed) % TryOtherEvery == 0) plan.poll = !plan.poll;
        }
        return plan;
    }

    // How a wait went: whether its spin caught the reply, and how long the
    // reply took from the hand-over.
    void waited(const Plan& plan, bool caught, std::chrono::nanoseconds took) {
        if (!plan.spin) return;
        int c = credit_.load(std::memory_order_relaxed);
        for (;;) {
            const int next = caught ? std::min(c + 1, MaxCredit) : std::max(c - 1, 0);
            if (next == c || credit_.compare_exchange_weak(c, next, std::memory_order_relaxed)) break;
        }
        // A moving mean over about eight waits, to which one wait adds at
        // most an eighth of the mean: a single stall of the machine does not
        // turn the choice.
        std::atomic<long long>& mean = mean_[plan.poll ? 1 : 0];
        const long long sample = std::max<long long>(took.count(), 1);
        const long long m = mean.load(std::memory_order_relaxed);
        mean.store(m == Unknown ? sample : m + (std::min(sample, 2 * m) - m) / 8, std::memory_order_relaxed);
    }

    // True while spins have recently caught their replies.
    bool spinning() const { return pays_ && credit_.load(std::memory_order_relaxed) > 0; }
    // The mean wait with the I/O thread polling or sleeping; zero before the
    // first such wait.
    std::chrono::nanoseconds mean(bool polled) const {
        return std::chrono::nanoseconds(mean_[polled ? 1 : 0].load(std::memory_order_relaxed));
    }

private:
    static constexpr long long Unknown = 0;
    const bool pays_;
    std::atomic<int> credit_{MaxCredit};
    std::atomic<unsigned> probes_{0};
    std::atomic<unsigned> tries_{0};
    std::atomic<long long> mean_[2] = {{Unknown}, {Unknown}};  // nanoseconds: sleeping, polling
};

// The reply of one synchronous call: completed by the I/O thread, or by
// whoever fails the request, whichever comes first (an abandoned request's
// reply may still arrive and is dropped then), and taken once by the
// waiting caller.
class ReplySlot {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // False, keeping the first, when the slot is completed already.
    bool complete(Expected<std::string> reply) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (done_.load(std::memory_order_relaxed)) return false;
            reply_ = std::move(reply);
            done_.store(true, std::memory_order_release);
        }
        cv_.notify_one();
        return true;
    }

    // Spins until the reply is there (true) or `clock` has passed
    // `spinUntil` (false). From `yieldFrom` on it yields the CPU at every
    // look at the clock: a reply that late suggests that the thread bringing
    // it waits for a CPU, maybe this one.
    bool spin(std::chrono::steady_clock::time_point yieldFrom, std::chrono::steady_clock::time_point spinUntil,
              const Clock& clock) const {
        for (unsigned i = 1;; ++i) {
            if (done_.load(std::memory_order_acquire)) return true;
            if (i % 64 == 0) {
                const auto now = clock();
                if (now >= spinUntil) return done_.load(std::memory_order_acquire);
                if (now >= yieldFrom) std::this_thread::yield();
            }
            SpinPause();
        }
    }
    // Sleeps until the reply is there.
    void wait() {
        if (done_.load(std::memory_order_acquire)) return;
        std::unique_lock<std::mutex> lock(mutex_);
        sleeping_.store(true, std::memory_order_relaxed);
        cv_.wait(lock, [this] { return done_.load(std::memory_order_relaxed); });
        sleeping_.store(false, std::memory_order_relaxed);
    }

    // After wait(): the reply, or the error thrown. The slot keeps neither,
    // so that whichever thread lets the slot go last never holds the
    // caller's reply or exception.
    std::string take() {
        Expected<std::string> reply = std::move(reply_);
        return std::move(reply.get());
    }
    // True while the caller sleeps (for tests).
    bool sleeping() const { return sleeping_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> done_{false};
    std::atomic<bool> sleeping_{false};
    std::mutex mutex_;
    std::condition_variable cv_;
    Expected<std::string> reply_{std::string()};
};

}  // namespace Detail
}  // namespace RPC
}  // namespace Quandrel

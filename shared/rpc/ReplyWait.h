#pragma once
// How a synchronous caller waits for its reply: it spins for a short while,
// then sleeps.
//
// On loopback and a LAN the reply of a small call arrives within tens of
// microseconds, and waking a sleeping thread costs about as much again (on a
// virtual machine more: the wake-up of an idle virtual CPU goes through the
// hypervisor). So a caller spins first, and while it spins the connection's
// I/O thread polls the socket instead of sleeping in the reactor (Client.cpp):
// the reply then passes from the wire to the caller without a single
// wake-up on the client's side. A spin is bounded, and a connection whose
// replies keep coming later than the bound stops spinning: a slow server
// must not cost its callers a core.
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

// Whether the callers of one connection spin, learnt from how their spins
// ended. A spin that caught its reply earns a credit, one that ran out
// loses one; without credit a caller sleeps at once, and one wait in
// ProbeEvery spins all the same, so that a server that has become fast
// again is noticed. Any thread.
class SpinGauge {
public:
    // The longest spin of one wait.
    static constexpr std::chrono::microseconds Bound{100};
    static constexpr int MaxCredit = 4;
    static constexpr unsigned ProbeEvery = 32;

    // `pays`: whether spinning can pay at all; not with a single CPU, where
    // the thread a spinner waits for cannot run meanwhile.
    explicit SpinGauge(bool pays = std::thread::hardware_concurrency() != 1) : pays_(pays) {}

    // True when the next wait should spin before it sleeps.
    bool worthSpinning() {
        if (!pays_) return false;
        if (credit_.load(std::memory_order_relaxed) > 0) return true;
        return probes_.fetch_add(1, std::memory_order_relaxed) % ProbeEvery == 0;
    }
    // True while spins have recently caught their replies.
    bool spinning() const { return pays_ && credit_.load(std::memory_order_relaxed) > 0; }
    // How a spin ended: with the reply (caught) or at the bound.
    void spun(bool caught) {
        int c = credit_.load(std::memory_order_relaxed);
        for (;;) {
            const int next = caught ? std::min(c + 1, MaxCredit) : std::max(c - 1, 0);
            if (next == c || credit_.compare_exchange_weak(c, next, std::memory_order_relaxed)) return;
        }
    }

private:
    const bool pays_;
    std::atomic<int> credit_{MaxCredit};
    std::atomic<unsigned> probes_{0};
};

// The reply of one synchronous call: completed once (by the I/O thread, or
// by whoever fails the request), taken once by the waiting caller.
class ReplySlot {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    void complete(Expected<std::string> reply) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            reply_ = std::move(reply);
            done_.store(true, std::memory_order_release);
        }
        cv_.notify_one();
    }

    // Spins until the reply is there (true) or `clock` has passed
    // `spinUntil` (false).
    bool spin(std::chrono::steady_clock::time_point spinUntil, const Clock& clock) const {
        for (unsigned i = 1;; ++i) {
            if (done_.load(std::memory_order_acquire)) return true;
            if (i % 64 == 0 && clock() >= spinUntil) return done_.load(std::memory_order_acquire);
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

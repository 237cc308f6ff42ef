// A synchronous caller's wait: the spin, the sleep after it and the
// hand-over between the two; and how the waits of a connection go: whether
// callers spin, whether the I/O thread polls meanwhile.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "rpc/ReplyWait.h"

namespace {
namespace replywait {

using Quandrel::RPC::Expected;
using Quandrel::RPC::Detail::ReplySlot;
using Quandrel::RPC::Detail::WaitGauge;
using TimePoint = std::chrono::steady_clock::time_point;

// A clock the test sets; `onRead` runs at every reading, on the reading
// thread.
struct TestClock {
    std::atomic<long long> micros{0};
    std::atomic<int> reads{0};
    std::function<void()> onRead;

    ReplySlot::Clock clock() {
        return [this] {
            ++reads;
            if (onRead) onRead();
            return at(micros.load());
        };
    }
    static TimePoint at(long long us) { return TimePoint(std::chrono::microseconds(us)); }
};

// The caller's side of a call: spin until 100 us on the clock (yielding
// from 20 us on), then sleep.
struct Waiter {
    bool caught = false;
    std::string reply;

    void run(ReplySlot& slot, const ReplySlot::Clock& clock) {
        caught = slot.spin(TestClock::at(20), TestClock::at(100), clock);
        slot.wait();
        reply = slot.take();
    }
};

TEST(ReplyWait, TheReplyReachesTheCallerWhereverItFallsInTheWait) {
    enum class When { BeforeTheSpin, DuringTheSpin, AsTheSpinEnds, AfterTheSpin };
    const struct {
        const char* name;
        When when;
        long long clock;  // microseconds on the clock while the caller spins
        bool caught;      // by the spin, without sleeping
    } cases[] = {
        {"before the spin", When::BeforeTheSpin, 0, true},
        {"during the spin", When::DuringTheSpin, 0, true},
        {"during the spin, once it yields", When::DuringTheSpin, 50, true},
        {"as the spin ends: the caller must not sleep past it", When::AsTheSpinEnds, 50, true},
        {"after the spin, while the caller sleeps", When::AfterTheSpin, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReplySlot slot;
        TestClock time;
        time.micros = c.clock;
        Waiter waiter;
        switch (c.when) {
            case When::BeforeTheSpin:
                slot.complete(std::string("reply"));
                waiter.run(slot, time.clock());
                EXPECT_EQ(time.reads.load(), 0) << "no spin at all";
                break;
            case When::DuringTheSpin: {
                // The clock stands still before the bound: the spin lasts
                // until the reply.
                std::thread caller([&] { waiter.run(slot, time.clock()); });
                while (time.reads.load() == 0) std::this_thread::yield();
                slot.complete(std::string("reply"));
                caller.join();
                break;
            }
            case When::AsTheSpinEnds:
                // The reply lands between the spin's last look and its end.
                time.onRead = [&] {
                    slot.complete(std::string("reply"));
                    time.micros = 100;
                };
                waiter.run(slot, time.clock());
                break;
            case When::AfterTheSpin: {
                std::thread caller([&] { waiter.run(slot, time.clock()); });
                while (!slot.sleeping()) std::this_thread::yield();
                slot.complete(std::string("reply"));
                caller.join();
                break;
            }
        }
        EXPECT_EQ(waiter.caught, c.caught);
        EXPECT_EQ(waiter.reply, "reply");
        EXPECT_FALSE(slot.sleeping());
    }
}

TEST(ReplyWait, AnErrorInTheSlotIsThrownToTheCaller) {
    ReplySlot slot;
    TestClock time;
    time.micros = 100;
    std::thread io([&] { slot.complete(Expected<std::string>(std::make_exception_ptr(std::runtime_error("lost")))); });
    slot.spin(TestClock::at(20), TestClock::at(100), time.clock());
    slot.wait();
    io.join();
    try {
        slot.take();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "lost");
    }
}

using Micros = std::chrono::microseconds;

// Runs `waits` waits through the gauge. A wait that spins catches its reply
// or not as `caught` says, after `polled` when the I/O thread polled and
// `slept` when it slept meanwhile.
struct Waits {
    int spun = 0;
    int polled = 0;
};
Waits run(WaitGauge& gauge, int waits, bool caught, Micros polled = Micros(30), Micros slept = Micros(30)) {
    Waits w;
    for (int i = 0; i < waits; ++i) {
        const WaitGauge::Plan plan = gauge.next();
        if (!plan.spin) {
            EXPECT_FALSE(plan.poll) << "the I/O thread polls only for a spinning caller";
            continue;
        }
        ++w.spun;
        w.polled += plan.poll;
        gauge.waited(plan, caught, plan.poll ? polled : slept);
    }
    return w;
}

TEST(WaitGauge, SpinsWhileSpinsCatchTheirRepliesAndProbesOtherwise) {
    WaitGauge gauge(true);
    const int probe = static_cast<int>(WaitGauge::ProbeEvery);
    EXPECT_TRUE(gauge.spinning()) << "a new connection spins";
    EXPECT_EQ(run(gauge, 1000, true).spun, 1000);

    // Replies that keep coming late: the spinning stops after MaxCredit
    // spins in vain, then only one wait in ProbeEvery spins.
    EXPECT_EQ(run(gauge, WaitGauge::MaxCredit, false).spun, WaitGauge::MaxCredit);
    EXPECT_FALSE(gauge.spinning());
    EXPECT_EQ(run(gauge, 10 * probe, false).spun, 10);
    EXPECT_FALSE(gauge.spinning());

    // A probe that catches its reply brings the spinning back.
    int waits = 0;
    WaitGauge::Plan plan;
    while (!(plan = gauge.next()).spin) ++waits;
    EXPECT_LT(waits, probe);
    gauge.waited(plan, true, Micros(30));
    EXPECT_TRUE(gauge.spinning());
    EXPECT_EQ(run(gauge, 1, true).spun, 1);

    // A server slow every other time: the fast calls keep the spinning.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(run(gauge, 1, i % 2 == 0).spun, 1) << i;
}

TEST(WaitGauge, NeverSpinsWhereSpinningCannotPay) {
    WaitGauge gauge(false);
    EXPECT_FALSE(gauge.spinning());
    EXPECT_EQ(run(gauge, 10 * static_cast<int>(WaitGauge::ProbeEvery), true).spun, 0);
}

TEST(WaitGauge, TheIOThreadPollsOrSleepsWhicheverHasBeenQuicker) {
    const int waits = 32 * static_cast<int>(WaitGauge::TryOtherEvery);
    const int tries = waits / static_cast<int>(WaitGauge::TryOtherEvery);
    const struct {
        const char* name;
        Micros polled, slept;
        bool polls;
    } cases[] = {
        {"polling quicker (idle CPUs)", Micros(30), Micros(80), true},
        {"sleeping quicker (a loaded machine)", Micros(40), Micros(12), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WaitGauge gauge(true);
        const Waits w = run(gauge, waits, true, c.polled, c.slept);
        ASSERT_EQ(w.spun, waits);
        // The other way is tried about once in TryOtherEvery waits.
        const int other = c.polls ? waits - w.polled : w.polled;
        EXPECT_GE(other, tries - 2);
        EXPECT_LE(other, tries + 2);
        EXPECT_EQ(gauge.mean(true), c.polled);
        EXPECT_EQ(gauge.mean(false), c.slept);
    }
}

TEST(WaitGauge, AChangeOfTheMachineTurnsTheChoiceAndOneStallDoesNot) {
    const int window = 4 * static_cast<int>(WaitGauge::TryOtherEvery);
    WaitGauge gauge(true);
    run(gauge, window, true, Micros(30), Micros(80));

    // One polled wait of 10 ms: the polling goes on.
    WaitGauge::Plan plan;
    while (!(plan = gauge.next()).poll) gauge.waited(plan, true, Micros(80));
    gauge.waited(plan, true, std::chrono::milliseconds(10));
    EXPECT_GT(run(gauge, window, true, Micros(30), Micros(80)).polled, window * 3 / 4);

    // The machine gets loaded: sleeping becomes the quicker way.
    run(gauge, 4 * window, true, Micros(60), Micros(20));
    EXPECT_LT(run(gauge, window, true, Micros(60), Micros(20)).polled, window / 4);
}

}  // namespace replywait
}  // namespace

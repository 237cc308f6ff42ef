// A synchronous caller's wait: the spin, the sleep after it and the
// hand-over between the two; and when the callers of a connection spin.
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
using Quandrel::RPC::Detail::SpinGauge;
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

// The caller's side of a call: spin until 100 us on the clock, then sleep.
struct Waiter {
    bool caught = false;
    std::string reply;

    void run(ReplySlot& slot, const ReplySlot::Clock& clock) {
        caught = slot.spin(TestClock::at(100), clock);
        slot.wait();
        reply = slot.take();
    }
};

TEST(ReplyWait, TheReplyReachesTheCallerWhereverItFallsInTheWait) {
    enum class When { BeforeTheSpin, DuringTheSpin, AsTheSpinEnds, AfterTheSpin };
    const struct {
        const char* name;
        When when;
        bool caught;  // by the spin, without sleeping
    } cases[] = {
        {"before the spin", When::BeforeTheSpin, true},
        {"during the spin", When::DuringTheSpin, true},
        {"as the spin ends: the caller must not sleep past it", When::AsTheSpinEnds, true},
        {"after the spin, while the caller sleeps", When::AfterTheSpin, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReplySlot slot;
        TestClock time;
        Waiter waiter;
        switch (c.when) {
            case When::BeforeTheSpin:
                slot.complete(std::string("reply"));
                waiter.run(slot, time.clock());
                EXPECT_EQ(time.reads.load(), 0) << "no spin at all";
                break;
            case When::DuringTheSpin: {
                // The clock stands still: the spin lasts until the reply.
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
                time.micros = 100;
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
    slot.spin(TestClock::at(100), time.clock());
    slot.wait();
    io.join();
    try {
        slot.take();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "lost");
    }
}

// Waits until the gauge says to spin, each spin ending as `caught` says;
// returns how many of `waits` spun.
int spinsOver(SpinGauge& gauge, int waits, bool caught) {
    int spun = 0;
    for (int i = 0; i < waits; ++i) {
        if (!gauge.worthSpinning()) continue;
        ++spun;
        gauge.spun(caught);
    }
    return spun;
}

TEST(SpinGauge, SpinsWhileSpinsCatchTheirRepliesAndProbesOtherwise) {
    SpinGauge gauge(true);
    const int probe = static_cast<int>(SpinGauge::ProbeEvery);
    EXPECT_TRUE(gauge.spinning()) << "a new connection spins";
    EXPECT_EQ(spinsOver(gauge, 1000, true), 1000);

    // Replies that keep coming late: the spinning stops after MaxCredit
    // spins in vain, then only one wait in ProbeEvery spins.
    EXPECT_EQ(spinsOver(gauge, SpinGauge::MaxCredit, false), SpinGauge::MaxCredit);
    EXPECT_FALSE(gauge.spinning());
    EXPECT_EQ(spinsOver(gauge, 10 * probe, false), 10);
    EXPECT_FALSE(gauge.spinning());

    // A probe that catches its reply brings the spinning back.
    int waits = 0;
    while (!gauge.worthSpinning()) ++waits;
    EXPECT_LT(waits, probe);
    gauge.spun(true);
    EXPECT_TRUE(gauge.spinning());
    EXPECT_TRUE(gauge.worthSpinning());
    gauge.spun(true);

    // A server slow every other time: the fast calls keep the spinning.
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(gauge.worthSpinning()) << i;
        gauge.spun(i % 2 == 0);
    }
}

TEST(SpinGauge, NeverSpinsWhereSpinningCannotPay) {
    SpinGauge gauge(false);
    EXPECT_FALSE(gauge.spinning());
    EXPECT_EQ(spinsOver(gauge, 10 * static_cast<int>(SpinGauge::ProbeEvery), true), 0);
}

}  // namespace replywait
}  // namespace

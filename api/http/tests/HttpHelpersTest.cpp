// The pure parts of the HTTP objects: the steps of the two waits, the byte
// rate of a session, the checked writer of saved captures, and the ranged
// port number with its packing.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "api/core/PrivateExceptions.h"
#include "api/detail/LocalFile.h"
#include "api/detail/WaitSteps.h"
#include "api/http/BytesPerSecond.h"
#include "communication/HTTPTypes.h"

namespace {

namespace HttpHelpers {

using API::Detail::WaitRule;

// Runs a wait whose polls settle at poll `settleAt` (0: never) and gives
// the sleeps it took and the number of polls.
struct WaitRun {
    bool result;
    int polls;
    // The requested sleeps in nanoseconds. The sleep callback records them instead of sleeping, so
    // a case runs instantly and shows the exact schedule.
    std::vector<long long> sleeps;
};

WaitRun RunWait(WaitRule rule, long long firstDelayMs, long long timeoutNs, int settleAt) {
    WaitRun run{false, 0, {}};
    // The settle test increments before comparing, so the first poll is number 1. A settleAt of 0
    // therefore never matches, and the wait runs out its timeout.
    run.result = API::Detail::WaitUntil(
        rule, firstDelayMs, timeoutNs, [&] { return ++run.polls == settleAt; },
        [&](long long ns) { run.sleeps.push_back(ns); });
    return run;
}

// First delays are given in milliseconds, timeouts and sleeps in nanoseconds.
constexpr long long kMs = 1000000LL;

TEST(HttpWaitSteps, DelaysGrowByATenthUpToOneSecond) {
    std::vector<long long> from100, from50;
    // Each step is d + d/10 in integer division, capped at 1000: 133 + 13 = 146, and 958 + 95 =
    // 1053 gives 1000, after which the delay stays at 1000.
    for (long long d = 100; from100.size() < 27; d = API::Detail::GrowWaitDelay(d)) from100.push_back(d);
    // From 50 the steps never land on 1000 exactly; the last one below is 972, since 972 + 97 =
    // 1069 is capped.
    for (long long d = 50; d != 1000; d = API::Detail::GrowWaitDelay(d)) from50.push_back(d);
    EXPECT_EQ(from100, (std::vector<long long>{100, 110, 121, 133, 146, 160, 176, 193, 212, 233, 256, 281, 309, 339,
                                               372, 409, 449, 493, 542, 596, 655, 720, 792, 871, 958, 1000, 1000}));
    EXPECT_EQ(std::vector<long long>(from50.begin(), from50.begin() + 9),
              (std::vector<long long>{50, 55, 60, 66, 72, 79, 86, 94, 103}));
    EXPECT_EQ(from50.back(), 972);
}

TEST(HttpWaitSteps, PollsAndSleepsPerRuleAndTimeout) {
    const struct {
        const char* label;
        WaitRule rule;
        long long firstDelayMs;
        long long timeoutNs;
        int settleAt;
        bool result;
        int polls;
        std::vector<long long> sleeps;
    } cases[] = {
        {"connected: a whole step, then the rest", WaitRule::WholeStep, 100, 150 * kMs, 0, false, 3,
         {100 * kMs, 50 * kMs}},
        {"connected: a step that just fits is not taken", WaitRule::WholeStep, 100, 100 * kMs, 0, false, 2,
         {100 * kMs}},
        {"connected: settles at the second poll", WaitRule::WholeStep, 100, 10000 * kMs, 2, true, 2, {100 * kMs}},
        {"finished: one poll for no time", WaitRule::OverOneSecond, 50, 0, 0, false, 1, {}},
        {"finished: a negative timeout polls once", WaitRule::OverOneSecond, 50, -5, 0, false, 1, {}},
        {"finished: under a second is slept at once", WaitRule::OverOneSecond, 50, 900 * kMs, 0, false, 2,
         {900 * kMs}},
        {"finished: steps while over a second remains", WaitRule::OverOneSecond, 50, 1100 * kMs, 0, false, 4,
         {50 * kMs, 55 * kMs, 995 * kMs}},
        {"finished: settles at once", WaitRule::OverOneSecond, 50, 5000 * kMs, 1, true, 1, {}},
    };
    // WholeStep sleeps whole delays, then the remainder: 150 ms gives 100 then 50. OverOneSecond
    // steps only while more than a second is left, then sleeps the rest at once: of 1100 ms, 50
    // leaves 1050, 55 leaves 995, and 995 is slept in one go. A timeout of zero or below polls
    // once with no sleep.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const WaitRun run = RunWait(c.rule, c.firstDelayMs, c.timeoutNs, c.settleAt);
        EXPECT_EQ(run.result, c.result);
        EXPECT_EQ(run.polls, c.polls);
        EXPECT_EQ(run.sleeps, c.sleeps);
    }
}

TEST(HttpWaitSteps, OnlyTheSleepsCountAgainstTheTimeout) {
    // 10 s in steps: the sleeps add up to the timeout exactly, whatever the
    // polls cost.
    const WaitRun connected = RunWait(WaitRule::WholeStep, 100, 10000 * kMs, 0);
    const WaitRun finished = RunWait(WaitRule::OverOneSecond, 50, 10000 * kMs, 0);
    for (const WaitRun* run : {&connected, &finished}) {
        long long total = 0;
        for (long long ns : run->sleeps) total += ns;
        EXPECT_EQ(total, 10000 * kMs);
        // Each sleep is followed by a poll and one poll comes before the first sleep, so in both
        // runs the polls are one more than the sleeps.
        EXPECT_EQ(run->polls, static_cast<int>(run->sleeps.size()) + 1);
    }
}

TEST(HttpSessionRate, RoundsHalfUpAndSaturates) {
    // Computes bytes × 10^9 / duration in nanoseconds, rounded half up: 1 byte over 2 s is 0.5 and
    // gives 1, and 3 bytes over 2 ns give 1500000000. A zero duration gives 0 instead of dividing,
    // and results beyond int64 stick at its maximum or minimum.
    const auto rate = API::Detail::BytesPerSecond;
    const int64_t max = std::numeric_limits<int64_t>::max();
    const int64_t min = std::numeric_limits<int64_t>::min();
    const struct {
        int64_t bytes, ns, expected;
    } cases[] = {
        {1000, 0, 0},
        {1, 3, 333333333},
        {1, 2000000000, 1},
        {3, 2, 1500000000},
        {1000000, 1000000000, 1000000},
        {max, 1, max},
        {max, 1000000000, max},
        {min, 1, min},
        {-1, 3, -333333332},
    };
    for (const auto& c : cases) EXPECT_EQ(rate(c.bytes, c.ns), c.expected) << c.bytes << " / " << c.ns;
}

std::string Contents(const std::string& path) {
    // Binary mode and the iterator pair read every byte, so NULs and high bytes come back
    // unchanged for the comparison.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(HttpLocalFile, WritesExactlyTheBytesOrSaysWhyNot) {
    char pattern[] = "/tmp/lw-local-file-XXXXXX";
    // mkdtemp fills in the XXXXXX in place, which is why the pattern is a writable array.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::string path = dir + "/saved";
    // The length 7 keeps the embedded NUL that a C-string constructor would stop at.
    const std::string bytes("\xff\xfe\0body", 7);
    {
        // Writing longer old content first lets the equality check show that the write truncates
        // the file rather than overwriting its start.
        std::ofstream longer(path, std::ios::binary);
        longer << std::string(100, 'x');
    }
    API::Detail::WriteLocalFile(path, bytes);
    EXPECT_EQ(Contents(path), bytes);
    API::Detail::WriteLocalFile(path, "");
    EXPECT_EQ(Contents(path), "");

    try {
        // A missing directory fails at open and raises InvalidArgumentException, whose information
        // carries the path and the system error text.
        API::Detail::WriteLocalFile(dir + "/missing/saved", bytes);
        ADD_FAILURE() << "opened a file in a missing directory";
    } catch (const API::PrivateExceptions::InvalidArgumentException& e) {
        EXPECT_EQ(e.getInfo(), "Could not open " + dir + "/missing/saved: No such file or directory");
    }
    try {
        // /dev/full opens but refuses every write with "No space left on device". This exercises
        // the write-failure path, which raises TechnicalError instead.
        API::Detail::WriteLocalFile("/dev/full", bytes);
        ADD_FAILURE() << "wrote to a full device";
    } catch (const API::TechnicalError& e) {
        EXPECT_EQ(e.getInfo(), "Could not write /dev/full: No space left on device");
    }
    EXPECT_THROW(API::Detail::WriteLocalFile(std::string("a\0b", 3), bytes), std::invalid_argument);
    // The file is removed first because rmdir removes only an empty directory.
    std::remove(path.c_str());
    rmdir(dir.c_str());
}

TEST(HttpPortNumber, RefusesBelowOneWhenMadeAndWhenPacked) {
    using Quandrel::Communication::HTTP::PortNumber;
    // PortNumber checks at construction: anything below 1 raises InvalidConfig, whose message is
    // the number and whose type names run DomainError, ConfigError, InvalidConfig.
    for (int refused : {0, -5, std::numeric_limits<int>::min()}) {
        try {
            PortNumber port(refused);
            ADD_FAILURE() << "made " << port.get();
        } catch (const Quandrel::Communication::InvalidConfig& e) {
            EXPECT_EQ(std::string(e.getMessage()), std::to_string(refused));
            EXPECT_EQ(e.getTypeNames(), (std::vector<std::string>{"DomainError", "ConfigError", "InvalidConfig"}));
        }
    }
    // There is no upper bound; 70000 and the int maximum are kept, and packing sends the number as
    // a single int.
    for (int accepted : {1, 80, 70000, std::numeric_limits<int>::max()}) {
        const PortNumber port(accepted);
        EXPECT_EQ(Quandrel::RPC::Pack(port).elements<int>(), std::vector<int>{accepted});
    }
}

}  // namespace HttpHelpers

}  // namespace

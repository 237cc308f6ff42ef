// The bounded wait of the blocking scenario operations: a reply that does
// not come within the bound raises and stays pending, and the next wait takes
// it once it has come. No real wait beyond a millisecond.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/core/Exception.h"
#include "api/detail/PendingReplies.h"
#include "rpc/SliceWatch.h"

namespace {
namespace scenario_replies {

using Reply = Quandrel::RPC::Future<long long>;

Reply Pending(std::promise<std::string>& promise) {
    return Reply(promise.get_future(), [](const std::string& body) { return std::stoll(body); });
}

TEST(ScenarioReplies, ALateReplyRaisesResponseTimeoutAndIsWaitedForAgain) {
    API::Detail::PendingReplies<int, long long> starts;
    std::promise<std::string> reply;
    int sent = 0;
    starts.Start(0, [&] {
        ++sent;
        return Pending(reply);
    });
    const auto late = [] { throw API::ResponseTimeout("Roamlet::Start"); };
    try {
        starts.CollectWithin(0, std::chrono::milliseconds(1), late);
        ADD_FAILURE() << "collected";
    } catch (const API::ResponseTimeout& e) {
        EXPECT_EQ(e.getInfo(), "Roamlet::Start");
    }
    EXPECT_TRUE(starts.IsPending(0));
    // The sending half sends nothing while the request waits.
    starts.Start(0, [&] {
        ++sent;
        return Pending(reply);
    });
    EXPECT_EQ(sent, 1);
    reply.set_value("1700000000000000000");
    EXPECT_EQ(starts.CollectWithin(0, std::chrono::milliseconds(1), late), 1700000000000000000LL);
    EXPECT_FALSE(starts.IsPending(0));
}

TEST(ScenarioReplies, AnErrorReplyEmptiesTheFieldAndAHugeBoundDoesNotExpireAtOnce) {
    API::Detail::PendingReplies<int, long long> starts;
    std::promise<std::string> failing;
    starts.Start(0, [&] { return Pending(failing); });
    failing.set_exception(std::make_exception_ptr(std::runtime_error("lost")));
    // A bound near the largest count of milliseconds: the reply is there, so
    // nothing waits, and nothing overflows into an immediate time-out.
    const auto huge = std::chrono::milliseconds(2 * (std::numeric_limits<int64_t>::max() / 1000000));
    EXPECT_THROW(starts.CollectWithin(0, huge, [] { throw API::ResponseTimeout("x"); }), std::runtime_error);
    EXPECT_FALSE(starts.IsPending(0));
    EXPECT_THROW(starts.CollectWithin(0, huge, [] {}), std::future_error);
}

// The slice watcher stands in for the time passing: it notes each slice
// and fulfils the reply as the first one begins.
std::vector<double>& Slices() {
    static std::vector<double> slices;
    return slices;
}
std::promise<std::string>*& Arriving() {
    static std::promise<std::string>* arriving = nullptr;
    return arriving;
}

TEST(ScenarioReplies, ABoundNearTheLargestCountWaitsInsteadOfExpiringAtOnce) {
    API::Detail::PendingReplies<int, long long> starts;
    std::promise<std::string> reply;
    starts.Start(0, [&] { return Pending(reply); });
    // Twice the largest interval in milliseconds: a deadline of now plus
    // that in nanoseconds does not fit; the wait must still wait, a day at
    // a time, and collect the reply that comes during the first day.
    const auto huge = std::chrono::milliseconds(2 * (std::numeric_limits<int64_t>::max() / 1000000));
    Slices().clear();
    Arriving() = &reply;
    long long value = 0;
    {
        // Declared after the reply it fulfils, the watcher goes first, and
        // the slices are read once it has gone.
        const Quandrel::RPC::Detail::ScopedSliceWatcher watching([](std::chrono::duration<double> slice) {
            Slices().push_back(slice.count());
            if (Slices().size() == 1) Arriving()->set_value("7");
        });
        EXPECT_NO_THROW(value = starts.CollectWithin(0, huge, [] { throw API::ResponseTimeout("expired at once"); }));
    }
    Arriving() = nullptr;
    EXPECT_EQ(value, 7);
    EXPECT_EQ(Slices(), std::vector<double>{24 * 3600.0});
}

}  // namespace scenario_replies
}  // namespace

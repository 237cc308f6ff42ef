// The reply handle of an asynchronous command, fed by a promise in place of
// the connection's I/O thread.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "rpc/Client.h"

using Quandrel::RPC::Future;

namespace {
namespace future_test {

// A future of the promise's raw reply whose decoder counts its calls and
// returns the body's length (or refuses a body "bad").
struct Fed {
    std::promise<std::string> reply;
    int decodes = 0;
    Future<int> future;

    Fed()
        : future(reply.get_future(), [this](const std::string& body) {
              ++decodes;
              if (body == "bad") throw std::runtime_error("undecodable");
              return static_cast<int>(body.size());
          }) {}
};

}  // namespace future_test
}  // namespace

static_assert(!std::is_copy_constructible<Future<int>>::value, "a reply is collected once");
static_assert(std::is_nothrow_move_constructible<Future<int>>::value, "kept in containers");

TEST(RpcFuture, EmptyByDefaultAndAfterMove) {
    Future<void> empty;
    EXPECT_FALSE(empty.valid());
    EXPECT_FALSE(empty.ready());
    EXPECT_FALSE(empty.wait_for(std::chrono::hours(1)));  // answers at once, nothing to wait for
    EXPECT_THROW(empty.get(), std::future_error);

    future_test::Fed fed;
    Future<int> moved = std::move(fed.future);
    EXPECT_FALSE(fed.future.valid());
    EXPECT_TRUE(moved.valid());
}

TEST(RpcFuture, ReadyTestNeverBlocksAndKeepsTheReply) {
    future_test::Fed fed;
    EXPECT_FALSE(fed.future.ready());
    EXPECT_FALSE(fed.future.wait_for(std::chrono::milliseconds(0)));
    fed.reply.set_value("abcd");
    EXPECT_TRUE(fed.future.ready());
    EXPECT_TRUE(fed.future.ready());  // looking twice leaves it in place
    EXPECT_TRUE(fed.future.wait_for(std::chrono::milliseconds(0)));
    EXPECT_EQ(fed.decodes, 0);
    EXPECT_EQ(fed.future.get(), 4);
    EXPECT_EQ(fed.decodes, 1);
}

TEST(RpcFuture, FarDeadlinesWaitInsteadOfExpiring) {
    // Deadlines that overflow the clock when added to now: each must see a
    // reply that is already there, and none may report a time-out for one
    // that is not (tested on the arrived case only: no real waiting).
    future_test::Fed fed;
    fed.reply.set_value("x");
    EXPECT_TRUE(fed.future.wait_for(std::chrono::nanoseconds::max()));
    EXPECT_TRUE(fed.future.wait_for(std::chrono::hours::max()));
    EXPECT_TRUE(fed.future.wait_for(std::chrono::duration<double>(1e300)));
    EXPECT_EQ(fed.future.get(), 1);
}

TEST(RpcFuture, CollectingEmptiesItWhateverTheOutcome) {
    struct Case {
        const char* title;
        void (*feed)(std::promise<std::string>&);
        bool throws;
    };
    const Case cases[] = {
        {"reply", [](std::promise<std::string>& p) { p.set_value("ok"); }, false},
        {"undecodable reply", [](std::promise<std::string>& p) { p.set_value("bad"); }, true},
        {"transport error",
         [](std::promise<std::string>& p) { p.set_exception(std::make_exception_ptr(std::logic_error("lost"))); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        future_test::Fed fed;
        c.feed(fed.reply);
        if (c.throws)
            EXPECT_ANY_THROW(fed.future.get());
        else
            EXPECT_EQ(fed.future.get(), 2);
        EXPECT_FALSE(fed.future.valid());
        EXPECT_FALSE(fed.future.ready());
        EXPECT_THROW(fed.future.get(), std::future_error);  // never a second decode
        EXPECT_LE(fed.decodes, 1);
    }
}

TEST(RpcFuture, TransportErrorPassesUnchanged) {
    future_test::Fed fed;
    fed.reply.set_exception(std::make_exception_ptr(std::out_of_range("gone")));
    EXPECT_THROW(fed.future.get(), std::out_of_range);
    EXPECT_EQ(fed.decodes, 0);
}

TEST(RpcFuture, DroppedUnawaitedWithoutBlocking) {
    std::promise<std::string> reply;
    {
        Future<void> dropped(reply.get_future(), [](const std::string&) {});
    }  // nothing arrived: destroying must not wait
    reply.set_value("late");  // a reply after the drop goes nowhere
    SUCCEED();
}

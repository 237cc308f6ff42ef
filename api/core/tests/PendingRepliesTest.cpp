// Started operations: one request per pending key, collected once (reply or
// error alike) instead of a synchronous send, and dropped without waiting.
// The handles are fed by promises the test fulfils, so no connection is
// needed and nothing here waits on a clock.
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "api/detail/PendingReplies.h"

namespace {

using Key = std::pair<std::string, bool>;
using Table = API::Detail::PendingReplies<Key, std::string>;

// Stands in for the connection: each send makes a handle whose raw reply
// the test delivers through `replies`; a raw reply "error:<text>" decodes
// to a runtime_error, as a server error would.
struct FakeLink {
    std::vector<std::shared_ptr<std::promise<std::string>>> replies;
    std::vector<std::string> sent;  // "async <address>" or "sync <address>"

    Quandrel::RPC::Future<std::string> sendAsync(const std::string& address) {
        sent.push_back("async " + address);
        auto promise = std::make_shared<std::promise<std::string>>();
        replies.push_back(promise);
        return Quandrel::RPC::Future<std::string>(promise->get_future(), [](const std::string& body) {
            if (body.rfind("error:", 0) == 0) throw std::runtime_error(body.substr(6));
            return body;
        });
    }
    std::string sendSync(const std::string& address) {
        sent.push_back("sync " + address);
        return "sync reply";
    }

    void start(Table& table, const Key& key) {
        table.Start(key, [&] { return sendAsync(key.first); });
    }
    std::string collect(Table& table, const Key& key) {
        return table.Collect(key, [&] { return sendSync(key.first); });
    }
};

}  // namespace

TEST(PendingReplies, ARepeatedStartSendsNothingAndCollectTakesTheFirstRequest) {
    FakeLink link;
    Table table;
    const Key key{"10.0.0.1", true};
    link.start(table, key);
    link.start(table, key);
    ASSERT_EQ(link.sent, std::vector<std::string>{"async 10.0.0.1"});

    link.replies[0]->set_value("00:11:22:33:44:55");
    EXPECT_EQ(link.collect(table, key), "00:11:22:33:44:55");
    EXPECT_FALSE(table.IsPending(key));
    // Nothing pending any more: the next call is a request of its own.
    EXPECT_EQ(link.collect(table, key), "sync reply");
    EXPECT_EQ(link.sent, (std::vector<std::string>{"async 10.0.0.1", "sync 10.0.0.1"}));
}

// The entry leaves before the wait, so the error is reported once and the
// next call sends afresh. A transport error (the raw future's exception)
// and a server error (the decoder's) behave the same.
TEST(PendingReplies, AnErrorIsRaisedOnceByTheCollectingCall) {
    for (bool transport : {false, true}) {
        FakeLink link;
        Table table;
        const Key key{"10.0.0.9", false};
        link.start(table, key);
        if (transport)
            link.replies[0]->set_exception(std::make_exception_ptr(std::runtime_error("connection lost")));
        else
            link.replies[0]->set_value("error:nobody answered");
        try {
            link.collect(table, key);
            ADD_FAILURE() << "no error, transport " << transport;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), transport ? "connection lost" : "nobody answered");
        }
        EXPECT_EQ(table.size(), 0u);
        EXPECT_EQ(link.collect(table, key), "sync reply");
    }
}

TEST(PendingReplies, KeysDifferingInTheFlagOrTheTextAreSeparateRequests) {
    FakeLink link;
    Table table;
    link.start(table, {"10.0.0.1", true});
    link.start(table, {"10.0.0.1", false});
    link.start(table, {"10.0.0.01", true});  // texts are not normalised
    EXPECT_EQ(table.size(), 3u);

    link.replies[2]->set_value("from 10.0.0.01");
    EXPECT_EQ(link.collect(table, {"10.0.0.01", true}), "from 10.0.0.01");
    EXPECT_EQ(link.collect(table, {"10.0.0.2", false}), "sync reply");
    EXPECT_TRUE(table.IsPending({"10.0.0.1", true}));
    EXPECT_TRUE(table.IsPending({"10.0.0.1", false}));
}

// Neither Clear nor the table's end waits for a reply that never came; a
// reply delivered afterwards finds nobody and is harmless.
TEST(PendingReplies, DroppingPendingRequestsDoesNotWait) {
    FakeLink link;
    {
        Table table;
        link.start(table, {"10.0.0.1", true});
        link.start(table, {"10.0.0.2", true});
        table.Clear();
        EXPECT_EQ(table.size(), 0u);
        link.start(table, {"10.0.0.3", false});
    }
    for (auto& reply : link.replies) reply->set_value("late");
    EXPECT_EQ(link.sent.size(), 3u);
}

TEST(PendingReplies, AFailedSendLeavesNothingPending) {
    Table table;
    EXPECT_THROW(table.Start({"10.0.0.1", true},
                             []() -> Quandrel::RPC::Future<std::string> { throw std::bad_alloc(); }),
                 std::bad_alloc);
    EXPECT_FALSE(table.IsPending({"10.0.0.1", true}));
}

TEST(PendingReplies, ACommandWithoutResultIsCollectedToo) {
    API::Detail::PendingReplies<int, void> table;
    std::promise<std::string> raw;
    int decoded = 0;
    table.Start(1, [&] {
        return Quandrel::RPC::Future<void>(raw.get_future(), [&decoded](const std::string&) { ++decoded; });
    });
    raw.set_value("");
    int synchronous = 0;
    table.Collect(1, [&] { ++synchronous; });
    table.Collect(1, [&] { ++synchronous; });
    EXPECT_EQ(decoded, 1);
    EXPECT_EQ(synchronous, 1);
}

// Replace sends before it touches the table: the old request is still
// pending while the new one goes out, is dropped unread once the send
// succeeded (its reply, even one already in, is never decoded), and the
// new one is what Collect takes.
TEST(PendingReplies, ReplaceSendsFirstThenDropsTheOldRequestUnread) {
    FakeLink link;
    Table table;
    const Key key{"10.0.0.1", true};
    int oldDecoded = 0;
    table.Start(key, [&] {
        link.sent.push_back("async old");
        auto promise = std::make_shared<std::promise<std::string>>();
        link.replies.push_back(promise);
        return Quandrel::RPC::Future<std::string>(promise->get_future(), [&oldDecoded](const std::string& body) {
            ++oldDecoded;
            return body;
        });
    });
    link.replies[0]->set_value("old reply");
    bool oldPendingDuringSend = false;
    table.Replace(key, [&] {
        oldPendingDuringSend = table.IsPending(key);
        return link.sendAsync("new");
    });
    EXPECT_TRUE(oldPendingDuringSend);
    EXPECT_EQ(table.size(), 1u);
    link.replies[1]->set_value("new reply");
    EXPECT_EQ(link.collect(table, key), "new reply");
    EXPECT_EQ(oldDecoded, 0);
    EXPECT_FALSE(table.IsPending(key));

    // With nothing pending, Replace starts as Start does.
    table.Replace(key, [&] { return link.sendAsync("alone"); });
    link.replies[2]->set_value("alone reply");
    EXPECT_EQ(link.collect(table, key), "alone reply");
    EXPECT_EQ(link.sent, (std::vector<std::string>{"async old", "async new", "async alone"}));
}

TEST(PendingReplies, AFailedReplaceLeavesTheOldRequestPending) {
    FakeLink link;
    Table table;
    const Key key{"10.0.0.1", true};
    link.start(table, key);
    EXPECT_THROW(table.Replace(key, []() -> Quandrel::RPC::Future<std::string> { throw std::bad_alloc(); }),
                 std::bad_alloc);
    ASSERT_TRUE(table.IsPending(key));
    link.replies[0]->set_value("first reply");
    EXPECT_EQ(link.collect(table, key), "first reply");
    EXPECT_EQ(link.sent, std::vector<std::string>{"async 10.0.0.1"});
}

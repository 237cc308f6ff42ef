// The client against a hand-written loopback server.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/post.hpp>

#include <atomic>
#include <chrono>
#include <deque>
#include <future>
#include <set>
#include <thread>

#include "FakeServer.h"
#include "HexBytes.h"
#include "LogCapture.h"
#include "communication/Batch.h"
#include "rpc/Abandoner.h"
#include "rpc/Client.h"
#include "rpc/Message.h"
#include "rpc/MessageClient.h"

namespace Quandrel {
namespace Communication {
namespace Test {
struct Echo : OnObject<int, int> {};
struct Value : OnObject<std::string> {};
struct Flag : OnObject<bool> {};
struct Fail : OnObject<void> {};
struct Missing : OnObject<void> {};
struct Blob : OnObject<std::string, std::string> {};
struct Make : OnObject<RPC::RemoteId> {};
struct Drop : OnObject<void> {};
}  // namespace Test
}  // namespace Communication
}  // namespace Quandrel

using namespace Quandrel::RPC;
namespace Cmd = Quandrel::Communication::Test;
using MessageProtocol::Message;
using MessageProtocol::MessageClient;

namespace {

int echoedArgument(const fake::Request& r) {
    return static_cast<int>(hand::Read(hand::Read(r.arguments).children.at(1)).integers.at(0));
}
long long targetOf(const fake::Request& r) {
    return hand::Read(hand::Read(r.arguments).children.at(0)).integers.at(0);
}

// Translates every messaging error into a runtime_error naming it, so tests
// can see which errors passed the mapper.
void TranslatingMapper() {
    try {
        throw;
    } catch (const Exception& e) {
        throw std::runtime_error(std::string("mapped ") + e.what() + " " + e.getMessage());
    }
}

std::string mappedText(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no exception";
}

struct ClientTest : ::testing::Test {
    fake::Server server;
    std::unique_ptr<Client> connect() { return std::make_unique<Client>("127.0.0.1", server.port(), 5); }
};

TEST_F(ClientTest, HandshakeIsTheFirstRequestAndFillsTheCommandSet) {
    server.commands = {"Test.Echo", "Port.SetMAC", "Port.GetCounters/Batch"};
    auto client = connect();
    auto requests = server.received();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command, "RPC.Server.GetCommands");
    // LIST[STRING["RPC.Server.GetCommands"], LIST[]]
    EXPECT_EQ(golden::Hex(requests[0].body),
              "08 01 12 1A 08 05 32 16 52 50 43 2E 53 65 72 76 65 72 2E 47 65 74 43 6F 6D 6D 61 6E 64 73 12 02 08 01");
    EXPECT_TRUE(client->hasCommandImpl("Port.GetCounters/Batch"));
    EXPECT_TRUE(client->hasCommandImpl("Test.Echo"));
    EXPECT_FALSE(client->hasCommandImpl("test.echo"));
    EXPECT_FALSE(client->hasCommandImpl("Port.GetCounters"));
}

TEST_F(ClientTest, OffersWhatTheHandshakeListedUnderTheCommandsWireName) {
    namespace C = Quandrel::Communication;
    server.commands = {"Test.Echo", "Test.Value/Batch", "Test.Flag"};
    auto client = connect();
    const struct {
        const char* what;
        bool offered;
        bool expected;
    } cases[] = {
        {"listed", client->offers<Cmd::Echo>(), true},
        {"not listed", client->offers<Cmd::Missing>(), false},
        {"bound form of a listed command", client->offers<C::Bound<Cmd::Echo>>(), true},
        {"batch of a command listed only as a batch", client->offers<C::Batch<C::Bound<Cmd::Value>>>(), true},
        {"a command listed only as a batch", client->offers<Cmd::Value>(), false},
        {"batch of a command listed only alone", client->offers<C::Batch<C::Bound<Cmd::Flag>>>(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.offered, c.expected) << c.what;
    EXPECT_EQ(server.count(), 1u) << "asking sends nothing";
}

TEST_F(ClientTest, WireNamesFollowTheTypeName) {
    EXPECT_EQ(Quandrel::Communication::GetTypeName(Identity<Cmd::Echo>()), "Test.Echo");
    EXPECT_EQ(WireNameOf("Quandrel::Communication::Port::SetMAC"), "Port.SetMAC");
    EXPECT_EQ(WireNameOf("Quandrel::Communication::HTTP::Client::SetRequestSize"), "HTTP.Client.SetRequestSize");
    EXPECT_EQ(WireNameOf("Quandrel::Communication::Latency::Basic::Destroy"), "Latency.Basic.Destroy");
    EXPECT_EQ(Detail::GetTypeName(Identity<Detail::GetCommands>()), "RPC.Server.GetCommands");
}

TEST_F(ClientTest, SynchronousCommandCarriesItsArgumentsAndResult) {
    server.handler = [](fake::Peer& p, const fake::Request& r) {
        p.reply(r, hand::Success(hand::Int32({echoedArgument(r) * 2})));
    };
    auto client = connect();
    EXPECT_EQ(client->send<Cmd::Echo>(RemoteId(7), 21), 42);
    auto requests = server.received();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].command, "Test.Echo");
    EXPECT_EQ(golden::Hex(requests[1].arguments), "08 01 12 05 08 03 22 01 07 12 05 08 02 1A 01 15");
    EXPECT_EQ(requests[1].flags, 0);
}

TEST_F(ClientTest, UnknownCommandFailsLocallyThroughTheMapper) {
    auto client = connect();
    client->setExceptionMapper(TranslatingMapper);
    const std::size_t before = server.count();
    const std::uint32_t idBefore = Message::get_unique_id();
    EXPECT_EQ(mappedText([&] { client->send<Cmd::Missing>(RemoteId(1)); }), "mapped UnknownCommand Test.Missing");
    client->send_no_return<Cmd::Missing>(RemoteId(1));  // silently not sent
    EXPECT_EQ(Message::get_unique_id(), idBefore + 1) << "no identifier was used";
    EXPECT_EQ(server.count(), before);

    client->setDefaultExceptionMapper();
    try {
        client->send<Cmd::Missing>(RemoteId(1));
        ADD_FAILURE();
    } catch (const UnknownCommand& e) {
        EXPECT_EQ(e.getMessage(), "Test.Missing");
        EXPECT_STREQ(e.what(), "UnknownCommand");
    }
}

// Every error a call reports, on the synchronous and the asynchronous road,
// has passed the connection's mapper: translated, passed on as it is (with its
// own type), or refused by an empty mapper.
TEST_F(ClientTest, EveryErrorReachesTheCallerThroughTheMapper) {
    const auto describe = [](const std::function<void()>& call) -> std::string {
        try {
            call();
        } catch (const std::runtime_error& e) {
            return e.what();
        } catch (const std::bad_function_call&) {
            return "bad_function_call";
        } catch (const UnknownCommand& e) {
            return "UnknownCommand " + e.getMessage();
        } catch (const Client::ConnectionError& e) {
            return std::string("Client::") + e.what() + " " + e.getMessage();
        } catch (const Exception& e) {
            return std::string("Exception ") + e.what() + " " + e.getMessage();
        }
        return "no exception";
    };
    const struct {
        const char* title;
        Client::ExceptionMapper mapper;
        const char* unknown;  // a command missing from the handshake
        const char* server;   // the server's error
        const char* lost;     // a call after the connection was lost
    } cases[] = {
        {"translating", TranslatingMapper, "mapped UnknownCommand Test.Missing", "mapped ConfigError bad value",
         "mapped ConnectionError 127.0.0.1:"},
        {"passing on", &Client::DefaultExceptionMapper, "UnknownCommand Test.Missing", "Exception ConfigError bad value",
         "Client::ConnectionError 127.0.0.1:"},
        {"empty", Client::ExceptionMapper(), "bad_function_call", "bad_function_call", "bad_function_call"},
    };
    server.handler = [](fake::Peer& p, const fake::Request& r) {
        if (r.command == "Test.Fail") p.reply(r, hand::Error({"TechnicalError", "ConfigError"}, "bad value"));
    };
    const std::string port = std::to_string(server.port());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto client = connect();
        client->setExceptionMapper(c.mapper);
        const auto sync = [&](auto command) { return [&, command] { client->send<decltype(command)>(RemoteId(1)); }; };
        const auto async = [&](auto command) {
            return [&, command] { client->do_send_async<decltype(command)>(std::make_tuple(RemoteId(1))).get(); };
        };
        EXPECT_EQ(describe(sync(Cmd::Missing())), c.unknown);
        EXPECT_EQ(describe(async(Cmd::Missing())), c.unknown);
        EXPECT_EQ(describe(sync(Cmd::Fail())), c.server);
        EXPECT_EQ(describe(async(Cmd::Fail())), c.server);

        const std::size_t before = server.count();
        auto unanswered = client->do_send_async<Cmd::Value>(std::make_tuple(RemoteId(1)));
        ASSERT_TRUE(server.waitFor(before + 1));
        server.closeAll();
        EXPECT_THROW(unanswered.get(), MessageClient::ConnectionError);  // the loss itself is the transport's
        const std::string lost = c.lost + (c.lost == std::string("bad_function_call") ? "" : port);
        EXPECT_EQ(describe(sync(Cmd::Value())), lost);
        EXPECT_EQ(describe(async(Cmd::Value())), lost);
    }
}

TEST_F(ClientTest, EmptyHandshakeListRefusesEveryCommand) {
    server.commands = {};
    auto client = connect();
    EXPECT_THROW(client->send<Cmd::Echo>(RemoteId(1), 1), UnknownCommand);
}

TEST_F(ClientTest, ResultCodes) {
    std::string nextReply;
    server.handler = [&](fake::Peer& p, const fake::Request& r) { p.reply(r, nextReply); };
    auto client = connect();
    client->setExceptionMapper(TranslatingMapper);

    // Other codes never pass the mapper.
    for (auto [code, text] : {std::pair<int, const char*>{102, "102"}, {-1, "4294967295"}, {0, "0"}}) {
        nextReply = hand::Reply(code, hand::List({}));
        try {
            client->send<Cmd::Fail>(RemoteId(1));
            ADD_FAILURE() << code;
        } catch (const Client::BadResultCode& e) {
            EXPECT_EQ(e.getMessage(), text);
            EXPECT_STREQ(e.what(), "BadResultCode");
        }
    }

    // 101 reaches the caller through the mapper.
    nextReply = hand::Error({"TechnicalError", "ConfigError"}, "bad value");
    EXPECT_EQ(mappedText([&] { client->send<Cmd::Fail>(RemoteId(1)); }), "mapped ConfigError bad value");
    client->setDefaultExceptionMapper();
    try {
        client->send<Cmd::Fail>(RemoteId(1));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "ConfigError");
        EXPECT_EQ(e.getTypeNames(), (std::vector<std::string>{"TechnicalError", "ConfigError"}));
        EXPECT_EQ(e.getMessage(), "bad value");
    }
    nextReply = hand::Error({}, "nameless");
    try {
        client->send<Cmd::Fail>(RemoteId(1));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Exception");
    }

    // Success payloads of several kinds.
    nextReply = hand::Success(hand::Int32({2}));
    EXPECT_TRUE(client->send<Cmd::Flag>(RemoteId(1)));
    nextReply = hand::Success(hand::String({std::string("a\0b", 3)}));
    EXPECT_EQ(client->send<Cmd::Value>(RemoteId(1)), std::string("a\0b", 3));
    nextReply = hand::Success();  // void ignores the payload
    client->send<Cmd::Fail>(RemoteId(1));
}

TEST_F(ClientTest, UndecodableRepliesFailTheCallOnly) {
    std::string nextReply;
    server.handler = [&](fake::Peer& p, const fake::Request& r) { p.reply(r, nextReply); };
    auto client = connect();
    client->setExceptionMapper(TranslatingMapper);

    nextReply = hand::List({hand::Int32({100})});  // code only
    EXPECT_THROW(client->send<Cmd::Value>(RemoteId(1)), std::out_of_range);
    nextReply = "\x08\x09";  // not a message
    try {
        client->send<Cmd::Value>(RemoteId(1));
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failed to deserialize message.");
    }
    nextReply = hand::List({hand::String({"100"}), hand::List({})});  // code of the wrong kind
    EXPECT_THROW(client->send<Cmd::Value>(RemoteId(1)), std::bad_cast);
    nextReply = hand::Success(hand::Int64({5}));  // result of the wrong kind
    EXPECT_THROW(client->send<Cmd::Value>(RemoteId(1)), std::bad_cast);
    nextReply = hand::Int32({100});  // reply is not a list
    EXPECT_THROW(client->send<Cmd::Value>(RemoteId(1)), std::bad_cast);

    // The connection is still up.
    nextReply = hand::Success(hand::String({"fine"}));
    EXPECT_EQ(client->send<Cmd::Value>(RemoteId(1)), "fine");
}

TEST_F(ClientTest, CompressedBodiesBothWays) {
    const std::string big(1 << 20, 'x');
    server.commands.push_back("Test.Blob");
    server.handler = [&](fake::Peer& p, const fake::Request& r) {
        const std::string body = hand::Success(hand::String({big + "!"}));
        p.sendRaw(fake::Frame(r.id, fake::Deflate(body), 1));
    };
    auto client = connect();
    EXPECT_EQ(client->send<Cmd::Blob>(RemoteId(1), big), big + "!");
    auto request = server.received().back();
    EXPECT_EQ(request.flags, 1);
    EXPECT_LT(request.wireBody.size(), big.size() / 10);
    EXPECT_EQ(hand::Read(hand::Read(request.arguments).children.at(1)).strings.at(0), big);
}

TEST_F(ClientTest, OversizedRequestFailsAloneAndUnmapped) {
    server.commands.push_back("Test.Blob");
    server.handler = [](fake::Peer& p, const fake::Request& r) { p.reply(r, hand::Success(hand::String({"ok"}))); };
    auto client = connect();
    client->setExceptionMapper(TranslatingMapper);
    std::string noise(Message::MaxBodyLength, '\0');
    std::uint64_t x = 88172645463325252ull;
    for (auto& c : noise) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        c = static_cast<char>(x);
    }
    try {
        client->send<Cmd::Blob>(RemoteId(1), noise);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Message is too long: ", 0), 0u) << e.what();
    }
    EXPECT_EQ(client->send<Cmd::Blob>(RemoteId(1), "small"), "ok");
}

TEST_F(ClientTest, LossFailsWaitingRequestsThenLaterOnesAtOnce) {
    server.handler = [](fake::Peer&, const fake::Request&) {};  // never answers
    auto client = connect();
    client->setExceptionMapper(TranslatingMapper);
    auto first = client->do_send_async<Cmd::Value>(std::make_tuple(RemoteId(1)));
    auto second = client->do_send_async<Cmd::Value>(std::make_tuple(RemoteId(2)));
    server.waitFor(3);
    server.closeAll();
    for (auto* f : {&first, &second}) {
        try {
            f->get();
            ADD_FAILURE();
        } catch (const Exception&) {
            ADD_FAILURE() << "must not be a messaging Exception";
        } catch (const MessageClient::ConnectionError& e) {
            EXPECT_STREQ(e.what(), "ConnectionError");
            EXPECT_EQ(e.port(), server.port());
        }
    }
    const std::size_t before = server.count();
    EXPECT_EQ(mappedText([&] { client->send<Cmd::Value>(RemoteId(3)); }),
              "mapped ConnectionError 127.0.0.1:" + std::to_string(server.port()));
    EXPECT_EQ(server.count(), before);
    client.reset();  // returns at once: the loop has stopped
}

TEST_F(ClientTest, RepliesMatchByIdentifierAndUnknownOnesAreDropped) {
    LogCapture log(Quandrel::Logging::INFO);
    server.handler = [](fake::Peer& p, const fake::Request& r) {
        // A stray reply first, then the real one.
        p.sendRaw(fake::Frame(r.id + 1000000, hand::Success(hand::Int32({0}))));
        p.reply(r, hand::Success(hand::Int32({echoedArgument(r)})));
    };
    auto client = connect();
    EXPECT_EQ(client->send<Cmd::Echo>(RemoteId(1), 5), 5);
    EXPECT_TRUE(log.contains(Quandrel::Logging::ERROR, "Client received response with unknown message id: "));
    bool timed = false;
    for (const auto& r : log.records())
        if (r.first == Quandrel::Logging::INFO && r.second.rfind("RPC: Test.Echo ", 0) == 0 &&
            r.second.size() > 3 && r.second.compare(r.second.size() - 3, 3, " us") == 0)
            timed = true;
    EXPECT_TRUE(timed);
}

TEST_F(ClientTest, ManyThreadsShareOneConnection) {
    server.handler = [](fake::Peer& p, const fake::Request& r) {
        p.reply(r, hand::Success(hand::Int32({echoedArgument(r) + 1})));
    };
    auto client = connect();
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i)
                if (client->send<Cmd::Echo>(RemoteId(t), t * 1000 + i) != t * 1000 + i + 1) ++wrong;
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST_F(ClientTest, MapperReplacementRacesCallsSafely) {
    server.handler = [](fake::Peer& p, const fake::Request& r) { p.reply(r, hand::Error({"X"}, "boom")); };
    auto client = connect();
    std::atomic<bool> done{false};
    std::atomic<int> bad{0};
    std::vector<std::thread> callers;
    for (int t = 0; t < 4; ++t)
        callers.emplace_back([&] {
            for (int i = 0; i < 150; ++i) {
                try {
                    client->send<Cmd::Fail>(RemoteId(1));
                    ++bad;
                } catch (const std::runtime_error& e) {
                    if (std::string(e.what()) != "A" && std::string(e.what()) != "B") ++bad;
                } catch (const Exception& e) {
                    if (std::string(e.what()) != "X") ++bad;  // the default mapper
                } catch (...) {
                    ++bad;
                }
            }
        });
    std::thread swapper([&] {
        for (int i = 0; !done; ++i) {
            if (i % 3 == 0) client->setExceptionMapper([] { throw std::runtime_error("A"); });
            else if (i % 3 == 1) client->setExceptionMapper([] { throw std::runtime_error("B"); });
            else {
                Client::ScopedExceptionMapper scoped(*client, [] { throw std::runtime_error("A"); });
            }
        }
    });
    for (auto& t : callers) t.join();
    done = true;
    swapper.join();
    EXPECT_EQ(bad.load(), 0);
}

TEST_F(ClientTest, ScopedMapperRestoresThePreviousOne) {
    server.handler = [](fake::Peer& p, const fake::Request& r) { p.reply(r, hand::Error({"X"}, "boom")); };
    auto client = connect();
    client->setExceptionMapper(TranslatingMapper);
    {
        Client::ScopedExceptionMapper scoped(*client, &Client::DefaultExceptionMapper);
        EXPECT_THROW(client->send<Cmd::Fail>(RemoteId(1)), Exception);
    }
    EXPECT_EQ(mappedText([&] { client->send<Cmd::Fail>(RemoteId(1)); }), "mapped X boom");
    auto previous = client->setExceptionMapper(nullptr);
    EXPECT_THROW(client->send<Cmd::Fail>(RemoteId(1)), std::bad_function_call);
    client->setExceptionMapper(previous);
    EXPECT_EQ(mappedText([&] { client->send<Cmd::Fail>(RemoteId(1)); }), "mapped X boom");
}

TEST_F(ClientTest, FireAndForgetSendsButReportsNothing) {
    server.handler = [](fake::Peer& p, const fake::Request& r) { p.reply(r, hand::Error({"X"}, "ignored")); };
    auto client = connect();
    client->setExceptionMapper(TranslatingMapper);
    client->send_no_return<Cmd::Fail>(RemoteId(4));
    server.waitFor(2);
    EXPECT_EQ(server.received().back().command, "Test.Fail");
    // The client's mapper is untouched.
    EXPECT_EQ(mappedText([&] { client->send<Cmd::Fail>(RemoteId(1)); }), "mapped X ignored");
}

// A server that answers one command ("Test.Value" unless told otherwise)
// only when the test says so, and every other command at once.
struct HeldValues {
    std::string command = "Test.Value";
    std::mutex mutex;
    std::condition_variable arrived;
    fake::Peer* peer = nullptr;
    std::vector<fake::Request> held;

    fake::Handler handler() {
        return [this](fake::Peer& p, const fake::Request& r) {
            if (r.command != command) {
                p.reply(r, r.command == "Test.Echo" ? hand::Success(hand::Int32({echoedArgument(r)}))
                                                    : hand::Success());
                return;
            }
            std::lock_guard<std::mutex> lock(mutex);
            peer = &p;
            held.push_back(r);
            arrived.notify_all();
        };
    }
    // Waits until `n` requests are held: the server notes a request as
    // received before its handler runs. False if they do not come within
    // 30 seconds (a fault, not a slow machine).
    bool waitHeld(std::size_t n) {
        std::unique_lock<std::mutex> lock(mutex);
        return arrived.wait_for(lock, std::chrono::seconds(30), [&] { return held.size() >= n; });
    }
    // Answers every held request now, "late".
    void answer(const std::string& body = hand::Success(hand::String({"late"}))) {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& r : held) peer->reply(r, body);
        held.clear();
    }
    // Answers the held requests for object `target` only.
    void answer(const std::string& body, long long target) {
        std::lock_guard<std::mutex> lock(mutex);
        for (auto it = held.begin(); it != held.end();) {
            if (targetOf(*it) != target) {
                ++it;
                continue;
            }
            peer->reply(*it, body);
            it = held.erase(it);
        }
    }
};

std::string abandonedText(const std::function<void()>& call) {
    try {
        call();
    } catch (const Exception& e) {
        return std::string("mapped: ") + e.what();
    } catch (const Client::RequestAbandoned& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("other: ") + e.what();
    }
    return "answered";
}

// A background thread's request that is never answered: abandoning it ends
// the wait with an unmapped error naming the request; later requests of
// that thread fail the same way without being sent, while the connection
// serves everyone else, and the reply that comes at last is dropped.
TEST_F(ClientTest, AnAbandonerEndsItsThreadsWaitsAndLaterRequests) {
    LogCapture log(Quandrel::Logging::WARNING);
    HeldValues values;
    server.handler = values.handler();
    auto client = connect();
    client->setExceptionMapper(TranslatingMapper);
    const std::string to = " to 127.0.0.1:" + std::to_string(server.port());
    Abandoner abandoner;
    std::promise<std::vector<std::string>> seen;
    std::thread background([&] {
        Abandoner::Scope scope(abandoner);
        std::vector<std::string> texts;
        texts.push_back(abandonedText([&] { client->send<Cmd::Value>(RemoteId(1)); }));
        texts.push_back(abandonedText([&] { client->send<Cmd::Value>(RemoteId(2)); }));
        texts.push_back(abandonedText([&] { client->send<Cmd::Echo>(RemoteId(3), 3); }));
        seen.set_value(texts);
    });
    ASSERT_TRUE(server.waitFor(2));  // the handshake and the first request
    EXPECT_EQ(client->send<Cmd::Echo>(RemoteId(9), 9), 9);  // others are served meanwhile
    abandoner.abandon("stopping");
    abandoner.abandon("ignored: the first reason stands");
    background.join();
    EXPECT_EQ(seen.get_future().get(),
              (std::vector<std::string>{"Test.Value" + to + ": request abandoned without a reply (stopping)",
                                        "Test.Value" + to + ": request abandoned before it was sent (stopping)",
                                        "Test.Echo" + to + ": request abandoned before it was sent (stopping)"}));
    EXPECT_EQ(server.count(), 3u);  // the handshake, the first Value, our Echo
    values.answer();
    EXPECT_EQ(client->send<Cmd::Echo>(RemoteId(4), 4), 4);
    EXPECT_TRUE(log.records().empty());  // nothing logged here: the thread's owner reports
    // A thread outside a scope is tied to no abandoner.
    std::thread other([&] { EXPECT_EQ(client->send<Cmd::Echo>(RemoteId(5), 5), 5); });
    other.join();
}

// abandonWaiting fails the synchronous requests waiting at that moment, of
// every thread, and nothing after: the connection goes on as before.
TEST_F(ClientTest, AbandonWaitingFailsTheRequestsWaitingNowOnly) {
    HeldValues values;
    server.handler = values.handler();
    auto client = connect();
    const std::string text = "Test.Value to 127.0.0.1:" + std::to_string(server.port()) +
                             ": request abandoned without a reply (closing)";
    std::vector<std::future<std::string>> waits;
    for (int i = 0; i < 3; ++i)
        waits.push_back(std::async(std::launch::async, [&, i] {
            return abandonedText([&] { client->send<Cmd::Value>(RemoteId(i)); });
        }));
    ASSERT_TRUE(server.waitFor(4));
    auto unawaited = client->do_send_async<Cmd::Value>(std::make_tuple(RemoteId(7)));
    ASSERT_TRUE(server.waitFor(5));
    client->abandonWaiting("closing");
    for (auto& w : waits) EXPECT_EQ(w.get(), text);
    EXPECT_FALSE(unawaited.ready());  // a future: nobody blocks on it
    std::future<std::string> after = std::async(std::launch::async, [&] {
        return abandonedText([&] { client->send<Cmd::Value>(RemoteId(8)); });
    });
    ASSERT_TRUE(values.waitHeld(5));
    values.answer();
    EXPECT_EQ(after.get(), "answered");
    EXPECT_EQ(unawaited.get(), "late");
    client->abandonWaiting("nothing waits");  // no-op
    EXPECT_EQ(client->send<Cmd::Echo>(RemoteId(1), 1), 1);
}

// A call given up between its registration and the moment its frame
// leaves is never sent: here the I/O thread is held in a callback while the
// call is handed over and given up, and the frame would leave once the
// thread is free again.
TEST_F(ClientTest, ACallGivenUpBeforeItsFrameLeftIsNeverSent) {
    HeldValues values;
    server.handler = values.handler();
    auto client = connect();
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> first{true};
    const std::uint32_t blocker = client->sendImplWithPersistentCallback(
        "Test.Flag", Pack(std::make_tuple(RemoteId(1))), [&, released](Expected<std::string>) {
            if (!first.exchange(false)) return;
            entered.set_value();
            released.wait();
        });
    entered.get_future().wait();  // the I/O thread is held from here on
    std::future<std::string> call = std::async(std::launch::async, [&] {
        return abandonedText([&] { client->send<Cmd::Value>(RemoteId(2)); });
    });
    // Repeated until the call has registered, and so ended.
    while (call.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        client->abandonWaiting("closing");
        std::this_thread::yield();
    }
    const std::string text = call.get();
    EXPECT_EQ(text.rfind("Test.Value to 127.0.0.1:" + std::to_string(server.port()) + ": request abandoned ", 0), 0u)
        << text;
    release.set_value();
    EXPECT_EQ(client->send<Cmd::Echo>(RemoteId(3), 3), 3);
    std::vector<std::string> commands;
    for (const auto& r : server.received()) commands.push_back(r.command);
    EXPECT_EQ(commands, (std::vector<std::string>{"RPC.Server.GetCommands", "Test.Flag", "Test.Echo"}));
    client->removePersistentCallback(blocker);
}

// A create given up after its request left, whose reply comes late: when
// the reply names an object, the object is destroyed with the create's
// destroy command; an error reply, or a plain request's late reply, leaves
// nothing to send. A create answered in time is an ordinary call.
TEST_F(ClientTest, AGivenUpCreateDestroysWhatItsLateReplyNames) {
    const struct {
        const char* name;
        bool create;
        bool givenUp;
        std::string reply;
        std::multiset<std::string> sent;  // what the reply causes, beside a first echo
    } cases[] = {
        {"create, late identifier", true, true, hand::Success(hand::Int64({77})), {"Test.Drop 77"}},
        {"create, late error", true, true, hand::Error({"X"}, "refused"), {}},
        {"plain request, late reply", false, true, hand::Success(hand::Int64({77})), {}},
        {"create, answered in time", true, false, hand::Success(hand::Int64({77})), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake::Server peer;  // one per row
        peer.commands.push_back("Test.Make");
        peer.commands.push_back("Test.Drop");
        HeldValues makes;
        makes.command = "Test.Make";
        peer.handler = makes.handler();
        LogCapture log(Quandrel::Logging::WARNING);
        Client client("127.0.0.1", peer.port(), 5);
        Abandoner abandoner;
        std::future<std::string> made = std::async(std::launch::async, [&] {
            Abandoner::Scope scope(abandoner);
            try {
                if (c.create) return client.create<Cmd::Make, Cmd::Drop>(RemoteId(5)).toString();
                client.send<Cmd::Make>(RemoteId(5));
                return std::string("answered");
            } catch (const Client::RequestAbandoned&) {
                return std::string("abandoned");
            }
        });
        ASSERT_TRUE(makes.waitHeld(1));
        if (c.givenUp) {
            abandoner.abandon("stopping");
            EXPECT_EQ(made.get(), "abandoned");
        }
        makes.answer(c.reply);
        if (!c.givenUp) {
            EXPECT_EQ(made.get(), RemoteId(77).toString());
        }
        // The late reply is read before the first echo's: whatever it hands
        // over is sent before the second echo.
        EXPECT_EQ(client.send<Cmd::Echo>(RemoteId(1), 1), 1);
        EXPECT_EQ(client.send<Cmd::Echo>(RemoteId(2), 2), 2);
        const auto requests = peer.received();
        ASSERT_GE(requests.size(), 4u);
        EXPECT_EQ(requests[1].command + " " + std::to_string(targetOf(requests[1])), "Test.Make 5");
        EXPECT_EQ(requests.back().command + " " + std::to_string(targetOf(requests.back())), "Test.Echo 2");
        std::multiset<std::string> between;
        for (std::size_t i = 2; i + 1 < requests.size(); ++i)
            between.insert(requests[i].command + " " + std::to_string(targetOf(requests[i])));
        std::multiset<std::string> expected = c.sent;
        expected.insert("Test.Echo 1");
        EXPECT_EQ(between, expected);
        EXPECT_TRUE(log.records().empty());
    }
}

// Once a thread has begun closing the connection, the synchronous requests
// of every other thread fail at once, unsent, whether they were waiting then
// or come later; the closing thread's own requests, and the asynchronous and
// fire-and-forget ones of any thread, still travel.
TEST_F(ClientTest, OnceClosingOnlyTheClosingThreadWaitsForReplies) {
    HeldValues values;
    server.handler = values.handler();
    auto client = connect();
    const std::string to = " to 127.0.0.1:" + std::to_string(server.port());
    std::future<std::string> waiting = std::async(std::launch::async, [&] {
        return abandonedText([&] { client->send<Cmd::Value>(RemoteId(1)); });
    });
    ASSERT_TRUE(values.waitHeld(1));
    client->beginClosing("closing");
    EXPECT_EQ(waiting.get(), "Test.Value" + to + ": request abandoned without a reply (closing)");
    std::async(std::launch::async, [&] {
        EXPECT_EQ(abandonedText([&] { client->send<Cmd::Echo>(RemoteId(2), 2); }),
                  "Test.Echo" + to + ": request abandoned before it was sent (closing)");
        EXPECT_EQ(client->do_send_async<Cmd::Echo>(std::make_tuple(RemoteId(3), 3)).get(), 3);
        client->send_no_return<Cmd::Fail>(RemoteId(4));
    }).get();
    client->beginClosing("ignored: the first closer stands");
    EXPECT_EQ(client->send<Cmd::Echo>(RemoteId(5), 5), 5);
    std::vector<std::string> commands;
    for (const auto& r : server.received())
        if (r.command != "RPC.Server.GetCommands") commands.push_back(r.command + " " + std::to_string(targetOf(r)));
    EXPECT_EQ(commands, (std::vector<std::string>{"Test.Value 1", "Test.Echo 3", "Test.Fail 4", "Test.Echo 5"}));
}

// Every request handed over arrives, in order, whether the peer closes its
// side at the client's end of stream or keeps it open.
TEST_F(ClientTest, DestroyingTheClientStillSendsWhatWasHandedOver) {
    for (const bool keepOpen : {false, true}) {
        SCOPED_TRACE(keepOpen ? "peer keeps its side open" : "peer closes its side");
        fake::Server peer;  // one per row
        peer.keepOpen = keepOpen;
        auto client = std::make_unique<Client>("127.0.0.1", peer.port(), 5);
        for (int i = 0; i < 300; ++i) client->send_no_return<Cmd::Fail>(RemoteId(i));
        client.reset();
        EXPECT_TRUE(peer.waitFor(301));
        auto requests = peer.received();
        ASSERT_EQ(requests.size(), 301u);
        for (int i = 0; i < 300; ++i) {
            EXPECT_EQ(requests[i + 1].command, "Test.Fail");
            EXPECT_EQ(targetOf(requests[i + 1]), i);
        }
    }
}

// The close's own bound here is an hour: it must end because the peer has
// taken everything, not because the peer closed or the bound ran out. Each
// request's callback runs once, with its reply or with the connection error.
TEST(MessageClientClose, EndsOnceThePeerHasEverythingThoughThePeerNeverCloses) {
    fake::Server server;
    server.keepOpen = true;
    boost::asio::io_context loop;
    auto client = MessageClient::Create(loop, "127.0.0.1", server.port(), 5);
    loop.restart();
    std::atomic<int> callbacks{0};
    std::promise<void> closed;
    boost::asio::post(loop, [&] {
        for (int i = 0; i < 50; ++i) {
            std::string frame(Message::HeaderSize, '\0');
            frame += Serialize(RecursiveAttribute(std::vector<RecursiveAttribute>{
                Pack("Test.Fail"), Pack(std::make_tuple(RemoteId(i)))}));
            client->send(std::move(frame), [&](Expected<std::string>) { ++callbacks; }, false);
        }
        client->closeAfterFlush(std::chrono::hours(1), [&] { closed.set_value(); });
    });
    std::thread io([&] { loop.run(); });
    const bool ended = closed.get_future().wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    EXPECT_TRUE(ended) << "the close waits for the peer to close its side";
    if (!ended) boost::asio::post(loop, [&] { client->handle_error(); });
    io.join();
    EXPECT_TRUE(server.waitFor(50));
    EXPECT_EQ(callbacks.load(), 50);
    EXPECT_FALSE(client->isOpen());
}

// A message client whose loop runs on a thread of its own, for tests that
// drive the framed connection directly: run() does its work on that thread.
struct DirectConnection {
    explicit DirectConnection(std::uint16_t port) : client(MessageClient::Create(loop, "127.0.0.1", port, 5)) {
        loop.restart();
        io = std::thread([this] { loop.run(); });
    }
    ~DirectConnection() {
        boost::asio::post(loop, [this] { client->handle_error(); });
        io.join();
    }
    template <class F>
    auto run(F f) -> decltype(f()) {
        std::packaged_task<decltype(f())()> task(std::move(f));
        auto done = task.get_future();
        boost::asio::post(loop, [&task] { task(); });
        return done.get();
    }
    // Sends `command` for object `target`; its reply or error goes to `callback`.
    std::uint32_t send(const std::string& command, long long target, MessageClient::Callback callback,
                       bool persistent = false) {
        std::string frame(Message::HeaderSize, '\0');
        frame += Serialize(RecursiveAttribute(
            std::vector<RecursiveAttribute>{Pack(command), Pack(std::make_tuple(RemoteId(target)))}));
        return run([&] { return client->send(std::move(frame), std::move(callback), persistent); });
    }

    boost::asio::io_context loop;
    std::shared_ptr<MessageClient> client;
    std::thread io;
};

// A given-up request's callback, and all it holds, goes at once; a late
// completion, when one is given, takes its reply instead. The close waits
// for the late completion's reply, but not for that of a request given up
// without one: the bound here is an hour.
TEST(MessageClientGiveUp, AGivenUpRequestLeavesOnlyItsLateCompletion) {
    fake::Server server;
    server.keepOpen = true;
    HeldValues values;
    server.handler = values.handler();
    DirectConnection connection(server.port());
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> heldByCallbacks = held;
    std::atomic<int> callbacks{0};
    const std::uint32_t never =
        connection.send("Test.Value", 1, [held, &callbacks](Expected<std::string>) { ++callbacks; });
    const std::uint32_t late =
        connection.send("Test.Value", 2, [held, &callbacks](Expected<std::string>) { ++callbacks; });
    held.reset();
    ASSERT_TRUE(values.waitHeld(2));
    std::promise<std::string> lateReply;
    connection.run([&] {
        connection.client->giveUp(never, nullptr);
        connection.client->giveUp(late, [&](Expected<std::string> reply) { lateReply.set_value(reply.get()); });
    });
    EXPECT_TRUE(heldByCallbacks.expired());
    values.answer(hand::Success(hand::String({"made"})), 2);
    auto body = lateReply.get_future();
    ASSERT_EQ(body.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(body.get(), hand::Success(hand::String({"made"})));
    std::promise<void> closed;
    connection.run([&] { connection.client->closeAfterFlush(std::chrono::hours(1), [&] { closed.set_value(); }); });
    EXPECT_EQ(closed.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready)
        << "the close waits for the reply of a request given up without a late completion";
    EXPECT_EQ(callbacks.load(), 0);
}

// A request never takes an identifier that a request of its connection
// still holds (once the counter has wrapped): its reply then reaches it,
// not the older one's callback.
TEST(MessageClientIds, AnIdentifierInUseIsSkipped) {
    enum class Holder { Waiting, Persistent, GivenUp };
    for (const Holder holder : {Holder::Waiting, Holder::Persistent, Holder::GivenUp}) {
        SCOPED_TRACE(static_cast<int>(holder));
        fake::Server server;
        HeldValues values;
        server.handler = values.handler();
        DirectConnection connection(server.port());
        std::deque<std::uint32_t> ids{5, 5, 5, 9};
        connection.run([&] {
            connection.client->setIdSource([&ids] {
                const std::uint32_t next = ids.front();
                ids.pop_front();
                return next;
            });
        });
        const std::uint32_t first = connection.send("Test.Value", 1, [](Expected<std::string>) {},
                                                    holder == Holder::Persistent);
        ASSERT_EQ(first, 5u);
        ASSERT_TRUE(values.waitHeld(1));
        if (holder == Holder::GivenUp) connection.run([&] { connection.client->giveUp(first, nullptr); });
        std::promise<std::string> reply;
        const std::uint32_t second =
            connection.send("Test.Flag", 2, [&](Expected<std::string> r) { reply.set_value(r.get()); });
        EXPECT_EQ(second, 9u);
        auto body = reply.get_future();
        ASSERT_EQ(body.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        EXPECT_EQ(body.get(), hand::Success());
    }
}

TEST_F(ClientTest, PersistentCallbacksSeeEveryReplyWithTheirIdentifier) {
    server.handler = [](fake::Peer& p, const fake::Request& r) {
        for (int i = 0; i < 3; ++i) p.reply(r, hand::Success(hand::Int32({i})));
    };
    auto client = connect();
    std::mutex m;
    std::condition_variable cv;
    int seen = 0;
    auto id = client->sendImplWithPersistentCallback("Test.Value", Pack(std::make_tuple(RemoteId(1))),
                                                     [&](Expected<std::string>) {
                                                         std::lock_guard<std::mutex> lock(m);
                                                         ++seen;
                                                         cv.notify_all();
                                                     });
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&] { return seen == 3; });
    lock.unlock();
    client->removePersistentCallback(id);
}

TEST_F(ClientTest, ExceptionEscapingAHandlerEndsTheConnectionNotTheProcess) {
    LogCapture log;
    // The fixture's server outlives this test's locals: its handler keeps none.
    server.handler = [](fake::Peer& p, const fake::Request& r) {
        if (r.command == "Test.Echo") p.reply(r, hand::Success(hand::Int32({1})));
    };
    auto client = connect();
    // A std::exception from a callback is logged and the loop goes on.
    client->sendImplWithPersistentCallback("Test.Echo", Pack(std::make_tuple(RemoteId(1), 1)),
                                           [](Expected<std::string>) { throw std::logic_error("callback fault"); });
    EXPECT_EQ(client->send<Cmd::Echo>(RemoteId(1), 1), 1);
    EXPECT_TRUE(log.contains(Quandrel::Logging::ERROR, "Caught exception from the client callback: callback fault"));

    // Anything else escapes the handler: the connection ends, the waiting
    // request fails, later ones fail at once.
    auto waiting = client->do_send_async<Cmd::Value>(std::make_tuple(RemoteId(2)));
    client->sendImplWithPersistentCallback("Test.Echo", Pack(std::make_tuple(RemoteId(1), 1)),
                                           [](Expected<std::string>) { throw 42; });
    EXPECT_THROW(waiting.get(), MessageClient::ConnectionError);
    EXPECT_THROW(client->send<Cmd::Value>(RemoteId(3)), Client::ConnectionError);
}

// Fork: a child runs `body` and reports by its exit code (0: as expected);
// a hang ends it by SIGALRM, which the parent reports as a fault.
void expectChildSucceeds(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::alarm(30);
        ::_exit(body());
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed checks in the child (bits)";
}

struct ForkTest : ClientTest {
    ForkTest() {
        server.handler = [](fake::Peer& p, const fake::Request& r) {
            p.reply(r, r.command == "Test.Echo" ? hand::Success(hand::Int32({echoedArgument(r)})) : hand::Success());
        };
    }
    std::string lost() const { return "mapped ConnectionError 127.0.0.1:" + std::to_string(server.port()); }
};

// In a child forked while the connection is live, the connection counts as
// lost: every kind of call fails at once (through the mapper where a loss
// does), nothing is written, and destroying the client neither waits for
// nor joins the parent's I/O thread. A connection of the child's own works,
// and the parent's connection is untouched.
TEST_F(ForkTest, InheritedConnectionsAreLostInTheChildOnly) {
    auto client = connect();
    client->setExceptionMapper(TranslatingMapper);
    ASSERT_EQ(client->send<Cmd::Echo>(RemoteId(1), 5), 5);
    const std::size_t before = server.count();
    expectChildSucceeds([&] {
        int failed = 0;
        if (mappedText([&] { client->send<Cmd::Echo>(RemoteId(1), 6); }) != lost()) failed |= 1;
        auto pending = client->do_send_async<Cmd::Value>(std::make_tuple(RemoteId(2)));
        if (mappedText([&] { pending.get(); }) != lost()) failed |= 2;
        try {
            client->sendImplWithPersistentCallback("Test.Echo", Pack(std::make_tuple(RemoteId(1), 1)),
                                                   [](Expected<std::string>) {});
            failed |= 4;
        } catch (const Client::ConnectionError&) {
        }
        client->send_no_return<Cmd::Fail>(RemoteId(3));
        client.reset();
        Client own("127.0.0.1", server.port(), 5);
        if (own.send<Cmd::Echo>(RemoteId(1), 7) != 7) failed |= 8;
        return failed;
    });
    EXPECT_EQ(client->send<Cmd::Echo>(RemoteId(1), 8), 8);
    auto requests = server.received();
    ASSERT_EQ(requests.size(), before + 3);
    // The child's own connection (handshake and call), then the parent's call.
    EXPECT_EQ(requests[before].command, "RPC.Server.GetCommands");
    EXPECT_EQ(echoedArgument(requests[before + 1]), 7);
    EXPECT_EQ(echoedArgument(requests[before + 2]), 8);
}

// Forks while other threads keep calling on the connection: the child must
// never inherit a lock that a thread it lacks was holding.
TEST_F(ForkTest, ForkingWhileOtherThreadsCallLeavesTheChildUsable) {
#if defined(__SANITIZE_ADDRESS__)
    // Seen with GCC 12: a child blocks in malloc on a lock of the sanitizer's
    // allocator that a calling thread held at the fork (its runtime takes no
    // such lock around fork()). The single-fork test above still runs here.
    GTEST_SKIP() << "the address sanitizer's allocator is not fork-safe in this runtime";
#endif
    auto client = connect();
    client->setExceptionMapper(TranslatingMapper);
    // One call first: a function-local static that a caller is still
    // initialising when the process forks stays "being initialised" in the
    // child for ever, and the child's call needs the same statics. That is
    // the language runtime's, not a lock of the connection's.
    ASSERT_EQ(client->send<Cmd::Echo>(RemoteId(9), 0), 0);
    std::atomic<bool> done{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> callers;
    for (int t = 0; t < 4; ++t)
        callers.emplace_back([&, t] {
            for (int i = 0; !done; ++i)
                if (client->send<Cmd::Echo>(RemoteId(t), i) != i) ++wrong;
        });
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        expectChildSucceeds([&] {
            int failed = mappedText([&] { client->send<Cmd::Echo>(RemoteId(9), 1); }) != lost() ? 1 : 0;
            client.reset();
            return failed;
        });
    }
    done = true;
    for (auto& t : callers) t.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(client->send<Cmd::Echo>(RemoteId(1), 3), 3);
}

struct BadFrame {
    const char* name;
    std::string bytes;
    Quandrel::Logging::LogLevel level;
    const char* logged;
};

TEST_F(ClientTest, MalformedFramesEndTheConnection) {
    const BadFrame cases[] = {
        {"version 2", fake::Header(2, 0, 0, 0, 12), Quandrel::Logging::ERROR, "RPC Error: unsupported version: 2"},
        {"options", fake::Header(1, 0, 1, 0, 12), Quandrel::Logging::ERROR, "Unsupported Message options detected."},
        {"oversized", fake::Header(1, 0, 0, 0, 0xFFFFFFFF), Quandrel::Logging::ERROR,
         "RPC Error: Message exceeds maximum allowed length 4294967295/104857588"},
        {"shorter than its header", fake::Header(1, 0, 0, 0, 3), Quandrel::Logging::ERROR, "RPC Error: "},
        {"corrupt zlib", fake::Frame(0, "not zlib at all", 1), Quandrel::Logging::CRITICAL,
         "RPC Error: Message decompression failed. Reason: Data error occurred during decompression."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        fake::Server peer;
        // The server's threads outlive this iteration's locals until `peer` is destroyed:
        // the handler owns its copy of the frame.
        peer.handler = [bytes = c.bytes](fake::Peer& p, const fake::Request&) { p.sendRaw(bytes); };
        Client client("127.0.0.1", peer.port(), 5);
        EXPECT_THROW(client.send<Cmd::Value>(RemoteId(1)), MessageClient::ConnectionError);
        EXPECT_THROW(client.send<Cmd::Value>(RemoteId(1)), Client::ConnectionError);
        EXPECT_TRUE(log.contains(c.level, c.logged));
    }
}

TEST(ClientConnect, RefusedConnectionIsATimeoutAndUnresolvableHostAnError) {
    std::uint16_t port;
    {
        fake::Server closed;  // take a free port, then release it
        port = closed.port();
    }
    try {
        Client c("127.0.0.1", port, 30);
        ADD_FAILURE();
    } catch (const Client::ConnectionTimeout& e) {
        EXPECT_EQ(e.getMessage(), "127.0.0.1:" + std::to_string(port));
        EXPECT_EQ(e.getTypeNames(), (std::vector<std::string>{"ConnectionError", "ConnectionTimeout"}));
        EXPECT_STREQ(e.what(), "ConnectionTimeout");
    }
    try {
        Client c("a..b", 9002, 1);
        ADD_FAILURE();
    } catch (const Client::ConnectionTimeout&) {
        ADD_FAILURE() << "an unresolvable host is not a time-out";
    } catch (const Client::ConnectionError& e) {
        EXPECT_EQ(e.getMessage(), "a..b:9002");
        EXPECT_STREQ(e.what(), "ConnectionError");
    }
}

TEST(ClientConnect, HandshakeErrorLeavesTheConstructor) {
    fake::Server refusing;
    refusing.handshakeReply = hand::Error({"TechnicalError", "Busy"}, "not now");
    try {
        Client c("127.0.0.1", refusing.port(), 5);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Busy");
        EXPECT_EQ(e.getMessage(), "not now");
    }
    fake::Server odd;
    odd.handshakeReply = hand::Reply(102, hand::List({}));
    EXPECT_THROW(Client("127.0.0.1", odd.port(), 5), Client::BadResultCode);
}

TEST(ClientErrors, TypesAndTexts) {
    Client::ConnectionTimeout t("host", 9002);
    EXPECT_EQ(t.getMessage(), "host:9002");
    const Client::ConnectionError& asError = t;
    EXPECT_STREQ(asError.what(), "ConnectionTimeout");
    const Exception& asBase = t;
    EXPECT_EQ(asBase.getTypeNames().size(), 2u);
    EXPECT_EQ(Client::BadResultCode(7).getMessage(), "7");
    EXPECT_EQ(UnknownCommand("Port.SetMAC").getMessage(), "Port.SetMAC");

    try {
        throw MessageClient::ConnectionTimeout("h", 1);
    } catch (const Exception&) {
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "ConnectionTimeout");
    }

    EXPECT_THROW(Expected<std::string>::fromException<MessageClient::ConnectionError>(
                     MessageClient::ConnectionTimeout("h", 1)),
                 std::invalid_argument);

    // The default mapper rethrows the exception being handled unchanged.
    try {
        try {
            throw UnknownCommand("x");
        } catch (...) {
            Client::DefaultExceptionMapper();
        }
    } catch (const UnknownCommand& e) {
        EXPECT_EQ(e.getMessage(), "x");
    }
}

}  // namespace

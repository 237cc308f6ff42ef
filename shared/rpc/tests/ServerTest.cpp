// The serving side, end to end with the client in one process.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "FakeServer.h"
#include "HandWire.h"
#include "LogCapture.h"
#include "rpc/Client.h"
#include "rpc/MessageClient.h"
#include "rpc/Server.h"
#include "rpc/ServerObject.h"

namespace Quandrel {
namespace Communication {
namespace PeerTest {
struct Add : OnObject<long long, int, long long> {};
struct Name : Command<std::string> {};
struct Touch : OnObject<void> {};
struct Later : OnObject<int, int> {};
struct Hold : OnObject<int> {};
struct Fail : OnObject<int> {};
struct Big : Command<std::string, std::string> {};
// Registered only by SessionsAreCleanedUpWhenTheyLeave, so it is absent from the handshake list
// that the other tests expect.
struct AaaFirst : Command<void> {};
}  // namespace PeerTest
}  // namespace Communication
}  // namespace Quandrel

using namespace Quandrel::RPC;
namespace PeerCmd = Quandrel::Communication::PeerTest;
using MessageProtocol::MessageClient;

namespace {

// The mapper turns any non-RPC std::exception into this class, keeping its message. The client
// sees both type names in this order.
class ServerError : public Exception {
public:
    ServerError(const std::string& message) {
        setMessage(message);
        addTypeName("TechnicalError");
        addTypeName("ServerError");
    }
};

// Runs a server on 127.0.0.1 and an ephemeral port on its own thread.
class Serving {
public:
    // `port.get()` blocks until the posted task has run on the server's side of `listen`. The port
    // it reads is the one picked for port 0.
    explicit Serving(Server& server) : server_(server) {
        std::promise<std::uint16_t> bound;
        auto port = bound.get_future();
        server_.post_task([&] { bound.set_value(server_.getLocalPort()); });
        thread_ = std::thread([this] { server_.listen("127.0.0.1", 0); });
        port_ = port.get();
    }
    // `stop` must come first: `listen` returns only after it, so joining first would wait for
    // ever.
    ~Serving() {
        server_.stop();
        thread_.join();
    }
    std::uint16_t port() const { return port_; }

private:
    Server& server_;
    std::thread thread_;
    std::uint16_t port_ = 0;
};

// Joins the background threads of `Later` and keeps the `Completion`s of `Hold` under `heldMutex`,
// so a test can answer them or leave them pending.
struct ServerTest : ::testing::Test {
    Server server;
    std::vector<std::thread> background;
    std::atomic<long long> laterClock{0};  // microseconds on the clock of the test that sets it
    std::mutex heldMutex;
    std::vector<Server::Completion> held;

    void SetUp() override {
        // Rethrows the exception in flight. RPC Exceptions pass through unchanged, any other
        // std::exception becomes a `ServerError`, and anything else leaves the mapper as it came.
        server.setExceptionMapper([] {
            try {
                throw;
            } catch (const Exception&) {
                throw;
            } catch (const std::exception& e) {
                throw ServerError(e.what());
            }
        });
        server.registerCommand<PeerCmd::Add>(
            [](ClientSession&, const RemoteId& id, int a, long long b) { return id.asInt64() + a + b; });
        server.registerCommand<PeerCmd::Name>([](ClientSession&) { return std::string("peer"); });
        server.registerCommand<PeerCmd::Touch>([](ClientSession&, const RemoteId&) {});
        server.registerCommand<PeerCmd::Fail>([](ClientSession&, const RemoteId&) -> int { throw std::runtime_error("no"); });
        server.registerCommand<PeerCmd::Big>([](ClientSession&, const std::string& s) { return s + s; });
        // Replies from a new thread after moving `laterClock` on by 5000 us, so the server's clock
        // reads 5 ms later at completion than at arrival. An argument of 4 replies 40.
        server.registerAsyncCommand<PeerCmd::Later>([this](ClientSession&, std::tuple<RemoteId, int> args, Server::Completion done) {
            background.emplace_back([this, args, done] {
                laterClock += std::chrono::microseconds(5000).count();  // the work takes 5 ms
                done(Server::ReplyWith(std::get<1>(args) * 10));
            });
        });
        // Never replies by itself: a test answers it through the stored `Completion`, or stopping
        // the server fails it.
        server.registerAsyncCommand<PeerCmd::Hold>([this](ClientSession&, std::tuple<RemoteId>, Server::Completion done) {
            std::lock_guard<std::mutex> lock(heldMutex);
            held.push_back(std::move(done));
        });
    }
    // The background threads capture `this`, so they must end before the fixture's members are
    // destroyed.
    void TearDown() override {
        for (auto& t : background) t.join();
    }
};

// A server with no registrations still offers RPC.Server.GetCommands. The full list comes sorted
// by bytes, so "PeerTest." sorts before "RPC.".
TEST_F(ServerTest, HandshakeListsCommandsInByteOrder) {
    Server fresh;
    {
        Serving s(fresh);
        Client c("127.0.0.1", s.port(), 5);
        EXPECT_TRUE(c.hasCommandImpl("RPC.Server.GetCommands"));
    }
    Serving s(server);
    Client c("127.0.0.1", s.port(), 5);
    auto names = c.deserialize_maybe_result<std::vector<std::string>>(
        c.sendImpl("RPC.Server.GetCommands", RecursiveAttribute(std::vector<RecursiveAttribute>{})).get());
    EXPECT_EQ(names, (std::vector<std::string>{"PeerTest.Add", "PeerTest.Big", "PeerTest.Fail", "PeerTest.Hold",
                                               "PeerTest.Later", "PeerTest.Name", "PeerTest.Touch",
                                               "RPC.Server.GetCommands"}));
}

TEST_F(ServerTest, TypedCommandsWithAndWithoutArguments) {
    Serving s(server);
    Client c("127.0.0.1", s.port(), 5);
    // 100 + 20 + 3 gives 123.
    EXPECT_EQ(c.send<PeerCmd::Add>(RemoteId(100), 20, 3LL), 123);
    EXPECT_EQ(c.send<PeerCmd::Name>(), "peer");
    c.send<PeerCmd::Touch>(RemoteId("x"));
    const std::string big(200000, 'b');
    EXPECT_EQ(c.send<PeerCmd::Big>(big), big + big);  // compressed both ways
}

TEST_F(ServerTest, ErrorsAnswerWithTheMappersNamesAndMessage) {
    Serving s(server);
    Client c("127.0.0.1", s.port(), 5);
    try {
        c.send<PeerCmd::Fail>(RemoteId(1));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.getTypeNames(), (std::vector<std::string>{"TechnicalError", "ServerError"}));
        EXPECT_EQ(e.getMessage(), "no");
    }
    // Arguments that do not read as the command's tuple take the error path.
    try {
        // The server cannot read a tuple holding one string as Add's arguments. That failure
        // passes through the mapper and becomes a `ServerError`.
        auto raw = c.sendImpl("PeerTest.Add", Pack(std::make_tuple(std::string("wrong kinds"))));
        c.deserialize_maybe_result<long long>(raw.get());
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "ServerError");
    }
}

TEST_F(ServerTest, CommandsCompletingLaterOnAnotherThread) {
    // The capture is declared before `Serving`, so it outlives the server threads that log into
    // it.
    LogCapture log(Quandrel::Logging::INFO);
    // The logged duration is read from the server's clock, which the
    // command's own thread moves on.
    server.setClock([this] {
        return std::chrono::steady_clock::time_point(std::chrono::microseconds(laterClock.load()));
    });
    Serving s(server);
    Client c("127.0.0.1", s.port(), 5);
    // The server reads its clock at 0 us on arrival and at 5000 us after `Later`'s thread moved
    // it, so its line ends in "5000 us".
    EXPECT_EQ(c.send<PeerCmd::Later>(RemoteId(1), 4), 40);
    // The server's line gives the 5 ms the command took on its clock (the
    // client logs its own round trip in the same form, on the real clock).
    bool timed = false;
    for (const auto& r : log.records()) {
        const std::string prefix = "RPC: PeerTest.Later ";
        if (r.first == Quandrel::Logging::INFO && r.second.rfind(prefix, 0) == 0)
            timed = timed || r.second.substr(prefix.size()) == "5000 us";
    }
    EXPECT_TRUE(timed);
}

TEST_F(ServerTest, AWaitingCommandDoesNotHoldBackTheNextOne) {
    Serving s(server);
    Client c("127.0.0.1", s.port(), 5);
    // `Hold` stays unanswered while `Add` on the same connection is answered.
    auto waiting = c.do_send_async<PeerCmd::Hold>(std::make_tuple(RemoteId(1)));
    EXPECT_EQ(c.send<PeerCmd::Add>(RemoteId(1), 1, 1LL), 3);
    Server::Completion done;
    {
        std::lock_guard<std::mutex> lock(heldMutex);
        ASSERT_EQ(held.size(), 1u);
        // A copy is taken, so `held` keeps its entry for the fixture.
        done = held[0];
    }
    done(Server::ReplyWith(77));
    EXPECT_EQ(waiting.get(), 77);
}

// Twelve threads share three clients, four per client; each call must return t + i + 1000. The
// server counts one session per client connection.
TEST_F(ServerTest, ManyRequestsAndSeveralConnections) {
    Serving s(server);
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < 3; ++i) clients.push_back(std::make_unique<Client>("127.0.0.1", s.port(), 5));
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 12; ++t)
        threads.emplace_back([&, t] {
            Client& c = *clients[t % 3];
            for (int i = 0; i < 100; ++i)
                if (c.send<PeerCmd::Add>(RemoteId(t), i, 1000LL) != t + i + 1000) ++wrong;
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(server.getNumberOfSessions(), 3u);
}

TEST_F(ServerTest, StoppingWhileRequestsWaitFailsThem) {
    auto serving = std::make_unique<Serving>(server);
    Client c("127.0.0.1", serving->port(), 5);
    auto first = c.do_send_async<PeerCmd::Hold>(std::make_tuple(RemoteId(1)));
    auto second = c.do_send_async<PeerCmd::Hold>(std::make_tuple(RemoteId(2)));
    // Spins, taking the lock each pass, until both `Hold` requests are stored.
    for (;;) {  // both requests have reached the server
        std::lock_guard<std::mutex> lock(heldMutex);
        if (held.size() == 2) break;
    }
    serving.reset();  // stop(): closes every connection, listen() returns
    EXPECT_FALSE(server.is_running());
    // Pending calls fail with MessageClient's ConnectionError, and a call made after the stop
    // fails with Client's ConnectionError.
    EXPECT_THROW(first.get(), MessageClient::ConnectionError);
    EXPECT_THROW(second.get(), MessageClient::ConnectionError);
    EXPECT_THROW(c.send<PeerCmd::Name>(), Client::ConnectionError);
}

// The second cleanup callback throws. The server logs that as a warning, and the count shows that
// the first one ran exactly once.
TEST_F(ServerTest, SessionsAreCleanedUpWhenTheyLeave) {
    std::atomic<int> cleaned{0};
    server.registerCommand<PeerCmd::AaaFirst>([&](ClientSession& session) {
        session.addCleanupCallback([&] { ++cleaned; });
        session.addCleanupCallback([] { throw std::runtime_error("cleanup fault"); });
    });
    LogCapture log(Quandrel::Logging::WARNING);
    Serving s(server);
    {
        Client c("127.0.0.1", s.port(), 5);
        c.send<PeerCmd::AaaFirst>();
        EXPECT_EQ(server.getNumberOfSessions(), 1u);
    }
    while (server.getNumberOfSessions() != 0) std::this_thread::yield();
    while (cleaned.load() == 0) std::this_thread::yield();
    EXPECT_EQ(cleaned.load(), 1);
    EXPECT_TRUE(log.contains(Quandrel::Logging::WARNING, "Exception caught during session cleanup: cleanup fault"));
}

// A raw connection for what the client never sends.
class Raw {
public:
    explicit Raw(std::uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) throw std::runtime_error("connect");
    }
    ~Raw() { ::close(fd_); }
    // MSG_NOSIGNAL turns a send to a closed peer into an error return instead of SIGPIPE. The
    // result is ignored.
    void send(const std::string& bytes) { ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // The next frame's id and body, or id 0xFFFFFFFF when the server closed.
    std::pair<std::uint32_t, std::string> next() {
        // A header has 12 bytes: bytes 4 to 7 hold the request id and bytes 8 to 11 the frame's
        // total length including the header, both big-endian. Bytes 0 to 3 are not read.
        char h[12];
        if (!read(h, 12)) return {0xFFFFFFFF, {}};
        std::uint32_t id = 0, total = 0;
        for (int i = 0; i < 4; ++i) id = (id << 8) | static_cast<unsigned char>(h[4 + i]);
        for (int i = 0; i < 4; ++i) total = (total << 8) | static_cast<unsigned char>(h[8 + i]);
        std::string body(total - 12, '\0');
        if (!read(&body[0], body.size())) return {0xFFFFFFFF, {}};
        return {id, body};
    }

private:
    // Loops over partial `recv`s. A closed peer (0) or an error gives false.
    bool read(char* p, std::size_t n) {
        while (n) {
            ssize_t r = ::recv(fd_, p, n, 0);
            if (r <= 0) return false;
            p += r;
            n -= static_cast<std::size_t>(r);
        }
        return true;
    }
    int fd_;
};

// A request body has the form LIST[STRING[name], arguments list].
std::string request(const std::string& name, const std::string& args) {
    return hand::List({hand::String({name}), args});
}

TEST_F(ServerTest, RepliesCarryTheirRequestsIdentifier) {
    Serving s(server);
    Raw raw(s.port());
    raw.send(fake::Frame(4242, request("PeerTest.Name", hand::List({}))));
    auto reply = raw.next();
    EXPECT_EQ(reply.first, 4242u);
    // The body must match the hand-built success reply byte for byte.
    EXPECT_EQ(reply.second, hand::Success(hand::String({"peer"})));
    // A compressed request is inflated before it is handled.
    raw.send(fake::Frame(7, fake::Deflate(request("PeerTest.Name", hand::List({}))), 1));
    EXPECT_EQ(raw.next().first, 7u);
}

TEST_F(ServerTest, UnansweredFailures) {
    // Without a mapper, failing requests get no reply at all.
    Server silent;  // no mapper: failures are not answered
    silent.registerCommand<PeerCmd::Fail>([](ClientSession&, const RemoteId&) -> int { throw std::runtime_error("no"); });
    silent.registerCommand<PeerCmd::Name>([](ClientSession&) { return std::string("ok"); });
    Serving s(silent);
    Raw raw(s.port());
    raw.send(fake::Frame(1, request("PeerTest.Fail", hand::List({hand::Int64({1})}))));
    raw.send(fake::Frame(2, request("PeerTest.Nope", hand::List({}))));
    // A request with no arguments node.
    raw.send(fake::Frame(3, hand::List({hand::String({"PeerTest.Name"})})));  // name only
    raw.send(fake::Frame(4, request("PeerTest.Name", hand::List({}))));
    // Replies leave in the order they are produced: had any of the first
    // three been answered, it would come before this one.
    EXPECT_EQ(raw.next().first, 4u);
}

TEST_F(ServerTest, MalformedRequestsGoToTheErrorPath) {
    Serving s(server);
    Raw raw(s.port());
    raw.send(fake::Frame(1, hand::List({hand::String({"PeerTest.Name"})})));
    auto reply = hand::Read(raw.next().second);
    // The reply's first child is INT32[code]; 101 marks an error.
    EXPECT_EQ(hand::Read(reply.children.at(0)).integers.at(0), 101);
    raw.send(fake::Frame(2, request("PeerTest.Missing", hand::List({}))));
    auto unknown = raw.next();
    EXPECT_EQ(unknown.first, 2u);
    // The unknown-command payload holds the type names, then the message, which is the command's
    // name.
    auto payload = hand::Read(hand::Read(unknown.second).children.at(1));
    EXPECT_EQ(hand::Read(payload.children.at(0)).strings, std::vector<std::string>{"UnknownCommand"});
    EXPECT_EQ(hand::Read(payload.children.at(1)).strings, std::vector<std::string>{"PeerTest.Missing"});
}

TEST_F(ServerTest, BadHeaderClosesThatConnectionOnly) {
    Serving s(server);
    Client good("127.0.0.1", s.port(), 5);
    Raw raw(s.port());
    // The server rejects this header and closes only that connection: `next` sees the close while
    // `good` is still answered.
    raw.send(fake::Header(2, 0, 0, 1, 12));
    EXPECT_EQ(raw.next().first, 0xFFFFFFFFu);
    EXPECT_EQ(good.send<PeerCmd::Name>(), "peer");
}

TEST_F(ServerTest, StopFromATaskEndsListen) {
    std::promise<std::uint16_t> bound;
    auto port = bound.get_future();
    server.post_task([&] { bound.set_value(server.getLocalPort()); });
    std::thread t([&] { server.listen("127.0.0.1", 0); });
    EXPECT_NE(port.get(), 0);
    EXPECT_TRUE(server.is_running());
    // `stop` posted as a task, and so run from the server's own side, still makes `listen` return.
    server.post_task([&] { server.stop(); });
    t.join();
    EXPECT_FALSE(server.is_running());
}

TEST_F(ServerTest, TickListenersAreCalledUntilRemoved) {
    // Counts its ticks; reached(n) waits until it has seen n.
    struct Counter : TimerTickListener {
        std::mutex mutex;
        std::condition_variable ticked;
        int ticks = 0;
        void onTimerTick() override {
            {
                std::lock_guard<std::mutex> lock(mutex);
                ++ticks;
            }
            ticked.notify_all();
        }
        int count() {
            std::lock_guard<std::mutex> lock(mutex);
            return ticks;
        }
        bool reached(int n) {
            std::unique_lock<std::mutex> lock(mutex);
            // Gives up after 30 s, so the ASSERT fails instead of hanging.
            return ticked.wait_for(lock, std::chrono::seconds(30), [&] { return ticks >= n; });
        }
    };
    Server ticking(std::chrono::milliseconds(1));
    Counter counter, witness;
    ticking.addGlobalTimerTickListener(counter);
    // Adding the same listener twice has no effect: at removal its count equals the witness's.
    ticking.addGlobalTimerTickListener(counter);  // once only
    ticking.addGlobalTimerTickListener(witness);
    Serving s(ticking);
    ASSERT_TRUE(counter.reached(3));
    std::promise<std::pair<int, int>> removed;
    // Removal and both reads run as one task, so no tick can fall between them and the counts
    // compare exactly.
    ticking.post_task([&] {
        ticking.removeGlobalTimerTickListener(counter);
        removed.set_value({counter.count(), witness.count()});
    });
    const auto [atRemoval, witnessed] = removed.get_future().get();
    EXPECT_EQ(atRemoval, witnessed) << "a listener added twice is called once a tick";
    // Three more ticks reach the listener still there, none the removed one.
    ASSERT_TRUE(witness.reached(witnessed + 3));
    EXPECT_EQ(counter.count(), atRemoval);
}

TEST(ServerRegistration, DuplicatesAndEmptyFunctionsAreRefused) {
    Server s;
    try {
        // The name clashes with the built-in command, so registration throws.
        s.registerCommandImpl("RPC.Server.GetCommands", [](ClientSession&, RecursiveAttribute, Server::Completion) {});
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Command already registered: RPC.Server.GetCommands");
    }
    try {
        s.registerCommandImpl("X", nullptr);
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Invalid ExecuteFunction.");
    }
}

TEST(ServerObjects, RegistryLookups) {
    Server s;
    AbstractServerObject object(s, RemoteId(31));
    {
        std::lock_guard<std::mutex> lock(ServerObjectInterface::GetMutex());
        // The object is registered by hand under the registry's mutex, and erased at the end so
        // the shared registry holds no pointer to it once it is gone.
        ServerObjectInterface::GetRegisteredObjects(lock)[object.getRemoteId()] = &object;
    }
    EXPECT_EQ(ServerObjectInterface::FindInterfaceById(RemoteId(31)), &object);
    EXPECT_EQ(&ServerObjectInterface::GetInterfaceById(RemoteId(31)).getServer(), &s);
    // Integer 31 and string "31" are different ids.
    EXPECT_EQ(ServerObjectInterface::FindInterfaceById(RemoteId("31")), nullptr);
    try {
        ServerObjectInterface::GetInterfaceById(RemoteId(32));
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Remote object not found: 32");
    }
    std::lock_guard<std::mutex> lock(ServerObjectInterface::GetMutex());
    ServerObjectInterface::GetRegisteredObjects(lock).erase(RemoteId(31));
}

}  // namespace

// A traffic-server connection: adding and removing it, what its failures
// become, the order of its teardown, and when its errors are translated.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <future>
#include <optional>
#include <thread>

#include "api/testing/Connected.h"
#include "api/core/Exception.h"
#include "api/server/LoadweaverInterface.h"
#include "api/server/LoadweaverServerServiceInfo.h"
#include "api/server/PhysicalInterface.h"
#include "api/core/PrivateExceptions.h"
#include "api/server/User.h"
#include "api/detail/ConnectTimeout.h"
#include "api/detail/ConnectionCore.h"
#include "communication/Exception.h"
#include "rpc/Client.h"
#include "rpc/MessageClient.h"
#include "rpc/tests/LogCapture.h"

namespace {

using Connected::Raised;
using Connected::Root;
using Quandrel::Logging::ERROR;
using Quandrel::Logging::TRACE;
using Quandrel::Logging::WARNING;
using TrafficServer::RemoteId;
using Chain = std::vector<std::string>;

// The position of the first record containing `text`, or the record count.
std::size_t FirstRecord(const std::vector<Quandrel::Logging::LogRecord>& records, const std::string& text) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].second.find(text) != std::string::npos) return i;
    // Returning the count for an absent text makes it compare after every found position. A check
    // such as EXPECT_LT(x, records.size()) therefore also proves the record exists.
    return records.size();
}

TEST(ServerConnection, AddingConnectsDiscoversAndListsTheServer) {
    // Captured at TRACE so the "Created ..." records below are kept.
    LogCapture log(TRACE);
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServer* server = root.add(peer);

    EXPECT_EQ(root.servers.ServerGet(), std::vector<API::LoadweaverServer*>{server});
    EXPECT_EQ(root.servers.ServerCount(), 1);
    EXPECT_EQ(server->ParentGet(), &root.node);
    // Adding journals only the interface discovery.
    EXPECT_EQ(peer.names(), Chain{"Server.GetInterfaces"});
    EXPECT_EQ(server->InterfaceNamesGet(), (Chain{"trunk-1-1", "trunk-1-2", "trunk-1-3", "trunk-1-4", "nontrunk-1"}));
    EXPECT_TRUE(log.contains(TRACE, "Created LoadweaverServer 0x"));
    EXPECT_TRUE(log.contains(TRACE, "Created PhysicalInterface: 0x"));
    // Children in order of construction: the service information first.
    const auto& children = server->GetMetaDataChildren();
    // Stops the test before indexing if fewer children exist. The third child is not checked.
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]->GetMetaDataName(), "LoadweaverServerServiceInfo");
    EXPECT_EQ(children[1]->GetMetaDataName(), "PhysicalInterface");
}

TEST(ServerConnection, ConnectTimeoutIsTakenInWholeSeconds) {
    const struct {
        int64_t nanoseconds;
        int seconds;
    } cases[] = {
        {10000000000LL, 10},  {1500000000LL, 1},     {1999999999LL, 1},
        {999999999LL, 0},     {0, 0},                {-1500000000LL, -1},
        {INT64_MAX, INT_MAX}, {INT64_MIN, INT_MIN},
    };
    // Conversion truncates toward zero and clamps to int: 1999999999 ns gives 1 and -1500000000
    // gives -1, while INT64_MAX and INT64_MIN give INT_MAX and INT_MIN. Streaming the input names
    // the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(API::Detail::ConnectTimeoutSeconds(c.nanoseconds), c.seconds) << c.nanoseconds;
}

TEST(ServerConnection, FailedConnectionsBecomeApiErrors) {
    std::uint16_t closedPort;
    {
        // The peer is destroyed at the end of this scope, leaving a port with no listener behind
        // it.
        TrafficServer::Server gone;
        closedPort = gone.port();
    }
    const std::string refused = "127.0.0.1:" + std::to_string(closedPort);
    // A refused connection is a time-out for the messaging client and is
    // never probed; a host that does not resolve is probed.
    const struct {
        std::string host;
        bool previousGeneration;
        bool incompatible;
        std::string info;
        int probes;
    } cases[] = {
        {"127.0.0.1", false, false, refused, 0},
        {"127.0.0.1", true, false, refused, 0},
        {"a..b", false, false, "a..b:" + std::to_string(closedPort), 1},
        {"a..b", true, true, "a..b", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host + (c.previousGeneration ? " with 1.x" : ""));
        int probes = 0;
        // The probe counts its calls, checks it was given the case's host, and answers whether
        // that host is of the previous generation.
        Root root([&](const std::string& host) {
            ++probes;
            EXPECT_EQ(host, c.host);
            return c.previousGeneration;
        });
        try {
            // 1000000000 ns is a one-second connect timeout, as ConnectTimeoutSeconds computes.
            root.servers.ServerAdd(root.node, c.host, closedPort, 1000000000LL);
            // ADD_FAILURE rather than FAIL keeps the loop going for the remaining cases.
            ADD_FAILURE() << "connected";
        } catch (const API::LoadweaverServerIncompatible& e) {
            EXPECT_TRUE(c.incompatible);
            EXPECT_EQ(e.getInfo(), c.info);
            EXPECT_EQ(e.getPublicName(), "LoadweaverServerIncompatible");
        } catch (const API::LoadweaverServerUnreachable& e) {
            EXPECT_FALSE(c.incompatible);
            EXPECT_EQ(e.getInfo(), c.info);
            EXPECT_EQ(e.getMessage(), "Failed to connect with the Loadweaver server: " + c.info);
        }
        EXPECT_EQ(probes, c.probes);
        // A failed add must leave neither a registered server nor a child node.
        EXPECT_EQ(root.servers.ServerCount(), 0);
        EXPECT_TRUE(root.node.GetMetaDataChildren().empty());
    }
}

TEST(ServerConnection, ServerErrorOfTheFirstDiscoveryIsUntranslatedLaterOnesAreTranslated) {
    const Chain chain{"DomainError", "ConfigError", "BadIPAddress", "BadIPv4Address"};
    TrafficServer::Server peer;
    Root root;
    // The chain runs from the most general type name to the most specific, and "bad address" is
    // the message.
    peer.fail("Server.GetInterfaces", chain, "bad address");
    try {
        root.add(peer);
        ADD_FAILURE() << "added";
    } catch (const API::Exception& e) {
        ADD_FAILURE() << "translated: " << e.what();
    } catch (const Quandrel::RPC::Exception& e) {
        EXPECT_EQ(e.getTypeNames(), chain);
        EXPECT_EQ(e.getMessage(), "bad address");
    }
    EXPECT_EQ(root.servers.ServerCount(), 0);

    // The failure is removed so the second add succeeds, and the same failure is then set again
    // for Update.
    peer.clear("Server.GetInterfaces");
    API::LoadweaverServer* server = root.add(peer);
    peer.fail("Server.GetInterfaces", chain, "bad address");
    // Update repeats the discovery, and now the error becomes the most specific known class. Its
    // public name is the chain's second entry, its code the last, its info the message and its
    // server the host.
    const auto e = Raised<API::PrivateExceptions::BadIPv4Address>([&] { server->Update(); });
    EXPECT_EQ(e.getPublicName(), "ConfigError");
    EXPECT_EQ(e.GetCode(), "BadIPv4Address");
    EXPECT_EQ(e.getInfo(), "bad address");
    EXPECT_EQ(e.GetServer(), "127.0.0.1");
}

TEST(ServerConnection, ServerErrorsFallBackToTheNearestKnownName) {
    std::optional<LogCapture> log;  // one per case; declared first, it outlives the threads that log
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    const struct {
        Chain chain;
        std::string code;
        std::string info;
        bool warned;
    } cases[] = {
        {{"DomainError", "ConfigError", "NewKindOfError"}, "ConfigError", "m", false},
        {{"DomainError", "InProgressError", "ConfigAttemptedDuringRun"}, "ConfigAttemptedDuringRun", "m", false},
        {{"Unheard"}, "TechnicalError", "Unheard (m)", true},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so the warning check sees only this case's records.
        log.emplace(TRACE);
        peer.fail("Server.GetCurrentTimestamp", c.chain, "m");
        const auto e = Raised<API::Exception>([&] { server->TimestampGet(); });
        EXPECT_EQ(e.GetCode(), c.code);
        EXPECT_EQ(e.getInfo(), c.info);
        EXPECT_EQ(e.GetServer(), "127.0.0.1");
        EXPECT_EQ(log->contains(WARNING, "No exception dispatcher for name=Unheard value=m"), c.warned);
    }
}

TEST(ServerConnection, ACommandTheServerDoesNotListIsATechnicalError) {
    LogCapture log(TRACE);
    // The peer leaves Server.GetCurrentTimestamp out of its handshake.
    TrafficServer::Server peer({{"Server.GetCurrentTimestamp"}, nullptr});
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    const auto e = Raised<API::TechnicalError>([&] { server->TimestampGet(); });
    // The client refuses the unlisted command itself: the count below stays 0. Its UnknownCommand
    // error has no dispatcher, so it becomes a TechnicalError whose info holds the name and the
    // command.
    EXPECT_EQ(e.getInfo(), "UnknownCommand (Server.GetCurrentTimestamp)");
    EXPECT_TRUE(log.contains(WARNING, "No exception dispatcher for name=UnknownCommand value=Server.GetCurrentTimestamp"));
    EXPECT_EQ(peer.count("Server.GetCurrentTimestamp"), 0u);
}

TEST(ServerConnection, DecodingErrorsReachTheCallerUnchanged) {
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    // A packed string answers a command that expects a number. The failed decode's std::bad_cast
    // passes through untranslated.
    peer.answer("Server.GetCurrentTimestamp", Quandrel::RPC::Pack(std::string("not a number")));
    EXPECT_THROW(server->TimestampGet(), std::bad_cast);
}

TEST(ServerConnection, ConnectionLostDuringAndAfterACall) {
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    peer.hold("Server.GetCurrentTimestamp");
    auto waiting = std::async(std::launch::async, [server] { return server->TimestampGet(); });
    // Waits until the peer has received the held request, so the stop happens while the call is in
    // flight.
    ASSERT_TRUE(peer.awaitCount("Server.GetCurrentTimestamp", 1));
    peer.stop();
    // The waiting request gets the message layer's own error, untranslated.
    EXPECT_THROW(waiting.get(), Quandrel::RPC::MessageProtocol::MessageClient::ConnectionError);
    // A call after the loss is refused as Unreachable with host:port as its info.
    const auto e = Raised<API::LoadweaverServerUnreachable>([&] { server->TimestampGet(); });
    EXPECT_EQ(e.getInfo(), "127.0.0.1:" + std::to_string(peer.port()));
    EXPECT_EQ(e.GetServer(), "127.0.0.1");
    // A server whose connection is gone can still be removed.
    root.servers.ServerRemove(*server);
    EXPECT_EQ(root.servers.ServerCount(), 0);
}

// The first step of a connection's teardown (ConnectionCore::AbandonWaiting)
// frees every other thread for good: a request waiting then fails, and so
// does one made afterwards (a packet dump's download asking for its next
// part between two requests), at once and unsent, while the tearing-down
// thread's own requests are answered as ever.
TEST(ServerConnection, OnceTheTeardownHasBegunOnlyItsThreadIsServed) {
    TrafficServer::Server peer;
    // A bare ConnectionCore, built without a registry, so AbandonWaiting can be called directly.
    API::Detail::ConnectionCore core("127.0.0.1", peer.port(), Connected::kTimeout);
    const auto other = [&core] {
        try {
            core.client.send<Quandrel::Communication::Server::GetCurrentTimestamp>();
            return "answered";
        } catch (const Quandrel::RPC::Client::RequestAbandoned& e) {
            // The text " before it was sent " marks a request refused before it was sent; any
            // other RequestAbandoned was abandoned while waiting.
            return std::string(e.what()).find(" before it was sent ") != std::string::npos ? "unsent" : "abandoned";
        }
    };
    peer.hold("Server.GetCurrentTimestamp");
    auto waiting = std::async(std::launch::async, other);
    ASSERT_TRUE(peer.awaitCount("Server.GetCurrentTimestamp", 1));
    // Called from the test's thread, which makes it the tearing-down thread.
    core.AbandonWaiting();
    EXPECT_STREQ(waiting.get(), "abandoned");
    // Releasing the hold lets the test thread's own request below be answered.
    peer.clear("Server.GetCurrentTimestamp");
    // A new thread is not the tearing-down one, so its request is refused unsent.
    EXPECT_STREQ(std::async(std::launch::async, other).get(), "unsent");
    EXPECT_STREQ(other(), "answered");
    // Two requests arrive: the abandoned one and the test thread's own. The unsent one never
    // reaches the peer.
    EXPECT_EQ(peer.count("Server.GetCurrentTimestamp"), 2u);
}

TEST(ServerConnection, HandleErrorTranslatesErrorsRaisedOnTheClient) {
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    // An error built on the client side (argument 0), not one received from the server.
    Quandrel::Communication::InvalidConfig error(0);
    // It is translated like a server's error: info "0", public name ConfigError, and the
    // connection's host as server.
    const auto e = Raised<API::PrivateExceptions::InvalidConfig>([&] { server->HandleError(error); });
    EXPECT_EQ(e.getInfo(), "0");
    EXPECT_EQ(e.GetServer(), "127.0.0.1");
    EXPECT_EQ(e.getPublicName(), "ConfigError");
}

// One teardown order, whether the root removes the server (Finalize, then
// delete) or the server is deleted without Finalize.
TEST(ServerConnection, TeardownReleasesUsersThenInterfacesWithTheirPortsThenServiceInfoThenCloses) {
    for (const bool removal : {true, false}) {
        SCOPED_TRACE(removal ? "removal" : "destructor without Finalize");
        // Started at the teardown; declared first, it outlives the peer's
        // thread, which logs the session's clean-up as the peer stops.
        std::optional<LogCapture> log;
        TrafficServer::Server peer;
        Root root;
        API::LoadweaverServer* server = nullptr;
        // The removal case goes through the registry. The other builds and initializes the server
        // by hand so it can be deleted directly.
        if (removal) {
            server = root.add(peer);
        } else {
            server = new API::LoadweaverServer(root.node, "127.0.0.1", peer.port(), Connected::kTimeout);
            server->Initialize();
        }
        // Two ports and a packet dump give the teardown destroy commands to send, checked by the
        // journal at the end.
        server->PortCreate("trunk-1-2");
        server->PortCreate("nontrunk-1");
        server->PacketDumpCreate("trunk-1-2");
        peer.edit([](TrafficServer::Profile& p) { p.users[RemoteId(12)] = {"alice@lab"}; });
        // Fetching the users creates the User child whose finalization is checked below.
        ASSERT_EQ(server->UsersGet().size(), 1u);
        // Clears the journal so the check below sees only teardown commands.
        peer.forget();

        // The capture starts just before teardown, so the records hold only teardown.
        log.emplace(TRACE);
        if (removal)
            root.servers.ServerRemove(*server);
        else
            delete server;
        const auto records = log->records();
        const std::size_t users = FirstRecord(records, "Finalizing API::ChildObject<API::User>*");
        const std::size_t physical = FirstRecord(records, "Finalizing API::ChildObject<API::PhysicalInterface>*");
        const std::size_t ports = FirstRecord(records, "Finalizing API::ChildObject<API::LoadweaverPort>*");
        const std::size_t dumps = FirstRecord(records, "Finalizing API::ChildObject<API::PacketDump>*");
        const std::size_t info = FirstRecord(records, "Finalizing API::ChildObject<API::LoadweaverServerServiceInfo>*");
        const std::size_t destroyed = FirstRecord(records, "Destroyed LoadweaverServer 0x");
        // Because an absent record's position equals the count, this chain, ending below the
        // count, also proves every record exists.
        EXPECT_LT(users, physical);
        EXPECT_LT(physical, ports);
        EXPECT_LT(ports, dumps);
        EXPECT_LT(dumps, info);
        EXPECT_LT(info, records.size());
        // Removal finalizes before it deletes; the destructor notes first.
        if (removal)
            EXPECT_LT(info, destroyed);
        else
            EXPECT_LT(destroyed, users);
        EXPECT_LT(destroyed, records.size());
        EXPECT_EQ(root.servers.ServerCount(), 0);
        // Every destroy command was sent before the connection closed. The
        // peer's thread journals them after the close may have returned:
        // wait for all three, not only the first kind.
        ASSERT_TRUE(peer.awaitCount("PacketDump.Destroy", 1));
        // The counts match the creates above: one packet dump and two ports.
        ASSERT_TRUE(peer.awaitCount("Port.Destroy", 2));
        // The journal's order differs from the finalize order logged above: a Port.Destroy comes
        // on each side of the PacketDump.Destroy.
        EXPECT_EQ(peer.names(), (Chain{"Port.Destroy", "PacketDump.Destroy", "Port.Destroy"}));
    }
}

// Each object of the server's tree, once finalized, refuses every further
// use with its own class's text (the objects stay listed: their owners
// finalize them again, which does nothing, and delete them).
TEST(ServerConnection, FinalizedObjectsRefuseUseWithTheirClassText) {
    using Use = std::function<void()>;
    // Finalizes one object of the server and gives a use of it.
    using Finalize = std::function<Use(API::LoadweaverServer&)>;
    const struct {
        const char* what;
        Finalize finalize;
        const char* text;
    } cases[] = {
        {"server",
         [](API::LoadweaverServer& s) -> Use {
             s.Finalize();
             // The returned use captures the server by reference; the server outlives it within
             // the loop body.
             return [&s] { s.TimestampGet(); };
         },
         "LoadweaverServer: the connection has been closed."},
        {"service information",
         [](API::LoadweaverServer& s) -> Use {
             API::LoadweaverServerServiceInfo* info = s.ServiceInfoGet();
             info->Finalize();
             return [info] { info->ConnectionHostGet(); };
         },
         "LoadweaverServerServiceInfo: the service information has been finalized."},
        {"physical interface",
         [](API::LoadweaverServer& s) -> Use {
             // at(0) throws if the server has no physical interface.
             API::PhysicalInterface* physical = s.PhysicalInterfacesGet().at(0);
             physical->Finalize();
             return [physical] { physical->LoadweaverInterfaceGet(); };
         },
         "PhysicalInterface: the physical interface has been finalized."},
        {"port-creation interface",
         [](API::LoadweaverServer& s) -> Use {
             // "nontrunk-1" is one of the default peer's interfaces, listed in the first test.
             API::LoadweaverInterface* interface = s.InterfaceGetByName("nontrunk-1");
             interface->Finalize();
             return [interface] { interface->PortCreate(); };
         },
         "LoadweaverInterface: the interface has been finalized."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TrafficServer::Server peer;
        Root root;
        // The server is finalized before the journal is cleared, so the emptiness check covers
        // only the uses.
        const Use use = c.finalize(*root.add(peer));
        peer.forget();
        // A second attempt shows the refusal persists and does not change after the first.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                use();
                ADD_FAILURE() << "used after Finalize";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), c.text);
            }
        }
        EXPECT_TRUE(peer.journal().empty()) << "refused before anything is sent";
    }
}

TEST(ServerConnection, ServersAreIndependentAndRemovedByIdentity) {
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServer* first = root.add(peer);
    API::LoadweaverServer* second = root.add(peer);
    API::LoadweaverServer* third = root.add(peer);
    // Each server added, even to the same peer, has its own client and its own interface objects.
    EXPECT_NE(&first->getClient(), &second->getClient());
    EXPECT_EQ(second->InterfaceNamesGet(), first->InterfaceNamesGet());
    EXPECT_NE(second->PhysicalInterfacesGet()[0], first->PhysicalInterfacesGet()[0]);

    // The proxy turns false once the watched server is deleted, which shows that removal deletes
    // it.
    proxy::Proxy<API::LoadweaverServer> watch(second);
    root.servers.ServerRemove(*second);
    EXPECT_FALSE(watch);
    // The remaining servers keep their order.
    EXPECT_EQ(root.servers.ServerGet(), (std::vector<API::LoadweaverServer*>{first, third}));

    // A server another registry holds is not this registry's to remove.
    Root other;
    API::LoadweaverServer* foreign = other.add(peer);
    // Removing a server held by another registry changes neither registry's count.
    root.servers.ServerRemove(*foreign);
    EXPECT_EQ(root.servers.ServerCount(), 2);
    EXPECT_EQ(other.servers.ServerCount(), 1);

    root.servers.ServerRemoveAll();
    EXPECT_EQ(root.servers.ServerCount(), 0);
}

TEST(ServerConnection, ADescriptionAsksForTheTimestampEachTime) {
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    peer.forget();
    const std::string first = server->DescriptionGet();
    server->DescriptionGet();
    // Two descriptions send two timestamp requests: nothing is cached between calls.
    EXPECT_EQ(peer.count("Server.GetCurrentTimestamp"), 2u);
    // The peer's timestamp answer appears in the description text.
    EXPECT_NE(first.find("Timestamp: 1700000000000000000"), std::string::npos) << first;
}

TEST(ServerConnection, OperationsAfterFinalizeAreRefused) {
    TrafficServer::Server peer;
    // A plain node with no registry, so the server's life is driven by hand.
    TestObjects::Node root(nullptr, "Loadweaver");
    auto* server = new API::LoadweaverServer(root, "127.0.0.1", peer.port(), Connected::kTimeout);
    server->Initialize();
    server->Finalize();
    EXPECT_THROW(server->TimestampGet(), std::runtime_error);
    EXPECT_THROW(server->PhysicalInterfacesGet(), std::runtime_error);
    // Even the client accessor refuses after Finalize. Deleting the finalized server below is
    // still allowed.
    EXPECT_THROW(server->getClient(), std::runtime_error);
    delete server;
}

}  // namespace

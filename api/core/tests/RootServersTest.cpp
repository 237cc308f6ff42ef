// The root's traffic servers: what the root forwards to its registry, and
// that tearing the root down releases its servers (their ports sending their
// destroy commands) before anything else.
#include <gtest/gtest.h>

#include <cstdlib>

#include "api/testing/Connected.h"
#include "api/core/Exception.h"
#include "api/core/LiveObjects.h"
#include "api/core/Loadweaver.h"
#include "api/port/LoadweaverPort.h"

namespace {

using Connected::kTimeout;

// Two servers added for the same peer are separate entries, listed in the order of adding, and
// each appears as an indented block in the root's description; once all are removed the
// description is the bare root block.
TEST(RootServers, AddListRemove) {
    TrafficServer::Server peer;
    API::Loadweaver* root = API::Loadweaver::InstanceGet();
    API::LoadweaverServer* first = root->ServerAdd("127.0.0.1", peer.port(), kTimeout);
    API::LoadweaverServer* second = root->ServerAdd("127.0.0.1", peer.port(), kTimeout);
    EXPECT_EQ(first->ParentGet(), root);
    EXPECT_EQ(root->ServerGet(), (std::vector<API::LoadweaverServer*>{first, second}));
    EXPECT_EQ(root->ServerCount(), 2);
    EXPECT_NE(root->DescriptionGet().find("  LoadweaverServer: {\n"), std::string::npos);

    root->ServerRemove(*first);
    EXPECT_EQ(root->ServerGet(), std::vector<API::LoadweaverServer*>{second});
    root->ServerRemoveAll();
    EXPECT_EQ(root->ServerCount(), 0);
    EXPECT_EQ(root->DescriptionGet(), "Loadweaver: {\n}\n");
}

// Three ports on two servers give one StartPorts request per server, 2 in all; stopping or
// refreshing an empty list sends nothing, while PortsStopAll sends one StopPorts per server.
TEST(RootServers, PortsStartOneRequestPerServerAndRefreshNothing) {
    TrafficServer::Server peer;
    API::Loadweaver* root = API::Loadweaver::InstanceGet();
    API::LoadweaverServer* first = root->ServerAdd("127.0.0.1", peer.port(), kTimeout);
    API::LoadweaverServer* second = root->ServerAdd("127.0.0.1", peer.port(), kTimeout);
    std::vector<API::LoadweaverPort*> ports{first->PortCreate("trunk-1-1"), second->PortCreate("nontrunk-1"),
                                            first->PortCreate("trunk-1-2")};
    root->PortsStart(ports);
    root->PortsStop({});
    root->ResultsRefresh({});
    EXPECT_EQ(peer.count("Server.StartPorts"), 2u);
    EXPECT_EQ(peer.count("Server.StopPorts"), 0u);
    root->PortsStopAll();
    EXPECT_EQ(peer.count("Server.StopPorts"), 2u);
    // Removes the servers so the root that InstanceGet returns holds none for the tests that
    // follow.
    root->ServerRemoveAll();
}

TEST(RootServers, UnreachableServerIsNotListed) {
    // The peer ends with its scope, so ServerAdd dials a port that no peer serves any more.
    std::uint16_t closedPort;
    {
        TrafficServer::Server gone;
        closedPort = gone.port();
    }
    API::Loadweaver* root = API::Loadweaver::InstanceGet();
    try {
        root->ServerAdd("127.0.0.1", closedPort, kTimeout);
        ADD_FAILURE() << "connected";
    } catch (const API::LoadweaverServerUnreachable& e) {
        EXPECT_EQ(e.getInfo(), "127.0.0.1:" + std::to_string(closedPort));
    }
    EXPECT_EQ(root->ServerCount(), 0);
}

TEST(RootServersDeathTest, DestroyingTheRootReleasesItsServersWhileConnected) {
    // The threadsafe style runs the block in a fresh run of the test binary, so destroying the
    // root there leaves this process's root in place; exit codes 3, 4 and 5 tell which check
    // failed.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TrafficServer::Server peer;
            API::Loadweaver* root = API::Loadweaver::InstanceGet();
            API::LoadweaverServer* server = root->ServerAdd("127.0.0.1", peer.port(), kTimeout);
            server->PortCreate("trunk-1-3");
            const API::LiveObjects::Handle handle = API::LiveObjects::Track(server);
            API::Loadweaver::DestroyInstance();
            if (API::LiveObjects::IsLive(handle)) std::exit(3);
            // The port's destroy command went out before the connection closed.
            if (!peer.awaitCount("Port.Destroy", 1)) std::exit(4);
            std::exit(API::LiveObjects::Count() == 0 ? 0 : 5);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

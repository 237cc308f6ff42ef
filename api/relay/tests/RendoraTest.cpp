// A relay connection against the library's own serving side: adding one
// (refused, or a connection error of any kind, as RendoraUnreachable), and
// its errors carrying the relay's host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/core/Exception.h"
#include "api/core/PrivateExceptions.h"
#include "api/relay/RelayRegistry.h"
#include "api/relay/Rendora.h"
#include "api/testing/TestObjects.h"
#include "api/testing/TrafficServer.h"
#include "communication/RDDaemonTypes.h"

namespace {
namespace relay_connection {

namespace RD = Quandrel::Communication::RDDaemon;

constexpr int64_t kTimeout = 10000000000LL;

TrafficServer::Server::Options Relay() {
    return {{}, [](TrafficServer::Server& s) {
                s.serve<RD::GetDeviceListSize>([] { return 3LL; });
                s.serve<RD::GetCurrentTimestamp>([] { return 1700000000000000000LL; });
            }};
}

struct Root {
    ~Root() { relays.RemoveAll(); }
    TestObjects::Node node{nullptr, "Loadweaver"};
    API::Detail::RendoraRegistry relays;
};

TEST(RendoraConnection, ErrorsNameTheirRelayHost) {
    TrafficServer::Server peer(Relay());
    Root root;
    const struct {
        const char* host;
    } hosts[] = {{"127.0.0.1"}, {"localhost"}};
    std::vector<API::Rendora*> relays;
    for (const auto& h : hosts) relays.push_back(root.relays.Add(root.node, h.host, peer.port(), kTimeout));
    peer.fail("RDDaemon.GetDeviceListSize", {"DomainError", "ConfigError", "BadIPAddress", "BadIPv4Address"}, "bad");
    for (std::size_t i = 0; i < relays.size(); ++i) {
        try {
            relays[i]->DeviceListLengthGet();
            ADD_FAILURE() << hosts[i].host;
        } catch (const API::PrivateExceptions::BadIPv4Address& e) {
            EXPECT_EQ(e.GetServer(), hosts[i].host);
            EXPECT_EQ(e.getInfo(), "bad");
        }
    }
    EXPECT_EQ(relays[0]->TimestampGet(), 1700000000000000000LL);
}

TEST(RendoraConnection, ARefusedConnectionIsUnreachableAndListsNothing) {
    Root root;
    std::uint16_t port = 0;
    {
        TrafficServer::Server gone(Relay());
        port = gone.port();
    }
    try {
        root.relays.Add(root.node, "127.0.0.1", port, 2000000000LL);
        ADD_FAILURE() << "connected";
    } catch (const API::RendoraUnreachable& e) {
        EXPECT_EQ(e.getInfo(), "127.0.0.1:" + std::to_string(port));
    }
    EXPECT_EQ(root.relays.Count(), 0);
}

}  // namespace relay_connection
}  // namespace

// A relay connection against the library's own serving side: adding one
// (refused, or a connection error of any kind, as RendoraUnreachable), and
// its errors carrying the relay's host.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "api/core/Exception.h"
#include "api/core/PrivateExceptions.h"
#include "api/detail/Sleep.h"
#include "api/relay/RelayRegistry.h"
#include "api/relay/Rendora.h"
#include "api/roamlet/Roamlet.h"
#include "api/testing/TestObjects.h"
#include "api/testing/TrafficServer.h"
#include "communication/MobileDeviceTypes.h"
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

namespace {
namespace relay_start {

namespace MD = Quandrel::Communication::MobileDevice;
namespace RD = Quandrel::Communication::RDDaemon;

constexpr long long kRelayNow = 1700000000000000000LL;

std::vector<long long>& Slept() {
    static std::vector<long long> slept;
    return slept;
}

// The sleeps recorded instead of slept while it lives.
struct RecordedSleeps {
    RecordedSleeps() : previous(API::Detail::SetSleeper([](long long nanoseconds) { Slept().push_back(nanoseconds); })) {
        Slept().clear();
    }
    ~RecordedSleeps() { API::Detail::SetSleeper(previous); }
    API::Detail::Sleeper previous;
};

// Devices that answer only what a Roamlet's construction needs (the
// address-only network read, no capabilities), on a relay whose clock reads
// `now` and whose devices start at `start`.
TrafficServer::Server::Options StartingAt(long long start, long long now) {
    return {{}, [start, now](TrafficServer::Server& s) {
                s.serve<RD::GetCurrentTimestamp>([now] { return now; });
                s.serve<RD::StartMobileDevices>([start](const std::vector<Quandrel::RPC::RemoteId>&) { return start; });
                s.serve<MD::Create>([](const std::string&, const std::string&) { return Quandrel::RPC::RemoteId(7); });
                s.serve<MD::DeviceIPv4Get>([](const Quandrel::RPC::RemoteId&) { return std::string("10.0.0.7"); });
                s.serve<MD::Destroy>([](const Quandrel::RPC::RemoteId&) {});
            }};
}

// A start `delay` ns after the relay's fixed clock.
TrafficServer::Server::Options Starting(long long delay) { return StartingAt(kRelayNow + delay, kRelayNow); }

TEST(RoamletsStartAndWait, SleepsUntilALaterStartAndNotForAPastOne) {
    for (long long delay : {5000000000LL, -5000000000LL}) {
        SCOPED_TRACE(delay);
        RecordedSleeps sleeps;
        TrafficServer::Server peer(Starting(delay));
        relay_connection::Root root;
        API::Rendora* relay = root.relays.Add(root.node, "127.0.0.1", peer.port(), 10000000000LL);
        API::Detail::RoamletsStartAndWait({relay->DeviceGet("phone")});
        EXPECT_EQ(peer.names().back(), "RDDaemon.GetCurrentTimestamp");
        if (delay > 0) {
            ASSERT_EQ(Slept().size(), 1u);
            EXPECT_GT(Slept()[0], 0);
            EXPECT_LE(Slept()[0], delay);
        } else {
            EXPECT_TRUE(Slept().empty());
        }
    }
}

// The start in local time is now + (start - relay clock): a relay may send
// any two times, and what leaves the signed 64-bit range stops at its end.
TEST(RoamletsStart, TimesBeyondTheRangeStopAtItsEnds) {
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    const struct {
        long long start, relayNow, expected;
        bool waits;
    } cases[] = {
        // The difference alone is beyond the top, or the bottom.
        {kMax, kMin, kMax, true},
        {kMax, -1, kMax, true},
        {kMin, kMax, kMin, false},
        {kMin, kMax / 2, kMin, false},
        // The difference fits; the local time added to it does not.
        {kMax, 0, kMax, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " at " + std::to_string(c.relayNow));
        RecordedSleeps sleeps;
        TrafficServer::Server peer(StartingAt(c.start, c.relayNow));
        relay_connection::Root root;
        API::Rendora* relay = root.relays.Add(root.node, "127.0.0.1", peer.port(), 10000000000LL);
        API::Roamlet* roamlet = relay->DeviceGet("phone");
        EXPECT_EQ(API::Detail::RoamletsStart({roamlet}), c.expected);
        API::Detail::RoamletsStartAndWait({roamlet});
        if (c.waits) {
            // Until the end of the range: far beyond any local clock's now.
            EXPECT_EQ(Slept().size(), 1u);
            for (long long slept : Slept()) EXPECT_GT(slept, kMax / 2);
        } else {
            EXPECT_TRUE(Slept().empty());
        }
    }
}

}  // namespace relay_start
}  // namespace

// The echo classes' client-side rules that the Python tests cannot pin
// down: the identifier counter's wrap from 65535 to 0 (the generator seeded
// in a child process, so no other test sees it) and the INFO line of a
// reading from a server without the cumulative read.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "api/icmp/EchoCore.h"
#include "api/icmp/ICMPEchoSession.h"
#include "api/icmp/ICMPEchoSessionInfo.h"
#include "api/icmp/ICMPProtocol.h"
#include "api/icmp/ICMPv6EchoSession.h"
#include "api/icmp/ICMPv6EchoSessionInfo.h"
#include "api/icmp/ICMPv6Protocol.h"
#include "api/port/IPv4Configuration.h"
#include "api/port/IPv6Configuration.h"
#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverServer.h"
#include "api/testing/Connected.h"
#include "communication/ICMPv4Types.h"
#include "communication/ICMPv6Types.h"
#include "communication/IPv4Types.h"
#include "communication/IPv6Types.h"
#include "rpc/tests/LogCapture.h"

namespace {

namespace EchoRules {

using TrafficServer::RemoteId;
namespace I4 = Quandrel::Communication::ICMPv4;
namespace I6 = Quandrel::Communication::ICMPv6;

// An empty family tag of its own, so NextEchoIdentifier<WrapFamily> starts a counter that no other
// test has touched.
struct WrapFamily {};

// A seed whose first rand() ends in 0xFFFF, found and used in a child.
TEST(EchoIdentifiers, TheCounterStartsAtTheLow16BitsOfRandAndWrapsTo0) {
    // Seeding rand() and starting the counter both change process-wide state, so they happen in a
    // child process that ends before other tests run.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Tries seeds from 1 upward until the first rand() after srand has 0xFFFF in its low 16
        // bits.
        unsigned seed = 1;
        for (;; ++seed) {
            std::srand(seed);
            if ((std::rand() & 0xFFFF) == 0xFFFF) break;
        }
        // Reseeding replays that same first value, so the counter's starting read of rand() gives
        // 65535.
        std::srand(seed);
        const int first = API::Detail::NextEchoIdentifier<WrapFamily>();
        const int second = API::Detail::NextEchoIdentifier<WrapFamily>();
        const int third = API::Detail::NextEchoIdentifier<WrapFamily>();
        // The child reports through its exit code, since a gtest failure inside it would not reach
        // the parent; _Exit skips the child's atexit and static teardown.
        std::_Exit(first == 65535 && second == 0 && third == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal fails here rather than being read as a status.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A server of the layer 3 objects and both echo areas, with the older
// counter read only.
TrafficServer::Server::Options WithOlderEcho() {
    // The fake server serves creation, the setters, destroy and GetStats for both families, but no
    // cumulative snapshot, so every reading takes the older path.
    TrafficServer::Server::Options options;
    options.extra = [](TrafficServer::Server& peer) {
        peer.serve<Quandrel::Communication::IPv4::AddIPv4Protocol>([](const RemoteId&) { return RemoteId(700); });
        peer.serve<Quandrel::Communication::IPv6::AddIPv6Protocol>([](const RemoteId&) { return RemoteId(701); });
        // Each create returns a fixed id, distinct from the others.
        peer.serve<I4::CreateSession>([](const RemoteId&, int) { return RemoteId(710); });
        peer.serve<I4::SetDataSize>([](const RemoteId&, int) {});
        peer.serve<I4::SetEchoLoopCount>([](const RemoteId&, long long) {});
        peer.serve<I4::SetEchoLoopInterval>([](const RemoteId&, long long) {});
        peer.serve<I4::SetTTL>([](const RemoteId&, int) {});
        peer.serve<I4::DestroySession>([](const RemoteId&) {});
        peer.serve<I4::GetStats>([](const RemoteId&) {
            I4::Snapshot s;
            // Four distinct counts per family, so a getter wired to the wrong field shows up.
            s.rxEchoRequests = 1, s.rxEchoReplies = 2, s.txEchoRequests = 3, s.txEchoReplies = 4;
            return s;
        });
        peer.serve<I6::CreateSession>([](const RemoteId&, int) { return RemoteId(720); });
        peer.serve<I6::SetDataSize>([](const RemoteId&, int) {});
        peer.serve<I6::SetEchoLoopCount>([](const RemoteId&, long long) {});
        peer.serve<I6::SetEchoLoopInterval>([](const RemoteId&, long long) {});
        peer.serve<I6::SetHopLimit>([](const RemoteId&, int) {});
        peer.serve<I6::DestroySession>([](const RemoteId&) {});
        peer.serve<I6::GetStats>([](const RemoteId&) {
            I6::Snapshot s;
            s.rxEchoRequests = 5, s.rxEchoReplies = 6, s.txEchoRequests = 7, s.txEchoReplies = 8;
            return s;
        });
    };
    return options;
}

struct OlderEcho : ::testing::Test {
    // Started by the tests; declared first, it outlives the threads that log.
    std::optional<LogCapture> log;
    TrafficServer::Server peer{WithOlderEcho()};
    Connected::Root root;
    // Declared after root and peer, so both exist when the server is added.
    API::LoadweaverServer* server = root.add(peer);

    API::LoadweaverPort* port(const std::string& interface) {
        API::LoadweaverPort* made = server->PortCreate(interface);
        // Layer 2 is set before the caller sets layer 3 on the port.
        made->Layer2EthIISet();
        return made;
    }

    // The INFO lines with `text` the capture holds.
    static std::size_t infoLines(const LogCapture& capture, const std::string& text) {
        std::size_t n = 0;
        // Adds one for each INFO record that contains text; the comparison's bool converts to 0 or
        // 1.
        for (const auto& record : capture.records())
            n += record.first == Quandrel::Logging::INFO && record.second.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(OlderEcho, EveryOlderReadingLogsItsInfoLineAndKeepsTheTimeStamp) {
    const std::string v4 =
        "Using a pre 2.3.x call command to update the ICMPv4 session statistics.  Please update your server.";
    const std::string v6 =
        "Using a pre 2.3.x call command to update the ICMPv6 session statistics.  Please update your server.";
    // The capture starts before any object is made, so it also catches the readings taken at
    // construction.
    log.emplace(Quandrel::Logging::INFO);
    // Making the session info takes a reading: one ICMPv4 INFO line and one GetStats.
    API::ICMPEchoSessionInfo* info4 =
        port("trunk-1-1")->Layer3IPv4Set()->ProtocolIcmpGet()->SessionAdd(7)->SessionInfoGet();
    API::ICMPv6EchoSessionInfo* info6 =
        port("trunk-1-2")->Layer3IPv6Set()->ProtocolIcmpGet()->SessionAdd(8)->SessionInfoGet();
    // A second reading for IPv4 only: two lines and two GetStats for ICMPv4, one of each for
    // ICMPv6.
    info4->Refresh();
    EXPECT_EQ(infoLines(*log, v4), 2u);
    EXPECT_EQ(infoLines(*log, v6), 1u);
    EXPECT_EQ(peer.count("ICMPv4.GetStats"), 2u);
    EXPECT_EQ(peer.count("ICMPv6.GetStats"), 1u);
    EXPECT_EQ(info4->RxEchoRequestsGet(), 1);
    EXPECT_EQ(info4->TxEchoRepliesGet(), 4);
    EXPECT_EQ(info6->RxEchoRepliesGet(), 6);
    EXPECT_EQ(info6->TxEchoRequestsGet(), 7);
    // An older reading carries no time stamp, so both stay 0.
    EXPECT_EQ(info4->RefreshTimestampGet(), 0);
    EXPECT_EQ(info6->RefreshTimestampGet(), 0);
}

TEST_F(OlderEcho, BelowTheInfoThresholdNothingIsLogged) {
    // With the threshold at WARNING, the construction reading and the refresh both log at INFO and
    // are dropped.
    log.emplace(Quandrel::Logging::WARNING);
    port("trunk-1-1")->Layer3IPv4Set()->ProtocolIcmpGet()->SessionAdd(7)->SessionInfoGet()->Refresh();
    EXPECT_TRUE(log->records().empty());
}

}  // namespace EchoRules

}  // namespace

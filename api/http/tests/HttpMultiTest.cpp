// The multi-session HTTP client and server against a test server: which
// settings are kept, asked once, asked while unknown or asked every time;
// the flow's status codes and the server's own status; the text forms of
// both statuses.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "api/core/PrivateExceptions.h"
#include "api/http/HTTPMultiClient.h"
#include "api/http/HTTPMultiServer.h"
#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverServer.h"
#include "api/testing/Connected.h"
#include "api/testing/EnumUnderTest.h"
#include "communication/HTTPTypes.h"

namespace {

namespace HttpMulti {

namespace H = Quandrel::Communication::HTTP;
namespace MC = H::MultiClient;
namespace MS = H::MultiServer;
using TrafficServer::RemoteId;

// What the peer answers; a test changes it between calls.
struct Answers {
    // Read at each GetMaximumSegmentSize call; 0 is the value the client treats as unknown.
    int mss = 1460;
    // Empty by default, which the client also treats as unknown and asks again.
    std::vector<int> portRange;
    // A wire status code; 100 translates to the first client status.
    int status = 100;
    // Lowercase, so the client's parse of the answer must ignore case.
    std::string method = "get";
};

TrafficServer::Server::Options WithMulti(Answers& a) {
    TrafficServer::Server::Options options;
    // The getters capture the answers by reference, so a change a test makes between calls shows
    // in the next reply. The setters and lifecycle commands just accept, and the peer counts and
    // records the commands it receives.
    options.extra = [&a](TrafficServer::Server& peer) {
        peer.serve<MC::Create>([](const RemoteId&) { return RemoteId(910); });
        peer.serve<MC::Destroy>([](const RemoteId&) {});
        peer.serve<MC::GetMaximumSegmentSize>([&a](const RemoteId&) { return a.mss; });
        peer.serve<MC::SetMaximumSegmentSize>([](const RemoteId&, int) {});
        peer.serve<MC::GetLocalPortRange>([&a](const RemoteId&) { return a.portRange; });
        peer.serve<MC::SetLocalPortRange>([](const RemoteId&, int, int) {});
        peer.serve<MC::GetStatus>([&a](const RemoteId&) { return static_cast<MC::Status>(a.status); });
        peer.serve<MC::GetHTTPMethod>([&a](const RemoteId&) { return a.method; });
        peer.serve<MC::SetHTTPMethod>([](const RemoteId&, const std::string&) {});
        peer.serve<MC::SetTotalDuration>([](const RemoteId&, long long) {});
        peer.serve<MC::GetReceiveWindowScale>([](const RemoteId&) { return 3; });
        peer.serve<MC::GetSlowStartThreshold>([](const RemoteId&) { return 65535; });
        peer.serve<MC::SetSlowStartThreshold>([](const RemoteId&, int) {});
        peer.serve<MC::SetCongestionAvoidanceAlgorithm>([](const RemoteId&, const std::string&) {});
        peer.serve<MS::Create>([](const RemoteId&) { return RemoteId(911); });
        peer.serve<MS::Destroy>([](const RemoteId&) {});
        peer.serve<MS::Start>([](const RemoteId&) {});
        peer.serve<MS::Stop>([](const RemoteId&) {});
        peer.serve<MS::GetPort>([](const RemoteId&) { return 80; });
        peer.serve<MS::SetPort>([](const RemoteId&, const H::PortNumber&) {});
        // Answers 2, not 1; the server object is expected to read it as enabled.
        peer.serve<MS::IsWindowScaleEnabled>([](const RemoteId&) { return 2; });
        peer.serve<MS::GetMaximumSegmentSize>([](const RemoteId&) { return 65535; });
        peer.serve<MS::SetMaximumSegmentSize>([](const RemoteId&, int) {});
    };
    return options;
}

struct MultiFlows : ::testing::Test {
    // Members initialise in declaration order, and this order relies on it: the answers exist
    // before the peer's handlers refer to them, the peer before the root adds it, and each object
    // before the one created from it.
    Answers answers;
    TrafficServer::Server peer{WithMulti(answers)};
    Connected::Root root;
    API::LoadweaverServer* server = root.add(peer);
    API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
    API::HTTPMultiClient* client = port->ProtocolHttpMultiClientAdd();
    API::HTTPMultiServer* multiServer = port->ProtocolHttpMultiServerAdd();

    std::size_t count(const std::string& name) { return peer.count(name); }
};

// A new client's settings are local defaults, and its description lists the attribute names in
// this order; no query for segment size or status reaches the peer.
TEST_F(MultiFlows, ANewClientAnswersItsDefaultsAndDescribesItselfWithoutAsking) {
    EXPECT_EQ(client->DurationGet(), 0);
    EXPECT_EQ(client->SizeGet(), 0);
    EXPECT_EQ(client->MaximumConcurrentRequestsGet(), 1);
    EXPECT_EQ(client->RemotePortGet(), 0);
    EXPECT_EQ(client->RemoteAddressGet(), "");
    const std::string text = client->DescriptionGet();
    const std::vector<std::string> names = {"CumulativeConnectionLimit", "Duration", "NumberOfConnections",
                                            "RemoteAddress", "RemotePort", "SessionDuration", "SessionSize", "Size"};
    std::size_t at = 0;
    for (const auto& name : names) {
        const std::size_t found = text.find(name, at);
        EXPECT_NE(found, std::string::npos) << name << " in order in\n" << text;
        // Moving `at` to each match makes the search demand the listed order, not just presence.
        if (found != std::string::npos) at = found;
    }
    for (const char* command : {"HTTP.MultiClient.GetMaximumSegmentSize", "HTTP.MultiClient.GetStatus"})
        EXPECT_EQ(count(command), 0u) << command;
}

// Traced counts: two asks while the peer answers 0, then one more for 1400, which is then kept.
// Setting 0 is accepted and marks the size unknown, so the next get asks a fourth time and gets
// the peer's 1400 back.
TEST_F(MultiFlows, SegmentSizeIsAskedUntilTheServerAnswersNonZero) {
    answers.mss = 0;
    EXPECT_EQ(client->MaximumSegmentSizeGet(), 0);
    EXPECT_EQ(client->MaximumSegmentSizeGet(), 0);
    EXPECT_EQ(count("HTTP.MultiClient.GetMaximumSegmentSize"), 2u);
    answers.mss = 1400;
    EXPECT_EQ(client->MaximumSegmentSizeGet(), 1400);
    EXPECT_EQ(client->MaximumSegmentSizeGet(), 1400);
    EXPECT_EQ(count("HTTP.MultiClient.GetMaximumSegmentSize"), 3u);
    client->MaximumSegmentSizeSet(0);  // accepted, and so unknown again
    EXPECT_EQ(client->MaximumSegmentSizeGet(), 1400);
    EXPECT_EQ(count("HTTP.MultiClient.GetMaximumSegmentSize"), 4u);
}

// An empty range counts as unknown and is asked on every get. A set range is kept exactly as sent,
// even the descending pair 30000, 20000, and goes to the peer in that order.
TEST_F(MultiFlows, LocalPortRangeIsAskedWhileEmptyAndKeptAsSent) {
    EXPECT_TRUE(client->LocalPortRangeGet().empty());
    EXPECT_TRUE(client->LocalPortRangeGet().empty());
    EXPECT_EQ(count("HTTP.MultiClient.GetLocalPortRange"), 2u);
    answers.portRange = {1, 2, 3};
    EXPECT_EQ(client->LocalPortRangeGet(), (std::vector<int>{1, 2, 3}));
    client->LocalPortRangeSet(30000, 20000);
    EXPECT_EQ(client->LocalPortRangeGet(), (std::vector<int>{30000, 20000}));
    EXPECT_EQ(count("HTTP.MultiClient.GetLocalPortRange"), 3u);
    const auto sent = Quandrel::RPC::Extract<std::tuple<RemoteId, int, int>>(
        peer.arguments("HTTP.MultiClient.SetLocalPortRange").back());
    EXPECT_EQ(std::get<1>(sent), 30000);
    EXPECT_EQ(std::get<2>(sent), 20000);
}

// The getter asks once and parses the answer. A set by text parses locally, sends the uppercase
// name and keeps the value. Unknown text and out-of-range values raise before anything is sent, as
// the unchanged counts confirm.
TEST_F(MultiFlows, MethodIsSentByNameAndKeptAsValue) {
    EXPECT_EQ(client->HttpMethodGet(), API::HTTPRequestMethod::Get);  // the answer "get", any case
    client->HttpMethodSet("put");
    EXPECT_EQ(client->HttpMethodGet(), API::HTTPRequestMethod::Put);
    EXPECT_EQ(count("HTTP.MultiClient.GetHTTPMethod"), 1u);
    const auto sent =
        Quandrel::RPC::Extract<std::tuple<RemoteId, std::string>>(peer.arguments("HTTP.MultiClient.SetHTTPMethod").back());
    EXPECT_EQ(std::get<1>(sent), "PUT");
    EXPECT_THROW(client->HttpMethodSet("fetch"), API::PrivateExceptions::ParseEnumException);
    EXPECT_THROW(client->HttpMethodSet(static_cast<API::HTTPRequestMethod>(9)),
                 API::InvalidEnumException<API::HTTPRequestMethod>);
    EXPECT_THROW(client->TcpCongestionAvoidanceAlgorithmSet(static_cast<API::TCPCongestionAvoidanceAlgorithm>(9)),
                 API::InvalidEnumException<API::TCPCongestionAvoidanceAlgorithm>);
    EXPECT_EQ(count("HTTP.MultiClient.SetHTTPMethod"), 1u);
    EXPECT_EQ(count("HTTP.MultiClient.SetCongestionAvoidanceAlgorithm"), 0u);
}

TEST_F(MultiFlows, ARefusedSetKeepsTheLocalValue) {
    client->DurationSet(5);
    // The peer now refuses the command with these type names and message, which the client raises
    // as PrivateExceptions::InvalidConfig without storing the refused value.
    peer.fail("HTTP.MultiClient.SetTotalDuration", {"DomainError", "ConfigError", "InvalidConfig"}, "no");
    EXPECT_THROW(client->DurationSet(9), API::PrivateExceptions::InvalidConfig);
    EXPECT_EQ(client->DurationGet(), 5);
}

TEST_F(MultiFlows, StatusCodesTranslateOrRaiseNamingTheWireEnumeration) {
    // Status is asked on every call: codes 100 to 140 in steps of ten give values 0 to 4; for
    // example, 120 gives 2.
    for (int code = 100, value = 0; code <= 140; code += 10, ++value) {
        answers.status = code;
        EXPECT_EQ(static_cast<int>(client->StatusGet()), value) << code;
    }
    // 150 is the next step past the table, and 0, 99, 101, 105 and 125 miss it; each raises naming
    // the wire enumeration and carrying the code.
    for (int code : {0, 99, 101, 105, 125, 150}) {
        answers.status = code;
        try {
            client->StatusGet();
            ADD_FAILURE() << "translated " << code;
        } catch (const API::InvalidEnumException<MC::Status>& e) {
            EXPECT_EQ(e.GetAdditionalInfo(),
                      "Quandrel::Communication::HTTP::MultiClient::Status: " + std::to_string(code));
        }
    }
}

TEST(HttpMultiEnums, ClientStatusTextsAndServerStatusPrinter) {
    // The five client statuses convert in order; their printer raises on values outside the
    // enumeration and writes nothing.
    for (int value = 0; value <= 4; ++value) {
        const std::string text = API::ConvertHTTPMultiClientStatusToString(static_cast<API::HTTPMultiClientStatus>(value));
        EXPECT_EQ(text, (std::vector<std::string>{"Configuration", "Scheduled", "Running", "Finished", "Stopped"}[value]));
    }
    for (int outside : {5, -1, 7}) {
        std::ostringstream os;
        try {
            os << static_cast<API::HTTPMultiClientStatus>(outside);
            ADD_FAILURE() << outside;
        } catch (const API::InvalidEnumException<API::HTTPMultiClientStatus>& e) {
            EXPECT_EQ(e.GetAdditionalInfo(), "API::HTTPMultiClientStatus: " + std::to_string(outside));
        }
        EXPECT_EQ(os.str(), "");
    }
    // The server-status printer does not raise; it prints "(Invalid: n)" for an unknown value.
    const struct {
        int value;
        const char* text;
    } printed[] = {{0, "Stopped"}, {1, "Started"}, {5, "(Invalid: 5)"}};
    for (const auto& row : printed) {
        std::ostringstream os;
        os << static_cast<API::HTTPMultiServerStatus>(row.value);
        EXPECT_EQ(os.str(), row.text);
    }
}

// The server object asks for the port and window scaling once each and keeps its status locally,
// starting from Stopped.
TEST_F(MultiFlows, ServerAsksEachSettingOnceAndKeepsItsOwnStatus) {
    EXPECT_EQ(multiServer->StatusGet(), API::HTTPMultiServerStatus::Stopped);
    EXPECT_TRUE(multiServer->ReceiveWindowScalingIsEnabled());  // the answer 2
    EXPECT_EQ(multiServer->PortGet(), 80);
    EXPECT_EQ(multiServer->PortGet(), 80);
    EXPECT_TRUE(multiServer->ReceiveWindowScalingIsEnabled());
    EXPECT_EQ(count("HTTP.MultiServer.GetPort"), 1u);
    EXPECT_EQ(count("HTTP.MultiServer.IsWindowScaleEnabled"), 1u);

    // A set segment size is kept locally; after a refused set the old 1400 stays, and no get is
    // sent.
    multiServer->MaximumSegmentSizeSet(1400);
    peer.fail("HTTP.MultiServer.SetMaximumSegmentSize", {"DomainError", "ConfigError", "InvalidConfig"}, "no");
    EXPECT_THROW(multiServer->MaximumSegmentSizeSet(1500), API::PrivateExceptions::InvalidConfig);
    EXPECT_EQ(multiServer->MaximumSegmentSizeGet(), 1400);
    EXPECT_EQ(count("HTTP.MultiServer.GetMaximumSegmentSize"), 0u);

    // A refused Start leaves the status Stopped, and peer.clear lifts the refusal. Each Start is
    // sent even when the server is already started, so the count is three including the refused
    // one.
    peer.fail("HTTP.MultiServer.Start", {"DomainError", "ConfigError", "InvalidConfig"}, "no");
    EXPECT_THROW(multiServer->Start(), API::PrivateExceptions::InvalidConfig);
    EXPECT_EQ(multiServer->StatusGet(), API::HTTPMultiServerStatus::Stopped);
    peer.clear("HTTP.MultiServer.Start");
    multiServer->Start();
    multiServer->Start();
    EXPECT_EQ(multiServer->StatusGet(), API::HTTPMultiServerStatus::Started);
    EXPECT_EQ(count("HTTP.MultiServer.Start"), 3u);
    multiServer->Stop();
    EXPECT_EQ(multiServer->StatusGet(), API::HTTPMultiServerStatus::Stopped);
}

TEST_F(MultiFlows, ServerPortsBelowOneAreRefusedUnsent) {
    // Ports below 1 are refused locally with the number as information, so nothing is sent and the
    // port still comes from one ask of the peer. 70000 is accepted, as PortNumber has no upper
    // bound.
    for (int refused : {0, -1}) {
        const auto e = Connected::Raised<API::PrivateExceptions::InvalidConfig>([&] { multiServer->PortSet(refused); });
        EXPECT_EQ(e.getInfo(), std::to_string(refused));
        EXPECT_EQ(e.getMessage(), "Invalid config: " + std::to_string(refused));
    }
    EXPECT_EQ(count("HTTP.MultiServer.SetPort"), 0u);
    EXPECT_EQ(multiServer->PortGet(), 80);
    EXPECT_EQ(count("HTTP.MultiServer.GetPort"), 1u);
    multiServer->PortSet(70000);
    EXPECT_EQ(multiServer->PortGet(), 70000);
}

TEST_F(MultiFlows, RemovingSendsDestroyWithoutWaiting) {
    // Removal drops the objects from the port's lists at once. The Destroy commands go out without
    // waiting, so the checks wait for the peer to count them.
    port->ProtocolHttpMultiClientRemove(*client);
    port->ProtocolHttpMultiServerRemove(*multiServer);
    EXPECT_TRUE(port->ProtocolHttpMultiClientGet().empty());
    EXPECT_TRUE(port->ProtocolHttpMultiServerGet().empty());
    EXPECT_TRUE(peer.awaitCount("HTTP.MultiClient.Destroy", 1));
    EXPECT_TRUE(peer.awaitCount("HTTP.MultiServer.Destroy", 1));
}

}  // namespace HttpMulti

}  // namespace

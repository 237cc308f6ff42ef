// What the Python tests cannot see: nothing the library logs, at any level,
// carries a PAP password or a CHAP secret, while the descriptions of the
// objects and of their ancestors show them masked; the order in which a
// removed client's sub-protocols go (the holders' TRACE lines); the
// schedule hook; and the state texts.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "api/core/Exception.h"
#include "api/core/InvalidEnumException.h"
#include "api/core/PrivateExceptions.h"
#include "api/port/LoadweaverPort.h"
#include "api/pppoe/CHAPProtocol.h"
#include "api/pppoe/IPv4CPProtocol.h"
#include "api/pppoe/IPv6CPProtocol.h"
#include "api/pppoe/PAPProtocol.h"
#include "api/pppoe/PPPProtocol.h"
#include "api/pppoe/PPPoEClient.h"
#include "api/server/LoadweaverServer.h"
#include "api/testing/Connected.h"
#include "communication/PPPTypes.h"
#include "communication/PPPoETypes.h"
#include "rpc/tests/LogCapture.h"

namespace {

namespace PPPSecrets {

using TrafficServer::RemoteId;
namespace P = Quandrel::Communication::PPP;
namespace PC = Quandrel::Communication::PPPoE::Client;

// Distinctive values, so that a substring search of log records and descriptions finds any copy of
// them.
const char* const kPassword = "pap-pass-4711";
const char* const kSecret = "chap-secret-0815";

// The peer answers every command the tests cause: the client gets remote id 800 and the PPP object
// 801. A start returns session 17, the state is 3 (SessionActive), and the PAP and CHAP setters
// accept anything.
TrafficServer::Server::Options WithPPPoE() {
    TrafficServer::Server::Options options;
    options.extra = [](TrafficServer::Server& peer) {
        peer.serve<PC::Create>([](const RemoteId&) { return RemoteId(800); });
        peer.serve<PC::GetStatus>([](const RemoteId&) { return 3; });
        peer.serve<PC::Start>([](const RemoteId&) { return 17; });
        peer.serve<P::CreateOnTopOfPPPoE>([](const RemoteId&) { return RemoteId(801); });
        peer.serve<P::PAP::SetConfig>([](const RemoteId&, const std::string&, const std::string&) {});
        peer.serve<P::CHAP::SetSecret>([](const RemoteId&, const std::string&) {});
    };
    return options;
}

struct Secrets : ::testing::Test {
    // Started by the tests that read the log; declared first, it outlives
    // the threads that log the commands sent without waiting for replies.
    std::optional<LogCapture> log;
    TrafficServer::Server peer{WithPPPoE()};
    Connected::Root root;
    API::LoadweaverServer* server = root.add(peer);

    // Each call makes a new port named trunk-1-1, sets it up through Layer2EthIISet and adds a
    // PPPoE client, whose Initialize also makes its PPP object.
    API::PPPoEClient* client() {
        API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
        port->Layer2EthIISet();
        return port->Layer25PPPoEAdd();
    }

    // Records are pairs whose second member is the message text; any message holding either value
    // counts as a leak.
    static bool leaks(const LogCapture& capture) {
        for (const auto& record : capture.records())
            if (record.second.find(kPassword) != std::string::npos || record.second.find(kSecret) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(Secrets, NeitherLogsNorDescriptionsCarryThePasswordOrTheSecret) {
    // Capture starts at TRACE before anything is made, so every line of the whole flow, teardown
    // included, is searched.
    log.emplace(Quandrel::Logging::TRACE);
    API::PPPoEClient* pppoe = client();
    API::PPPProtocol* ppp = pppoe->PppGet();
    API::PAPProtocol* pap = ppp->AuthProtocolPapAdd();
    API::CHAPProtocol* chap = ppp->AuthProtocolChapAdd();
    pap->PeerIDSet("user");
    pap->PasswordSet(kPassword);
    chap->SecretSet(kSecret);
    // A refused request and a failed one on the way out are logged, if at
    // all, without the values either.
    peer.fail("PPP.PAP.SetConfig", {"TechnicalError"}, "refused");
    EXPECT_THROW(pap->PasswordSet(kPassword), API::TechnicalError);
    peer.fail("PPP.CHAP.SetSecret", {"TechnicalError"}, "refused");
    EXPECT_THROW(chap->SecretSet(kSecret), API::TechnicalError);
    // The refused sets leave the values of the earlier successful sets stored, so the getters
    // still answer them.
    EXPECT_EQ(pap->PasswordGet(), kPassword);
    EXPECT_EQ(chap->SecretGet(), kSecret);

    // The ancestors are checked too, because a description includes those of the objects below it,
    // as the checks on whole show.
    for (API::AbstractObject* object : std::initializer_list<API::AbstractObject*>{pap, chap, ppp, pppoe}) {
        const std::string text = object->DescriptionGet();
        EXPECT_EQ(text.find(kPassword), std::string::npos) << text;
        EXPECT_EQ(text.find(kSecret), std::string::npos) << text;
    }
    const std::string whole = pppoe->DescriptionGet();
    EXPECT_NE(whole.find("Password: ********"), std::string::npos) << whole;
    EXPECT_NE(whole.find("PeerID: user"), std::string::npos) << whole;
    EXPECT_NE(whole.find("Secret: ********"), std::string::npos) << whole;
    // Destroying the port finalises the whole tree while the capture still runs.
    server->PortDestroy(*pppoe->PortGet());
    EXPECT_FALSE(leaks(*log));
}

TEST_F(Secrets, AnUnsetOrEmptySecretPrintsEmpty) {
    API::PPPProtocol* ppp = client()->PppGet();
    API::PAPProtocol* pap = ppp->AuthProtocolPapAdd();
    API::CHAPProtocol* chap = ppp->AuthProtocolChapAdd();
    // Only a non-empty secret is masked: unset and explicitly empty values both print (empty).
    EXPECT_NE(pap->DescriptionGet().find("Password: (empty)"), std::string::npos);
    pap->PasswordSet("");
    chap->SecretSet("");
    EXPECT_NE(pap->DescriptionGet().find("Password: (empty)"), std::string::npos);
    EXPECT_NE(chap->DescriptionGet().find("Secret: (empty)"), std::string::npos);
}

TEST_F(Secrets, RemovingAClientWithAStartInFlightNeitherWaitsNorSends) {
    API::PPPoEClient* pppoe = client();
    API::LoadweaverPort* port = pppoe->PortGet();
    // The peer holds the Start reply, so the start stays pending for the rest of the test.
    peer.hold("PPPoE.Client.Start");
    pppoe->StartAsync();
    // Waits until the peer has received the one Start, so it is surely in flight before the
    // removal.
    ASSERT_TRUE(peer.awaitCount("PPPoE.Client.Start", 1));
    // Clears the peer's record of received command names, so the check below sees only what the
    // removal sends.
    peer.forget();
    port->Layer25PPPoERemove(*pppoe);  // a wait here would never end: the reply is held
    EXPECT_TRUE(port->Layer25PPPoEGet().empty());
    // No names: the removal sent nothing, since the server has no destroy command for the client.
    EXPECT_TRUE(peer.names().empty());
}

TEST_F(Secrets, TheSubProtocolsGoIPv6CPFirstThenIPCPCHAPAndPAP) {
    API::PPPoEClient* pppoe = client();
    API::PPPProtocol* ppp = pppoe->PppGet();
    ppp->AuthProtocolPapAdd();
    ppp->AuthProtocolChapAdd();
    ppp->NcpIpcpAdd();
    ppp->NcpIpv6cpAdd();
    ppp->AuthProtocolPapAdd();
    // Capture begins after the setup, so only the removal's lines are collected.
    log.emplace(Quandrel::Logging::TRACE);
    pppoe->PortGet()->Layer25PPPoERemove(*pppoe);
    std::vector<std::string> order;
    for (const auto& record : log->records()) {
        const std::string prefix = "Finalizing API::ChildObject<API::";
        if (record.second.rfind(prefix, 0) != 0) continue;
        // Keeps the type between the prefix and the first '>'; for example, a line beginning
        // Finalizing API::ChildObject<API::PAPProtocol> gives PAPProtocol.
        const std::string kind = record.second.substr(prefix.size(), record.second.find('>') - prefix.size());
        if (kind != "PPPoEClient") order.push_back(kind);
    }
    // The PPP object goes first, then its lists in the order IPv6CP, IPCP, CHAP, PAP, each from
    // first to last, so both PAP objects come last.
    EXPECT_EQ(order, (std::vector<std::string>{"PPPProtocol", "IPv6CPProtocol", "IPv4CPProtocol", "CHAPProtocol",
                                               "PAPProtocol", "PAPProtocol"}));
    // The last command the peer saw is still the PPP object's creation: adding sub-protocols and
    // removing the client sent nothing.
    EXPECT_EQ(peer.names().back(), "PPP.CreateOnTopOfPPPoE");  // nothing sent since
}

TEST_F(Secrets, NoScheduleKindExistsForAClient) {
    API::PPPoEClient* pppoe = client();
    // Two unrelated types, both refused, showing that the answer does not depend on the type asked
    // for.
    for (const std::type_info* type : {&typeid(int), &typeid(API::PPPoEClient)})
        EXPECT_THROW(pppoe->createSchedule(*type), API::PrivateExceptions::NotImplemented);
}

TEST(PPPoEStatusTexts, EveryStateHasItsTextAndOthersRaise) {
    const std::pair<int, const char*> rows[] = {
        {0, "Initial"}, {1, "Discovering"}, {2, "Requesting"}, {3, "SessionActive"}, {4, "Terminated"}};
    for (const auto& [value, text] : rows) {
        const auto status = static_cast<API::PPPoEStatus>(value);
        EXPECT_EQ(API::ConvertPPPoEStatusToString(status), text) << value;
        std::ostringstream out;
        out << status;
        EXPECT_EQ(out.str(), text) << value;
    }
    // -1 and 5 lie just outside 0 to 4; the exception's additional info names the enum and the raw
    // value, for example "API::PPPoEStatus: 5".
    for (int value : {-1, 5}) {
        try {
            API::ConvertPPPoEStatusToString(static_cast<API::PPPoEStatus>(value));
            // Reached only when no exception was raised.
            ADD_FAILURE() << value;
        } catch (const API::InvalidEnumException<API::PPPoEStatus>& e) {
            EXPECT_EQ(e.GetAdditionalInfo(), "API::PPPoEStatus: " + std::to_string(value));
        }
    }
}

}  // namespace PPPSecrets

}  // namespace

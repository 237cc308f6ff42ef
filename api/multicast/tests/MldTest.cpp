// The MLD classes' client-side rules: the version's converters, the three
// schedules (Python constructs them; here in C++ under the sanitizers) with
// their requests and their guard once the session is gone, and the
// protocol's teardown with "MLD.Destroy" first, refused or not.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "api/core/Exception.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/RemoteException.h"
#include "api/multicast/MLDMulticastListenerSessionInfo.h"
#include "api/multicast/MLDProtocol.h"
#include "api/multicast/MLDProtocolInfo.h"
#include "api/multicast/MLDVersion.h"
#include "api/multicast/MLDv1MulticastListenerSession.h"
#include "api/multicast/MLDv2MulticastListenerSession.h"
#include "api/port/IPv6Configuration.h"
#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverServer.h"
#include "api/testing/Connected.h"
#include "communication/IPv6Types.h"
#include "communication/MLDTypes.h"
#include "communication/ScheduleTypes.h"

namespace {

namespace MldRules {

using Connected::Raised;
using TrafficServer::RemoteId;
namespace MLD = Quandrel::Communication::MLD;
using Texts = std::vector<std::string>;

TEST(MldEnums, VersionTextsAreExactAndRoundTrip) {
    // The same three-way check as for the IGMP versions, over the two MLD versions.
    for (const auto& row : {std::make_pair(API::MLDVersion::MLDv1, "1"), std::make_pair(API::MLDVersion::MLDv2, "2")}) {
        SCOPED_TRACE(row.second);
        EXPECT_EQ(API::MLDVersionToString(row.first), row.second);
        EXPECT_EQ(API::ParseMLDVersion(row.second), row.first);
        std::ostringstream printed;
        printed << row.first;
        EXPECT_EQ(printed.str(), row.second);
    }
    // Whole-text matching again: a prefixed name, a leading zero or space, the empty text and 3
    // all fail, and the error echoes the text as given.
    for (const std::string& text : Texts{"MLDv2", "v2", "02", " 2", "", "3"}) {
        SCOPED_TRACE(text);
        const auto e = Raised<API::PrivateExceptions::ParseEnumException>([&] { API::ParseMLDVersion(text); });
        EXPECT_EQ(e.getInfo(), "Not a valid MLD version: " + text);
    }
    // 0 and 3 name no version, so the converter raises with the type and the number as info.
    for (int value : {0, 3}) {
        try {
            API::MLDVersionToString(static_cast<API::MLDVersion>(value));
            ADD_FAILURE() << value;
        } catch (const ::RemoteException& e) {
            EXPECT_EQ(e.GetAdditionalInfo(), "API::MLDVersion: " + std::to_string(value));
        }
    }
}

// A server of the MLD area: sessions 800 on, schedules 900 on.
TrafficServer::Server::Options WithMld() {
    TrafficServer::Server::Options options;
    options.extra = [](TrafficServer::Server& peer) {
        namespace S = Quandrel::Communication::Schedule;
        // The counter is shared by the session and schedule creates: with two sessions at 800 and
        // 801, the first schedule gets 902.
        auto next = std::make_shared<long long>(0);
        peer.serve<Quandrel::Communication::IPv6::AddIPv6Protocol>([](const RemoteId&) { return RemoteId(700); });
        peer.serve<MLD::Create>([](const RemoteId&) { return RemoteId(710); });
        peer.serve<MLD::Destroy>([](const RemoteId&) {});
        // Each session create takes a version and an IPv6 address and answers with the next
        // identifier.
        peer.serve<MLD::CreateSession>(
            [next](const RemoteId&, MLD::Version, Quandrel::IPv6Address) { return RemoteId(800 + (*next)++); });
        peer.serve<MLD::DestroySession>([](const RemoteId&) {});
        peer.serve<MLD::CreateStartSchedule>([next](const RemoteId&) { return RemoteId(900 + (*next)++); });
        peer.serve<MLD::CreateStopSchedule>([next](const RemoteId&) { return RemoteId(900 + (*next)++); });
        peer.serve<MLD::CreateIPMulticastListenSchedule>([next](const RemoteId&) { return RemoteId(900 + (*next)++); });
        // The setters answer nothing, and the tests read their sent arguments back from the log.
        peer.serve<MLD::Schedule::SetFilterMode>([](const RemoteId&, MLD::FilterMode) {});
        peer.serve<MLD::Schedule::SetSourceList>([](const RemoteId&, std::vector<Quandrel::IPv6Address>) {});
        peer.serve<S::SetInitialTimeToWait>([](const RemoteId&, long long) {});
        peer.serve<S::Start>([](const RemoteId&) {});
        peer.serve<S::Destroy>([](const RemoteId&) {});
        // Counter objects get fixed identifiers; here the session counter's create is
        // CreateSessionInfo.
        peer.serve<MLD::SessionInfo::CreateSessionInfo>([](const RemoteId&) { return RemoteId(950); });
        peer.serve<MLD::SessionInfo::GetCumulativeSnapshot>([](const RemoteId&) { return MLD::SessionInfo::Result(); });
        peer.serve<MLD::SessionInfo::Destroy>([](const RemoteId&) {});
        peer.serve<MLD::ProtocolInfo::Create>([](const RemoteId&) { return RemoteId(960); });
        peer.serve<MLD::ProtocolInfo::GetCumulativeSnapshot>(
            [](const RemoteId&) { return MLD::ProtocolInfo::Result(); });
        peer.serve<MLD::ProtocolInfo::Destroy>([](const RemoteId&) {});
    };
    return options;
}

struct MldServer : ::testing::Test {
    // Declaration order matters again: the server entry needs root and peer, and the protocol
    // needs the server's port.
    TrafficServer::Server peer{WithMld()};
    Connected::Root root;
    API::LoadweaverServer* server = root.add(peer);
    // Builds the port's layers in turn and returns the MLD protocol of its IPv6 layer.
    API::MLDProtocol* protocol = [this] {
        API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
        port->Layer2EthIISet();
        return port->Layer3IPv6Set()->ProtocolMldGet();
    }();

    // Keeps the MLD commands and the generic schedule commands, tested as prefixes at position 0,
    // so port and server commands drop out.
    Texts mld() {
        Texts names;
        for (const auto& name : peer.names())
            if (name.rfind("MLD.", 0) == 0 || name.rfind("Schedule.", 0) == 0) names.push_back(name);
        return names;
    }
};

TEST_F(MldServer, SchedulesSendTheirCreateAndOnlyTheirOwnSettings) {
    API::MLDv1MulticastListenerSession* v1 = protocol->SessionV1Add("ff02::1:3");
    API::MLDv2MulticastListenerSession* v2 = protocol->SessionV2Add("ff02::1:4");
    peer.forget();
    // Constructing schedules directly on the session sends each create in order, and only the
    // listen schedule follows with its filter mode.
    API::MLDv1StartListening start(*v1);
    API::MLDv1StopListening stop(*v1);
    API::MLDv2IPMulticastListen listen(*v2);
    EXPECT_EQ(mld(), (Texts{"MLD.CreateStartSchedule", "MLD.CreateStopSchedule",
                            "MLD.CreateIPMulticastListenSchedule", "MLD.Schedule.SetFilterMode"}));
    EXPECT_EQ(start.GetMetaDataName(), "MLDv1StartListening");
    // The stop schedule points back at its session, although the session does not list it.
    EXPECT_EQ(stop.GetSchedulableObject(), v1);
    EXPECT_TRUE(v1->ScheduleGet().empty());
    EXPECT_EQ(listen.SourceFilterGet(), API::MulticastSourceFilter::Exclude);
    peer.forget();
    listen.SourceFilterSet(API::MulticastSourceFilter::Include);
    // Two spellings of one address both go out in the full lower-case form and are equal, while
    // the getter keeps each text as given.
    listen.MulticastSourcesSet({"2001:DB8::A", "2001:db8::a"});
    EXPECT_EQ(mld(), (Texts{"MLD.Schedule.SetFilterMode", "MLD.Schedule.SetSourceList"}));
    // Decodes the last source list sent, keeping only the addresses.
    const auto sent = std::get<1>(Quandrel::RPC::Extract<std::tuple<RemoteId, std::vector<Quandrel::IPv6Address>>>(
        peer.arguments("MLD.Schedule.SetSourceList").back()));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].toString(), "2001:0db8:0000:0000:0000:0000:0000:000a");
    EXPECT_EQ(sent[1], sent[0]);
    EXPECT_EQ(listen.MulticastSourcesGet(), (Texts{"2001:DB8::A", "2001:db8::a"}));
    // An unparsable address raises the address parser's own error.
    EXPECT_THROW(listen.MulticastSourcesSet({"2001:db8::zz"}), Quandrel::IPv6Address::ParseError);
    const auto e = Raised<API::PrivateExceptions::ParseEnumException>(
        [&] { listen.SourceFilterSet(static_cast<API::MulticastSourceFilter>(2)); });
    // A cast value outside the two filters raises with the bare number as info.
    EXPECT_EQ(e.getInfo(), "2");
    // The refused cast leaves the filter at Include, the last value the server accepted.
    EXPECT_EQ(listen.SourceFilterGet(), API::MulticastSourceFilter::Include);
    // Each version refuses the other's schedule type with a TechnicalError that names both
    // classes.
    const auto refused =
        Raised<API::TechnicalError>([&] { v1->createSchedule(typeid(API::MLDv2IPMulticastListen)); });
    EXPECT_EQ(refused.getInfo(),
              "MLDv1MulticastListenerSession::createSchedule did not implement: API::MLDv2IPMulticastListen");
    const auto refused2 = Raised<API::TechnicalError>([&] { v2->createSchedule(typeid(API::MLDv1StartListening)); });
    EXPECT_EQ(refused2.getInfo(),
              "MLDv2MulticastListenerSession::createSchedule did not implement: API::MLDv1StartListening");
    peer.forget();
}

// The session goes (by SessionDestroy, with its port, with its server)
// while the caller still holds its schedules: they raise and send nothing,
// and deleting them touches nothing freed (the sanitizers watch).
TEST(MldSchedules, SchedulesPastTheirSessionRaiseAndSendNothing) {
    // The three ways the session can vanish: directly, with its port, or with every server.
    const struct {
        const char* name;
        std::function<void(Connected::Root&, API::LoadweaverPort&, API::MLDv2MulticastListenerSession&)> remove;
    } removals[] = {
        {"SessionDestroy",
         [](Connected::Root&, API::LoadweaverPort& port, API::MLDv2MulticastListenerSession& session) {
             port.Layer3IPv6Get()->ProtocolMldGet()->SessionDestroy(session);
         }},
        {"PortDestroy",
         [](Connected::Root&, API::LoadweaverPort& port, API::MLDv2MulticastListenerSession&) {
             // The port is destroyed through its own server, and its IPv6 layer and session go
             // with it.
             port.ServerGet()->PortDestroy(port);
         }},
        {"ServerRemoveAll",
         [](Connected::Root& root, API::LoadweaverPort&, API::MLDv2MulticastListenerSession&) {
             // Removing every server removes the port and the session with it.
             root.servers.ServerRemoveAll();
         }},
    };
    for (const auto& removal : removals) {
        SCOPED_TRACE(removal.name);
        // A fresh server and root for each removal keep one pass's teardown away from the next,
        // and both are destroyed at the end of the iteration.
        TrafficServer::Server peer{WithMld()};
        Connected::Root root;
        API::LoadweaverPort* port = root.add(peer)->PortCreate("trunk-1-1");
        port->Layer2EthIISet();
        API::MLDv2MulticastListenerSession* session = port->Layer3IPv6Set()->ProtocolMldGet()->SessionV2Add("ff02::5");
        // The schedule is caller-owned, so it outlives whatever removes the session.
        auto listen = std::make_unique<API::MLDv2IPMulticastListen>(*session);
        removal.remove(root, *port, *session);
        // The log is cleared after the removal, so only what follows is checked.
        peer.forget();
        // After each removal the schedule sees no session.
        EXPECT_EQ(listen->GetSchedulableObject(), nullptr);
        const std::function<void()> calls[] = {
            [&] { listen->Start(); },
            [&] { listen->InitialTimeToWaitSet(1); },
            [&] { listen->SourceFilterSet(API::MulticastSourceFilter::Include); },
            [&] { listen->MulticastSourcesSet({"2001:db8::1"}); },
        };
        for (const auto& call : calls) {
            // Each sending call raises NullPointerException naming the session class.
            const auto e = Raised<API::PrivateExceptions::NullPointerException>(call);
            EXPECT_EQ(e.getInfo(), "MLDv2MulticastListenerSession");
        }
        // Deleting the orphaned schedule must send no MLD or schedule command.
        listen.reset();
        for (const auto& name : peer.names())  // the port's own destroy may still arrive
            EXPECT_TRUE(name.rfind("MLD.", 0) != 0 && name.rfind("Schedule.", 0) != 0) << name;
    }
}

TEST_F(MldServer, TeardownDestroysTheProtocolFirstAndTheChildrenEvenWhenThatIsRefused) {
    // Each pass builds its own server and root, apart from the fixture's, so the refusal set in
    // one pass cannot reach the other.
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        TrafficServer::Server peer2{WithMld()};
        Connected::Root root2;
        API::LoadweaverServer* server2 = root2.add(peer2);
        API::LoadweaverPort* port = server2->PortCreate("trunk-1-1");
        port->Layer2EthIISet();
        API::MLDProtocol* mld = port->Layer3IPv6Set()->ProtocolMldGet();
        // Only the v1 session gets counters, hence the single SessionInfo.Destroy below.
        mld->SessionV1Add("ff02::1")->SessionInfoGet();
        mld->SessionV2Add("ff02::2");
        mld->ProtocolInfoGet();
        // On the second pass, MLD.Destroy answers with a TechnicalError.
        if (refused) peer2.fail("MLD.Destroy", {"TechnicalError"}, "busy");
        peer2.forget();
        // Destroying the port sends MLD.Destroy before any child destroy, the reverse of the IGMP
        // order; the session counters, both sessions and the protocol counters follow whether or
        // not it was refused.
        server2->PortDestroy(*port);
        Texts names;
        for (const auto& name : peer2.names())
            if (name.rfind("MLD.", 0) == 0) names.push_back(name);
        EXPECT_EQ(names, (Texts{"MLD.Destroy", "MLD.SessionInfo.Destroy", "MLD.DestroySession",
                                "MLD.DestroySession", "MLD.ProtocolInfo.Destroy"}));
    }
}

}  // namespace MldRules

}  // namespace

// What a script does on a connected server: find interfaces by name, create
// and list ports, start and stop ports together (also across servers), read
// the users and the clock.
#include <gtest/gtest.h>

#include "api/testing/Connected.h"
#include "api/core/Exception.h"
#include "api/server/LoadweaverInterface.h"
#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverServerServiceInfo.h"
#include "api/server/PhysicalInterface.h"
#include "api/core/PrivateExceptions.h"
#include "api/server/User.h"

namespace {

using Connected::Raised;
using Connected::Root;
using TrafficServer::MakeDescriptor;
using TrafficServer::RemoteId;
using Names = std::vector<std::string>;
using Ports = std::vector<API::LoadweaverPort*>;
using Ids = std::vector<RemoteId>;

// Keeps the order and any duplicates of `ports`, for comparison with what was sent.
Ids IdsOf(const Ports& ports) {
    Ids ids;
    for (API::LoadweaverPort* p : ports) ids.push_back(p->getRemoteId());
    return ids;
}

// The identifier lists of every request of `name`.
std::vector<Ids> SentIds(TrafficServer::Server& peer, const std::string& name) {
    // One entry per recorded request of that command, each decoded from its argument tree as a
    // single id list.
    std::vector<Ids> sent;
    for (const auto& tree : peer.arguments(name))
        sent.push_back(std::get<0>(Quandrel::RPC::Extract<std::tuple<Ids>>(tree)));
    return sent;
}

TEST(ServerOperations, InterfaceNamesOfALargeTrunkAndANonTrunk) {
    std::vector<RemoteId> members;
    Names expected;
    // 48 trunk members with remote ids 101 to 148, named trunk-1-1 to trunk-1-48. Names follow
    // descriptor order, so the non-trunk comes last.
    for (int k = 1; k <= 48; ++k) {
        members.push_back(RemoteId(100 + k));
        expected.push_back("trunk-1-" + std::to_string(k));
    }
    expected.push_back("nontrunk-1");
    TrafficServer::Server peer;
    peer.edit([&](TrafficServer::Profile& p) {
        p.interfaces = {MakeDescriptor("trunk", "T", members), MakeDescriptor("nontrunk", "N", {RemoteId(7)})};
    });
    Root root;
    EXPECT_EQ(root.add(peer)->InterfaceNamesGet(), expected);
}

TEST(ServerOperations, PortCreateFindsTheInterfaceByNameObjectOrPhysicalInterfaceAndIndex) {
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    // In the default profile the trunk is the first physical interface and the non-trunk the
    // second, as the names checked below show.
    API::PhysicalInterface* trunk = server->PhysicalInterfacesGet()[0];
    API::PhysicalInterface* single = server->PhysicalInterfacesGet()[1];
    const struct {
        std::function<API::LoadweaverPort*()> create;
        std::string interface;
    } cases[] = {
        {[&] { return server->PortCreate("trunk-1-4"); }, "trunk-1-4"},
        {[&] { return server->PortCreate(*server->InterfaceGetByName("nontrunk-1")); }, "nontrunk-1"},
        {[&] { return server->PortCreate(*trunk, 3); }, "trunk-1-3"},
        {[&] { return server->PortCreate(*single, 5); }, "nontrunk-1"},
        {[&] { return server->PortCreate(*single, -2); }, "nontrunk-1"},
    };
    for (const auto& c : cases) {
        API::LoadweaverPort* port = c.create();
        EXPECT_EQ(port->GetLoadweaverInterface()->NameGet(), c.interface);
    }
    // A negative member number keeps its sign, and names no interface.
    const auto e = Raised<API::PrivateExceptions::UnknownLoadweaverInterface>([&] { server->PortCreate(*trunk, -1); });
    // -1 is formatted into the name as it stands, giving trunk-1--1; no such interface exists.
    EXPECT_EQ(e.getInfo(), "trunk-1--1");
}

TEST(ServerOperations, AnUnknownInterfaceNameIsAConfigError) {
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    const std::function<void()> calls[] = {
        [&] { server->PortCreate("trunk-1-9"); },
        [&] { server->PacketDumpCreate("trunk-1-9"); },
        [&] { server->InterfaceGetByName("trunk-1-9"); },
        [&] { server->InterfaceGetByName("Trunk-1-1"); },
    };
    for (const auto& call : calls) {
        peer.forget();
        const auto e = Raised<API::PrivateExceptions::UnknownLoadweaverInterface>(call);
        // The unknown-interface error is private and reports ConfigError as its public name.
        EXPECT_EQ(e.getPublicName(), "ConfigError");
        EXPECT_NE(e.getMessage().find("Loadweaver interface not found: "), std::string::npos);
        EXPECT_EQ(e.GetServer(), "localhost");
        EXPECT_TRUE(peer.journal().empty());
    }
}

TEST(ServerOperations, TwoInterfacesOfOneNameAreATechnicalError) {
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    // A second interface at member 2 of the first physical interface, with another remote id,
    // gives two interfaces named trunk-1-2.
    API::ChildObject<API::LoadweaverInterface> twin(
        new API::LoadweaverInterface(*server->PhysicalInterfacesGet()[0], RemoteId(77), 2));
    // The lookup reports the clash as a TechnicalError instead of picking one of the two.
    const auto e = Raised<API::TechnicalError>([&] { server->InterfaceGetByName("trunk-1-2"); });
    EXPECT_EQ(e.getInfo(), "Detected interfaces with identical ids");
}

TEST(ServerOperations, PortGetListsPortsInTreeOrderAndPortDestroyGoesThroughTheirInterface) {
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    API::LoadweaverPort* onSingle = server->PortCreate("nontrunk-1");
    API::LoadweaverPort* onSecond = server->PortCreate("trunk-1-2");
    API::LoadweaverPort* onFirst = server->PortCreate("trunk-1-1");
    API::LoadweaverPort* onSecondAgain = server->PortCreate("trunk-1-2");
    // Ports are listed by interface in tree order (trunk-1-1, trunk-1-2, nontrunk-1), then by
    // creation within an interface, not by overall creation order.
    EXPECT_EQ(server->PortGet(), (Ports{onFirst, onSecond, onSecondAgain, onSingle}));
    // Destroying one port of trunk-1-2 leaves the other one in place.
    server->PortDestroy(*onSecond);
    EXPECT_EQ(server->PortGet(), (Ports{onFirst, onSecondAgain, onSingle}));
}

TEST(ServerOperations, PortsStartAndStopSendTheIdentifiersAsGiven) {
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    // Without ports the whole-server forms still send one (empty) request.
    server->PortsStartAll();
    server->PortsStopAll();
    // Each form sends exactly one request, with an empty id list.
    EXPECT_EQ(SentIds(peer, "Server.StartPorts"), std::vector<Ids>{Ids{}});
    EXPECT_EQ(SentIds(peer, "Server.StopPorts"), std::vector<Ids>{Ids{}});

    API::LoadweaverPort* b = server->PortCreate("nontrunk-1");
    API::LoadweaverPort* a = server->PortCreate("trunk-1-1");
    // An empty list, a duplicate and a reversed order: each is sent exactly as given, with no
    // deduplication or sorting.
    const Ports cases[] = {{}, {b, b}, {b, a}};
    for (const Ports& ports : cases) {
        peer.forget();
        server->PortsStart(ports);
        server->PortsStop(ports);
        EXPECT_EQ(SentIds(peer, "Server.StartPorts"), std::vector<Ids>{IdsOf(ports)});
        EXPECT_EQ(SentIds(peer, "Server.StopPorts"), std::vector<Ids>{IdsOf(ports)});
    }
    peer.forget();
    server->PortsStartAll();
    // StartAll sends ports in PortGet order, so a (trunk) comes before b (non-trunk) although b
    // was created first.
    EXPECT_EQ(SentIds(peer, "Server.StartPorts"), std::vector<Ids>{IdsOf({a, b})});

    // The server's refusal comes back translated by its most specific registered name,
    // InProgressError.
    peer.fail("Server.StartPorts", {"DomainError", "InProgressError"}, "running");
    EXPECT_THROW(server->PortsStart({a}), API::InProgressError);
}

TEST(ServerOperations, PhysicalInterfacesByType) {
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    const auto all = server->PhysicalInterfacesGet();
    const struct {
        API::PhysicalInterfaceType type;
        std::vector<API::PhysicalInterface*> expected;
    } cases[] = {
        {API::PhysicalInterfaceType::Trunk, {all[0]}},
        {API::PhysicalInterfaceType::NonTrunk, {all[1]}},
        {API::PhysicalInterfaceType::NonTrunkUSB, {}},
        {static_cast<API::PhysicalInterfaceType>(7), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(server->PhysicalInterfacesGetByType(c.type), c.expected);
}

TEST(ServerOperations, ClockAndServiceInformation) {
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    // The default profile's clock value. The next edit shows that a negative value is returned
    // unchanged.
    EXPECT_EQ(server->TimestampGet(), 1700000000000000000LL);
    peer.edit([](TrafficServer::Profile& p) { p.timestamp = -5; });
    EXPECT_EQ(server->TimestampGet(), -5);
    API::LoadweaverServerServiceInfo* info = server->ServiceInfoGet();
    EXPECT_EQ(info->ParentGet(), server);
    EXPECT_EQ(info->ConnectionPortNumberGet(), peer.port());
}

TEST(Users, AreRebuiltFromEveryReplyInKeyOrder) {
    TrafficServer::Server peer;
    peer.edit([](TrafficServer::Profile& p) {
        p.users[RemoteId(21)] = {"carol@lab"};
        p.users[RemoteId(12)] = {"alice@lab", "bob@lab", "alice@lab"};
        p.users[RemoteId(999)] = {"ghost@elsewhere"};  // no interface of this server
    });
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    API::LoadweaverInterface* member = server->InterfaceGetByName("trunk-1-2");
    API::LoadweaverInterface* single = server->InterfaceGetByName("nontrunk-1");

    // Users come in order of the profile's interface key: 12 (trunk-1-2) before 21 (nontrunk-1).
    // Duplicate names are kept, and key 999 matches no interface, so its user is dropped.
    const auto first = server->UsersGet();
    Names names;
    std::vector<API::LoadweaverInterface*> interfaces;
    std::vector<proxy::Proxy<API::User>> watches;
    for (API::User* u : first) {
        names.push_back(u->NameGet());
        interfaces.push_back(u->InterfaceGet());
        // Each watch follows one User object, so the test can see when that object is deleted.
        watches.emplace_back(u);
        EXPECT_EQ(u->ParentGet(), u->InterfaceGet());
    }
    EXPECT_EQ(names, (Names{"alice@lab", "bob@lab", "alice@lab", "carol@lab"}));
    EXPECT_EQ(interfaces, (std::vector<API::LoadweaverInterface*>{member, member, member, single}));

    // The interface's description lists its users in reply order.
    const std::string description = member->DescriptionGet();
    const auto alice = description.find("User: {\n    Name: alice@lab");
    const auto bob = description.find("User: {\n    Name: bob@lab");
    EXPECT_NE(alice, std::string::npos) << description;
    EXPECT_LT(alice, bob) << description;

    // A second call rebuilds the users, deleting every object of the first call, which empties the
    // watches checked below.
    const auto second = server->UsersGet();
    EXPECT_EQ(second.size(), 4u);
    for (const auto& w : watches) EXPECT_FALSE(w);

    // A failing request leaves no users at all.
    proxy::Proxy<API::User> kept(second[0]);
    peer.fail("Server.GetUsers", {"TechnicalError"}, "no report");
    EXPECT_THROW(server->UsersGet(), API::TechnicalError);
    EXPECT_FALSE(kept);
    // After the failed request the interface holds no metadata children at all.
    EXPECT_EQ(member->GetMetaDataChildren().size(), 0u);
}

TEST(ServerRegistry, PortOperationsSendOneRequestPerServer) {
    TrafficServer::Server one;
    TrafficServer::Server two;
    Root root;
    API::LoadweaverServer* first = root.add(one);
    API::LoadweaverServer* second = root.add(two);
    API::LoadweaverPort* a = first->PortCreate("trunk-1-1");
    API::LoadweaverPort* b = second->PortCreate("trunk-1-1");
    API::LoadweaverPort* c = first->PortCreate("nontrunk-1");

    // An empty list sends no request to either server, unlike a single server's PortsStart({}),
    // which sends one empty request.
    root.servers.PortsStart({});
    EXPECT_EQ(one.count("Server.StartPorts") + two.count("Server.StartPorts"), 0u);

    // The ports are split by owning server, keeping order and duplicates; the null entry is
    // skipped.
    root.servers.PortsStart({c, b, nullptr, a, c});
    root.servers.PortsStop({b});
    EXPECT_EQ(SentIds(one, "Server.StartPorts"), std::vector<Ids>{IdsOf({c, a, c})});
    EXPECT_EQ(SentIds(two, "Server.StartPorts"), std::vector<Ids>{IdsOf({b})});
    // Server one receives no stop request, since none of its ports was listed.
    EXPECT_EQ(SentIds(one, "Server.StopPorts"), std::vector<Ids>{});
    EXPECT_EQ(SentIds(two, "Server.StopPorts"), std::vector<Ids>{IdsOf({b})});

    one.forget();
    two.forget();
    // Each server is sent its own ports in tree order, one request per server.
    root.servers.PortsStopAll();
    EXPECT_EQ(SentIds(one, "Server.StopPorts"), std::vector<Ids>{IdsOf({a, c})});
    EXPECT_EQ(SentIds(two, "Server.StopPorts"), std::vector<Ids>{IdsOf({b})});
}

}  // namespace

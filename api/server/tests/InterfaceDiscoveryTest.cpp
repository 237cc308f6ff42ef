// Interface discovery and the interfaces it builds: physical interfaces named
// per kind, the port-creation interfaces on them, and the ports and packet
// dumps created there.
#include <gtest/gtest.h>

#include "api/testing/Connected.h"
#include "api/core/Exception.h"
#include "api/server/LoadweaverInterface.h"
#include "api/port/LoadweaverPort.h"
#include "api/capture/PacketDump.h"
#include "api/server/PhysicalInterface.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/Utilities.h"
#include "api/detail/InterfaceKinds.h"
#include "rpc/tests/LogCapture.h"

namespace {

using Connected::Raised;
using Connected::Root;
using Quandrel::Logging::ERROR;
using TrafficServer::Descriptor;
using TrafficServer::MakeDescriptor;
using TrafficServer::RemoteId;
using Names = std::vector<std::string>;

// Names in the order PhysicalInterfacesGet returns them; the rounds below compare the whole
// sequence.
Names PhysicalNames(API::LoadweaverServer& server) {
    Names names;
    for (API::PhysicalInterface* p : server.PhysicalInterfacesGet()) names.push_back(p->NameGet());
    return names;
}

// One-member non-trunk descriptor whose identifier is the address text itself; the status defaults
// to Online.
Descriptor Nontrunk(const std::string& mac, const std::string& status = "Online") {
    return MakeDescriptor("nontrunk", mac, {RemoteId(mac)}, status);
}
// Two-member trunk whose member identifiers are the address with /1 and /2 appended, such as A/1
// and A/2.
Descriptor Trunk(const std::string& mac, const std::string& status = "Online") {
    return MakeDescriptor("trunk", mac, {RemoteId(mac + "/1"), RemoteId(mac + "/2")}, status);
}

// Kind lookup is exact: only trunk, nontrunk and usb map, to kinds 0, 1 and 2; a change of case or
// a trailing space gives no kind and the name text unknown.
TEST(InterfaceDiscovery, KindsOfTypeTextsAreExact) {
    const struct {
        std::string text;
        int kind;  // -1: none
        std::string name;
    } cases[] = {{"trunk", 0, "trunk"},      {"nontrunk", 1, "nontrunk"}, {"usb", 2, "usb"},
                 {"Trunk", -1, "unknown"},   {"USB", -1, "unknown"},      {"", -1, "unknown"},
                 {"trunk ", -1, "unknown"}};
    for (const auto& c : cases) {
        const auto kind = API::detail::ConvertToInterfaceTypeEnum(c.text);
        // -1 stands for an empty optional, so present and absent kinds compare in one check.
        EXPECT_EQ(kind ? static_cast<int>(*kind) : -1, c.kind) << c.text;
        EXPECT_EQ(API::detail::interfaceTypeToString(c.text), c.name) << c.text;
    }
}

// Each round: what the server then reports, and the names and link statuses
// of the physical interfaces after Update.
struct Round {
    std::vector<Descriptor> reply;
    Names names;
    std::vector<API::LinkStatus> statuses;
    int errorLines;
};

// Numbers count per kind in reply order; on Update, known interfaces keep their names and new ones
// go last, numbered on from their kind, so D becomes trunk-3 although it comes between A and B.
TEST(InterfaceDiscovery, NamesFollowTheReplyOrderWithinEachKindAndKnownInterfacesAreUpdated) {
    using S = API::LinkStatus;
    const struct {
        std::string title;
        std::vector<Round> rounds;
    } cases[] = {
        {"two trunks and a non-trunk",
         {{{Trunk("A"), Trunk("B"), Nontrunk("C")}, {"trunk-1", "trunk-2", "nontrunk-1"}, {S::Online, S::Online, S::Online}, 0}}},
        {"a later reply adds one and changes one",
         {{{Trunk("A"), Trunk("B"), Nontrunk("C")}, {"trunk-1", "trunk-2", "nontrunk-1"}, {S::Online, S::Online, S::Online}, 0},
          {{Trunk("A", "Offline"), Trunk("D"), Trunk("B"), Nontrunk("C")},
           {"trunk-1", "trunk-2", "nontrunk-1", "trunk-3"},
           {S::Offline, S::Online, S::Online, S::Online},
           0}}},
        {"the same address twice gives one interface with the later descriptor",
         {{{Nontrunk("A", "Offline"), Nontrunk("A", "Unplugged")}, {"nontrunk-1"}, {S::Unplugged}, 0}}},
        {"an interface missing later keeps its object and descriptor",
         {{{Nontrunk("A", "Offline"), Nontrunk("B")}, {"nontrunk-1", "nontrunk-2"}, {S::Offline, S::Online}, 0},
          {{Nontrunk("B", "Unknown")}, {"nontrunk-1", "nontrunk-2"}, {S::Offline, S::Unknown}, 0}}},
        {"an address that differs in letter case is a new interface",
         {{{Nontrunk("aa:01"), Nontrunk("AA:01")}, {"nontrunk-1", "nontrunk-2"}, {S::Online, S::Online}, 0}}},
        {"unknown type texts are skipped and use no number",
         {{{MakeDescriptor("Trunk", "X", {RemoteId(1)}), MakeDescriptor("switch", "Y", {RemoteId(2)}), Trunk("Z"),
            MakeDescriptor("usb", "U", {RemoteId(3)})},
           {"trunk-1", "usb-1"},
           {S::Online, S::Online},
           4}}},
        {"an empty reply changes nothing", {{{}, {}, {}, 0}, {{}, {}, {}, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        LogCapture log(ERROR);  // declared first: it outlives the threads that log
        TrafficServer::Server peer;
        // The first reply is in place before the server is added, so discovery during add sees it;
        // later rounds change the reply and call Update.
        peer.edit([&](TrafficServer::Profile& p) { p.interfaces = c.rounds[0].reply; });
        Root root;
        API::LoadweaverServer* server = root.add(peer);
        int errorLines = 0;
        for (std::size_t r = 0; r < c.rounds.size(); ++r) {
            SCOPED_TRACE("round " + std::to_string(r + 1));
            const Round& round = c.rounds[r];
            if (r > 0) {
                peer.edit([&](TrafficServer::Profile& p) { p.interfaces = round.reply; });
                server->Update();
            }
            EXPECT_EQ(PhysicalNames(*server), round.names);
            std::vector<API::LinkStatus> statuses;
            for (API::PhysicalInterface* p : server->PhysicalInterfacesGet()) statuses.push_back(p->LinkStatusGet());
            EXPECT_EQ(statuses, round.statuses);
            // Each unknown type text logs two lines, so the round that holds Trunk and switch adds
            // 4.
            errorLines += round.errorLines;
            EXPECT_EQ(static_cast<int>(log.records().size()), errorLines);
        }
    }
}

TEST(InterfaceDiscovery, AnUnknownTypeIsReportedInTwoErrorLines) {
    LogCapture log(ERROR);  // declared first: it outlives the threads that log
    TrafficServer::Server peer;
    peer.edit([](TrafficServer::Profile& p) { p.interfaces = {MakeDescriptor("switch", "00:AA", {RemoteId(1)})}; });
    Root root;
    // The two lines are already recorded right after add, before any Update.
    root.add(peer);
    const auto records = log.records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (Quandrel::Logging::LogRecord{
                              ERROR, "Failed to generate name for interface of type switch. Interface address: 00:AA"}));
    EXPECT_EQ(records[1], (Quandrel::Logging::LogRecord{ERROR, "Please update your client to use this interface."}));
}

// A trunk gets one member per identifier, named trunk-N-index with indexes from 1; nontrunk and
// usb take only the first identifier, with index 0; a trunk with no identifiers gets no members.
TEST(InterfaceDiscovery, PhysicalInterfacesCreateTheirPortCreationInterfaces) {
    const struct {
        Descriptor descriptor;
        Names names;
        std::vector<RemoteId> ids;
        std::vector<int> indexes;
    } cases[] = {
        {MakeDescriptor("trunk", "T", {RemoteId("a"), RemoteId("b"), RemoteId("c")}),
         {"trunk-1-1", "trunk-1-2", "trunk-1-3"},
         {RemoteId("a"), RemoteId("b"), RemoteId("c")},
         {1, 2, 3}},
        {MakeDescriptor("nontrunk", "N", {RemoteId(7), RemoteId(8)}), {"nontrunk-1"}, {RemoteId(7)}, {0}},
        {MakeDescriptor("usb", "U", {RemoteId(9)}), {"usb-1"}, {RemoteId(9)}, {0}},
        {MakeDescriptor("trunk", "E", {}), {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.descriptor.getInterfaceType());
        TrafficServer::Server peer;
        peer.edit([&](TrafficServer::Profile& p) { p.interfaces = {c.descriptor}; });
        Root root;
        API::LoadweaverServer* server = root.add(peer);
        // The profile holds only this descriptor, so at(0) is the physical interface under test.
        API::PhysicalInterface* physical = server->PhysicalInterfacesGet().at(0);
        Names names;
        std::vector<RemoteId> ids;
        std::vector<int> indexes;
        for (API::LoadweaverInterface* i : physical->LoadweaverInterfaceGet()) {
            names.push_back(i->NameGet());
            ids.push_back(i->getRemoteId());
            indexes.push_back(i->PortIdGet());
            EXPECT_EQ(i->GetPhysicalInterface(), physical);
            EXPECT_EQ(i->ParentGet(), physical);
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(indexes, c.indexes);
        EXPECT_EQ(physical->LoadweaverInterfaceCountGet(), c.names.size());
        // NumberOfInterfaces is the member count as decimal text, 0 for the empty trunk.
        EXPECT_EQ(physical->GetAttributeGetters().at("NumberOfInterfaces")(), std::to_string(c.names.size()));
        // The physical interface's own identifier is RemoteId(1) in every case, whatever member
        // identifiers it lists.
        EXPECT_EQ(physical->getRemoteId(), RemoteId(1));
        EXPECT_EQ(physical->GetLoadweaverServer(), server);
    }
}

TEST(InterfaceDiscovery, AUsbInterfaceWithoutIdentifiersFailsDiscoveryAndKeepsTheOthers) {
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    // Changed after add, so only the Update below sees the usb descriptor without identifiers.
    peer.edit([](TrafficServer::Profile& p) {
        p.interfaces.push_back(Nontrunk("new"));
        p.interfaces.push_back(MakeDescriptor("usb", "U", {}));
    });
    // Update throws std::out_of_range for the usb descriptor, which has no identifier to take.
    EXPECT_THROW(server->Update(), std::out_of_range);
    // Interfaces found before the failure remain, including nontrunk-2 from the same reply, and no
    // usb interface appears.
    EXPECT_EQ(PhysicalNames(*server), (Names{"trunk-1", "nontrunk-1", "nontrunk-2"}));
}

TEST(InterfaceDiscovery, PhysicalInterfaceGettersReadTheDescriptor) {
    using T = API::PhysicalInterfaceType;
    const struct {
        std::string type;
        T physicalType;
        bool linkTypeKnown;
        API::LinkType linkType;
    } cases[] = {
        {"trunk", T::Trunk, true, API::LinkType::Ethernet},
        {"nontrunk", T::NonTrunk, true, API::LinkType::Ethernet},
        {"usb", T::NonTrunkUSB, true, API::LinkType::USB},
        {"Trunk", T::Trunk, false, API::LinkType::Ethernet},
        {"USB", T::NonTrunkUSB, false, API::LinkType::Ethernet},
    };
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The lower-case status "online" still reads as Online below.
        Descriptor d = MakeDescriptor(c.type, "M", {RemoteId(5)}, "online");
        // Built directly with a chosen name instead of through discovery; the holder releases it
        // at the end of each iteration.
        API::ChildObject<API::PhysicalInterface> holder(new API::PhysicalInterface(*server, d, "custom"));
        API::PhysicalInterface* p = holder.Get();
        p->Initialize();
        EXPECT_EQ(p->NameGet(), "custom");
        EXPECT_EQ(p->IdGet(), 2);  // the server holds two at construction
        // TypeGet accepts Trunk and USB in their other case, while LinkTypeGet's exact lookup
        // refuses them.
        EXPECT_EQ(p->TypeGet(), c.physicalType);
        EXPECT_EQ(p->LinkStatusGet(), API::LinkStatus::Online);
        EXPECT_EQ(p->MacAddressGet(), "M");
        EXPECT_EQ(p->VendorNameGet(), "Vendor");
        EXPECT_EQ(p->ProductNameGet(), "Product " + c.type);
        if (c.linkTypeKnown) {
            EXPECT_EQ(p->LinkTypeGet(), c.linkType);
        } else {
            const auto e = Raised<API::PrivateExceptions::ParseEnumException>([&] { p->LinkTypeGet(); });
            // The error names InterfaceType and repeats the descriptor's text unchanged.
            EXPECT_EQ(e.getInfo(), "Invalid InterfaceType: " + c.type);
        }
    }
}

TEST(InterfaceDiscovery, ANewDescriptorChangesStatusButNotThePortCreationInterfaces) {
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    // The default profile's first physical interface is a trunk of four members, the first with
    // identifier RemoteId(11).
    API::PhysicalInterface* trunk = server->PhysicalInterfacesGet().at(0);
    const auto before = trunk->LoadweaverInterfaceGet();
    Descriptor changed = MakeDescriptor("trunk", "00:11:22:33:44:01", {RemoteId(99)}, "Unplugged");
    // Only the descriptor is replaced: its single member identifier 99 is ignored, and the
    // existing member objects stay.
    trunk->updateDescriptor(changed);
    EXPECT_EQ(trunk->LinkStatusGet(), API::LinkStatus::Unplugged);
    EXPECT_EQ(trunk->LoadweaverInterfaceGet(), before);
    EXPECT_EQ(trunk->LoadweaverInterfaceCountGet(), 4u);
    EXPECT_EQ(before[0]->getRemoteId(), RemoteId(11));

    // An unparsable status is stored without complaint; the error comes only when LinkStatusGet
    // reads it.
    changed.setLinkStatus("gone");
    trunk->updateDescriptor(changed);
    const auto e = Raised<API::PrivateExceptions::ParseEnumException>([&] { trunk->LinkStatusGet(); });
    EXPECT_EQ(e.getInfo(), "LinkStatus: gone");
}

TEST(InterfaceDiscovery, DescriptionListsTheAttributesInNameOrder) {
    TrafficServer::Server peer;
    Root root;
    API::PhysicalInterface* trunk = root.add(peer)->PhysicalInterfacesGet().at(0);
    Names keys;
    Names values;
    for (const auto& a : trunk->GetAttributeGetters()) {
        keys.push_back(a.first);
        values.push_back(a.second());
    }
    // GetAttributeGetters iterates in name order, so the keys come out sorted.
    EXPECT_EQ(keys, (Names{"LinkStatus", "Name", "NumberOfInterfaces", "Type"}));
    EXPECT_EQ(values, (Names{"Online", "trunk-1", "4", "trunk"}));
    EXPECT_EQ(trunk->LoadweaverInterfaceGet()[0]->GetAttributeGetters().at("Name")(), "trunk-1-1");
}

TEST(PortCreationInterface, PortsAreCreatedListedAndDestroyedByIdentity) {
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    // The default trunk members have indexes 1 to 4, and trunk-1-3 has identifier RemoteId(13),
    // which the first Port.Create receives below.
    API::LoadweaverInterface* member = server->InterfaceGetByName("trunk-1-3");
    API::LoadweaverInterface* other = server->InterfaceGetByName("nontrunk-1");
    EXPECT_EQ(member->PortIdGet(), 3);
    EXPECT_EQ(other->PortIdGet(), 0);

    // The journal checks that follow count only requests made after this point.
    peer.forget();
    API::LoadweaverPort* first = member->PortCreate();
    API::LoadweaverPort* second = member->PortCreate();
    API::LoadweaverPort* elsewhere = other->PortCreate();
    EXPECT_EQ(member->PortCountGet(), 2u);
    // Ports are listed per interface in creation order; the port made on the other interface is
    // not among them.
    EXPECT_EQ(member->PortGet(), (std::vector<API::LoadweaverPort*>{first, second}));
    EXPECT_EQ(first->GetLoadweaverInterface(), member);
    EXPECT_EQ(first->ServerGet(), server);
    const auto created = peer.arguments("Port.Create");
    ASSERT_EQ(created.size(), 3u);
    // The first Port.Create carries the member's identifier and the IdentifyUser text as its two
    // arguments.
    EXPECT_EQ((Quandrel::RPC::Extract<std::tuple<RemoteId, std::string>>(created[0])),
              std::make_tuple(RemoteId(13), API::IdentifyUser()));

    member->PortDestroy(*elsewhere);  // not this interface's: ignored
    EXPECT_EQ(other->PortCountGet(), 1u);
    EXPECT_EQ(member->PortCountGet(), 2u);

    proxy::Proxy<API::LoadweaverPort> watch(first);
    // The port object is gone as soon as PortDestroy returns; the server's request is checked only
    // after the round trip below.
    member->PortDestroy(*first);
    EXPECT_FALSE(watch);
    EXPECT_EQ(member->PortGet(), (std::vector<API::LoadweaverPort*>{second}));
    server->TimestampGet();  // everything sent before it has arrived
    EXPECT_EQ(peer.count("Port.Destroy"), 1u);
}

TEST(PortCreationInterface, AFailedPortCreationLeavesNoPort) {
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    API::LoadweaverInterface* member = server->InterfaceGetByName("trunk-1-1");
    // The failure reply surfaces as PrivateExceptions::NotAllowed, carrying the server's text busy
    // as its info.
    peer.fail("Port.Create", {"DomainError", "ConfigError", "NotAllowed"}, "busy");
    const auto e = Raised<API::PrivateExceptions::NotAllowed>([&] { member->PortCreate(); });
    EXPECT_EQ(e.getInfo(), "busy");
    // The refusal leaves no port on the interface or on the server.
    EXPECT_EQ(member->PortCountGet(), 0u);
    EXPECT_TRUE(server->PortGet().empty());
}

TEST(PortCreationInterface, SpeedAndSwitchComeFromTheServerOrFixedValues) {
    // 4294967297, just above 32 bits: speed comes back whole, while the switch identifier reads 1
    // both when it is offered and when it is missing.
    const long long big = (1LL << 32) + 1;
    const struct {
        std::string title;
        std::set<std::string> omit;
        int64_t speed;
        int64_t switchId;
        std::size_t requests;
    } cases[] = {
        {"both offered", {}, big, 1, 2},
        {"speed missing", {"Interface.GetSpeed"}, 1000000000, 1, 1},
        {"switch missing", {"Interface.GetSwitchId"}, big, 1, 1},
        {"both missing", {"Interface.GetSpeed", "Interface.GetSwitchId"}, 1000000000, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The first field lists the commands left out of the server's offer; the journal counts
        // show that a missing command is never requested.
        TrafficServer::Server peer({c.omit, nullptr});
        peer.edit([&](TrafficServer::Profile& p) {
            // RemoteId(21) is the identifier of nontrunk-1, the interface read below.
            p.speeds[RemoteId(21)] = big;
            p.switchIds[RemoteId(21)] = big;
        });
        Root root;
        API::LoadweaverInterface* interface = root.add(peer)->InterfaceGetByName("nontrunk-1");
        peer.forget();
        EXPECT_EQ(interface->SpeedGet(), c.speed);
        EXPECT_EQ(interface->SwitchIdGet(), c.switchId);
        // One request per offered command; a missing command falls back to 1000000000 for speed or
        // to 1 for the switch without asking.
        EXPECT_EQ(peer.journal().size(), c.requests);
    }
}

// One teardown order, whether the holder releases the interface (Finalize,
// then delete) or it is deleted without Finalize.
TEST(PortCreationInterface, FinalizeDestroysPortsInCreationOrderThenPacketDumps) {
    for (const bool finalize : {true, false}) {
        SCOPED_TRACE(finalize ? "Finalize" : "destructor without Finalize");
        TrafficServer::Server peer;
        Root root;
        API::LoadweaverServer* server = root.add(peer);
        API::PhysicalInterface* trunk = server->PhysicalInterfacesGet().at(0);
        // A member made by hand with index 9 on the default trunk, so its name is trunk-1-9.
        auto* interface = new API::LoadweaverInterface(*trunk, RemoteId(12), 9);
        API::ChildObject<API::LoadweaverInterface> holder;
        // Only in the Finalize case does a holder own the interface; otherwise it is deleted
        // directly below.
        if (finalize) holder = API::ChildObject<API::LoadweaverInterface>(interface);
        interface->Initialize();
        EXPECT_EQ(interface->NameGet(), "trunk-1-9");
        API::LoadweaverPort* a = interface->PortCreate();
        API::PacketDump* dump = interface->PacketDumpCreate();
        API::LoadweaverPort* b = interface->PortCreate();
        EXPECT_EQ(dump->GetLoadweaverInterface(), interface);
        // Expected destroy order: ports in creation order, then the dump, even though the dump was
        // created between them.
        const std::vector<RemoteId> expected{a->getRemoteId(), b->getRemoteId(), dump->getRemoteId()};
        peer.forget();
        if (finalize)
            holder.reset();
        else
            delete interface;
        // A round trip after teardown, so every destroy request is in the journal before it is
        // read.
        server->TimestampGet();
        std::vector<RemoteId> destroyed;
        // Each request other than the timestamp carries one argument, the identifier of the object
        // it destroys.
        for (const auto& r : peer.journal())
            if (r.name != "Server.GetCurrentTimestamp")
                destroyed.push_back(std::get<0>(Quandrel::RPC::Extract<std::tuple<RemoteId>>(r.arguments)));
        EXPECT_EQ(peer.names(),
                  (Names{"Port.Destroy", "Port.Destroy", "PacketDump.Destroy", "Server.GetCurrentTimestamp"}));
        EXPECT_EQ(destroyed, expected);
    }
}

TEST(PortCreationInterface, PacketDumpsNeedTheServersCommand) {
    TrafficServer::Server peer({{"PacketDump.Create"}, nullptr});
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    API::LoadweaverInterface* interface = server->InterfaceGetByName("nontrunk-1");
    peer.forget();
    // Refused on the client side: the journal stays empty, so no request was sent.
    const auto e = Raised<API::UnsupportedFeature>([&] { interface->PacketDumpCreate(); });
    EXPECT_EQ(e.getInfo(), "PacketDump");
    EXPECT_EQ(e.getMessage(), "Feature not supported by Loadweaver server: PacketDump");
    EXPECT_TRUE(peer.journal().empty());

    // A second server, with the default offer, on the same root.
    TrafficServer::Server capable;
    API::LoadweaverInterface* dumping = root.add(capable)->InterfaceGetByName("nontrunk-1");
    capable.forget();
    API::PacketDump* dump = dumping->PacketDumpCreate();
    // Creating a dump also reads its filter and snapshot length from the server, in this order.
    EXPECT_EQ(capable.names(), (Names{"PacketDump.Create", "PacketDump.GetFilter", "PacketDump.GetSnapshotLength"}));
    dumping->PacketDumpDestroy(*dump);
    root.servers.ServerGet().back()->TimestampGet();
    EXPECT_EQ(capable.count("PacketDump.Destroy"), 1u);
}

}  // namespace

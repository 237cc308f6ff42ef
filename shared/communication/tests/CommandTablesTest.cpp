// Every command of the area tables: the name it travels under and the shape
// of its arguments and reply, written out here by hand. A command whose
// declaration changes what goes on the wire fails to compile or fails here.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "communication/InterfaceTypes.h"
#include "communication/PacketDumpTypes.h"
#include "communication/PortTypes.h"
#include "communication/ScheduleTypes.h"
#include "communication/ServerTypes.h"

namespace {

namespace C = Quandrel::Communication;
using Quandrel::RPC::RemoteId;
using Text = std::string;

// The wire name of Cmd, which must reply with R to the arguments A...
template <class Cmd, class R, class... A>
std::string Declared() {
    static_assert(std::is_same<typename Cmd::argument_type, std::tuple<A...>>::value, "argument shape changed");
    static_assert(std::is_same<typename Cmd::result_type, R>::value, "reply shape changed");
    return C::GetTypeName(Quandrel::RPC::Identity<Cmd>());
}

TEST(CommandTables, EveryCommandKeepsItsWireNameAndShape) {
    const struct {
        std::string name;
        std::string expected;
    } cases[] = {
        {Declared<C::Server::GetInterfaces, std::vector<C::Server::PhysicalInterfaceDescriptor>>(), "Server.GetInterfaces"},
        {Declared<C::Server::GetUsers, std::map<RemoteId, std::vector<Text>>>(), "Server.GetUsers"},
        {Declared<C::Server::GetCurrentTimestamp, long long>(), "Server.GetCurrentTimestamp"},
        {Declared<C::Server::StartPorts, void, std::vector<RemoteId>>(), "Server.StartPorts"},
        {Declared<C::Server::StopPorts, void, std::vector<RemoteId>>(), "Server.StopPorts"},
        {Declared<C::Server::GetVersion, Text>(), "Server.GetVersion"},
        {Declared<C::Server::GetType, Text>(), "Server.GetType"},
        {Declared<C::Server::GetServiceType, Text>(), "Server.GetServiceType"},
        {Declared<C::Server::GetSeries, Text>(), "Server.GetSeries"},
        {Declared<C::Server::GetMachineId, Text>(), "Server.GetMachineId"},
        {Declared<C::Server::GetServiceID, Text>(), "Server.GetServiceID"},
        {Declared<C::Interface::GetSpeed, long long, RemoteId>(), "Interface.GetSpeed"},
        {Declared<C::Interface::GetSwitchId, long long, RemoteId>(), "Interface.GetSwitchId"},
        {Declared<C::Port::Create, RemoteId, RemoteId, Text>(), "Port.Create"},
        {Declared<C::Port::Destroy, void, RemoteId>(), "Port.Destroy"},
        {Declared<C::PacketDump::Create, RemoteId, RemoteId>(), "PacketDump.Create"},
        {Declared<C::PacketDump::Destroy, void, RemoteId>(), "PacketDump.Destroy"},
        {Declared<C::PacketDump::GetFilter, Text, RemoteId>(), "PacketDump.GetFilter"},
        {Declared<C::PacketDump::GetSnapshotLength, int, RemoteId>(), "PacketDump.GetSnapshotLength"},
        {Declared<C::Schedule::SetInitialTimeToWait, void, RemoteId, long long>(), "Schedule.SetInitialTimeToWait"},
        {Declared<C::Schedule::Prepare, void, RemoteId>(), "Schedule.Prepare"},
        {Declared<C::Schedule::Start, void, RemoteId>(), "Schedule.Start"},
        {Declared<C::Schedule::Stop, void, RemoteId>(), "Schedule.Stop"},
        {Declared<C::Schedule::Destroy, void, RemoteId>(), "Schedule.Destroy"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.name, c.expected);
}

}  // namespace

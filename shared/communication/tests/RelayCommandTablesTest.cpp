// The relay's two command tables (whole relay, one device) and the records in
// which a device reports its network, decoded from hand-built trees.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Nodes.h"
#include "communication/MobileDeviceTypes.h"
#include "communication/RDDaemonTypes.h"

namespace {
namespace relay_tables {

namespace C = Quandrel::Communication;
namespace MD = Quandrel::Communication::MobileDevice;
namespace RD = Quandrel::Communication::RDDaemon;
using namespace nodes;
using Quandrel::RPC::RemoteId;
using Quandrel::RPC::Unpack;
using Text = std::string;

// Checks at compile time that Cmd's argument_type is exactly std::tuple<A...> and its result_type
// is exactly R. Any change to a command's arguments or reply stops the build with these messages.
// At run time it only yields the wire name.
template <class Cmd, class R, class... A>
std::string Shape() {
    static_assert(std::is_same<typename Cmd::argument_type, std::tuple<A...>>::value, "argument shape changed");
    static_assert(std::is_same<typename Cmd::result_type, R>::value, "reply shape changed");
    // Passes an Identity<Cmd> value, so the name comes from the type without building a command.
    return C::GetTypeName(Quandrel::RPC::Identity<Cmd>());
}

// Most relay-wide commands take no argument; GetDevices takes one text and StartMobileDevices a
// list of ids. Every device command except Create takes the device RemoteId first. Create takes
// two texts and returns the new id.
TEST(RelayCommandTables, EveryCommandKeepsItsWireNameAndShape) {
    // Each name is computed by Shape, so a row that compiles has already passed its type checks.
    // Only the wire text is left to compare at run time.
    const struct {
        std::string name;
        std::string expected;
    } cases[] = {
        {Shape<RD::GetCurrentTimestamp, long long>(), "RDDaemon.GetCurrentTimestamp"},
        {Shape<RD::GetUsers, std::map<Text, std::vector<Text>>>(), "RDDaemon.GetUsers"},
        {Shape<RD::GetDevices, std::vector<RemoteId>, Text>(), "RDDaemon.GetDevices"},
        {Shape<RD::GetRegisteredDeviceIdentifiers, std::vector<Text>>(), "RDDaemon.GetRegisteredDeviceIdentifiers"},
        {Shape<RD::GetDeviceListSize, long long>(), "RDDaemon.GetDeviceListSize"},
        {Shape<RD::StartMobileDevices, long long, std::vector<RemoteId>>(), "RDDaemon.StartMobileDevices"},
        {Shape<RD::GetType, Text>(), "RDDaemon.GetType"},
        {Shape<RD::GetSeries, Text>(), "RDDaemon.GetSeries"},
        {Shape<RD::GetVersion, Text>(), "RDDaemon.GetVersion"},
        {Shape<RD::GetMachineId, Text>(), "RDDaemon.GetMachineId"},
        {Shape<RD::GetServiceID, Text>(), "RDDaemon.GetServiceID"},
        {Shape<RD::GetManagementIPAddresses, std::vector<Text>>(), "RDDaemon.GetManagementIPAddresses"},
        {Shape<MD::Create, RemoteId, Text, Text>(), "MobileDevice.Create"},
        {Shape<MD::DeviceIdGet, Text, RemoteId>(), "MobileDevice.DeviceIdGet"},
        {Shape<MD::Destroy, void, RemoteId>(), "MobileDevice.Destroy"},
        {Shape<MD::CapabilitiesGet, C::CapabilityList, RemoteId>(), "MobileDevice.CapabilitiesGet"},
        {Shape<MD::Prepare, void, RemoteId>(), "MobileDevice.Prepare"},
        {Shape<MD::Start, long long, RemoteId>(), "MobileDevice.Start"},
        {Shape<MD::Stop, void, RemoteId>(), "MobileDevice.Stop"},
        {Shape<MD::GetResult, void, RemoteId>(), "MobileDevice.GetResult"},
        {Shape<MD::ClearResult, void, RemoteId>(), "MobileDevice.ClearResult"},
        {Shape<MD::StateGet, MD::DeviceState, RemoteId>(), "MobileDevice.StateGet"},
        {Shape<MD::LogGet, Text, RemoteId>(), "MobileDevice.LogGet"},
        {Shape<MD::LogClear, void, RemoteId>(), "MobileDevice.LogClear"},
        {Shape<MD::LogLevelGet, MD::LogLevel, RemoteId>(), "MobileDevice.LogLevelGet"},
        {Shape<MD::LogLevelSet, void, RemoteId, MD::LogLevel>(), "MobileDevice.LogLevelSet"},
        {Shape<MD::Lock, void, RemoteId, bool>(), "MobileDevice.Lock"},
        {Shape<MD::LockGet, bool, RemoteId>(), "MobileDevice.LockGet"},
        {Shape<MD::LockIsOwner, bool, RemoteId>(), "MobileDevice.LockIsOwner"},
        {Shape<MD::LockOwnerGet, Text, RemoteId>(), "MobileDevice.LockOwnerGet"},
        {Shape<MD::TryLock, bool, RemoteId, bool, bool>(), "MobileDevice.TryLock"},
        {Shape<MD::GetHeartbeatInterval, long long, RemoteId>(), "MobileDevice.GetHeartbeatInterval"},
        {Shape<MD::SetHeartbeatInterval, void, RemoteId, long long>(), "MobileDevice.SetHeartbeatInterval"},
        {Shape<MD::GetHeartbeatMaxFailCount, long long, RemoteId>(), "MobileDevice.GetHeartbeatMaxFailCount"},
        {Shape<MD::SetHeartbeatMaxFailCount, void, RemoteId, long long>(), "MobileDevice.SetHeartbeatMaxFailCount"},
        {Shape<MD::GetHeartbeatCount, long long, RemoteId>(), "MobileDevice.GetHeartbeatCount"},
        {Shape<MD::GetHeartbeatLastTimestamp, long long, RemoteId>(), "MobileDevice.GetHeartbeatLastTimestamp"},
        {Shape<MD::ScenarioDurationGet, long long, RemoteId>(), "MobileDevice.ScenarioDurationGet"},
        {Shape<MD::ScenarioDurationSet, void, RemoteId, long long>(), "MobileDevice.ScenarioDurationSet"},
        {Shape<MD::GetScenarioHeartbeatInterval, long long, RemoteId>(), "MobileDevice.GetScenarioHeartbeatInterval"},
        {Shape<MD::SetScenarioHeartbeatInterval, void, RemoteId, long long>(),
         "MobileDevice.SetScenarioHeartbeatInterval"},
        {Shape<MD::AppVersionGet, Text, RemoteId>(), "MobileDevice.AppVersionGet"},
        {Shape<MD::DeviceTypeGet, Text, RemoteId>(), "MobileDevice.DeviceTypeGet"},
        {Shape<MD::DeviceOsTypeGet, MD::OsType, RemoteId>(), "MobileDevice.DeviceOsTypeGet"},
        {Shape<MD::DeviceBatteryLevelGet, long long, RemoteId>(), "MobileDevice.DeviceBatteryLevelGet"},
        {Shape<MD::DeviceOsVersionGet, Text, RemoteId>(), "MobileDevice.DeviceOsVersionGet"},
        {Shape<MD::DeviceGivenNameGet, Text, RemoteId>(), "MobileDevice.DeviceGivenNameGet"},
        {Shape<MD::NetworkInfoExtendGet, MD::NetworkInfoExt, RemoteId>(), "MobileDevice.NetworkInfoExtendGet"},
        {Shape<MD::NetworkInfoGet, MD::NetworkInfo, RemoteId>(), "MobileDevice.NetworkInfoGet"},
        {Shape<MD::DeviceIPv4Get, Text, RemoteId>(), "MobileDevice.DeviceIPv4Get"},
    };
    // A renamed command shows up here with its new text against the old one.
    for (const auto& c : cases) EXPECT_EQ(c.name, c.expected);
}

// An extended interface record: the kind first, then the six plain members,
// the integer map and the text map.
RecursiveAttribute ExtNode(int type, const std::string& name, RecursiveAttribute ints, RecursiveAttribute texts) {
    // Nine elements: the kind as INT32, the name, the name plus " display", a MAC, an IPv4, two
    // link-local IPv6 addresses, an empty text list, then the two maps. Each map is a two-element
    // list holding a key array and a value array.
    return List({I32({type}), Str({name}), Str({name + " display"}), Str({"02:00:00:00:00:01"}),
                 Str({"10.0.0.2"}), Str({"fe80::1", "fe80::2"}), Str({}), std::move(ints), std::move(texts)});
}

// Six text lists, with no kind and no maps. The sixth holds the one global IPv6 address.
RecursiveAttribute PlainNode(const std::string& name) {
    return List({Str({name}), Str({"d"}), Str({"m"}), Str({"10.0.0.3"}), Str({}), Str({"2001:db8::3"})});
}

TEST(RelayNetworkRecords, ExtendedAnswerKeepsKindMembersAndMaps) {
    // The reply has three elements: two empty maps, one of integer keys to INT64 values and one of
    // integer keys to text values, then the interface list.
    const RecursiveAttribute reply =
        List({List({I32({}), I64({})}), List({I32({}), Str({})}),
              List({ExtNode(300, "wlan0", List({I32({100, 102, 103}), I64({-60, 6, 54000000})}),
                            List({I32({100, 101}), Str({"net", "aa:bb:cc:dd:ee:ff"})})),
                    ExtNode(400, "rmnet", List({I32({}), I64({})}), List({I32({100, 101}), Str({"", ""})}))})});
    MD::NetworkInfoExt info;
    Unpack(reply, info);
    ASSERT_EQ(info.interfaces.size(), 2u);
    // wifi refers into info, so it is valid only while info is alive and unchanged.
    const MD::InterfaceExt& wifi = info.interfaces[0];
    EXPECT_EQ(wifi.type, 300);
    EXPECT_EQ(wifi.name, "wlan0");
    EXPECT_EQ(wifi.displayName, "wlan0 display");
    EXPECT_EQ(wifi.ipv6LinkLocal, (std::vector<std::string>{"fe80::1", "fe80::2"}));
    // Keys pair with values by position: 102 with 6 and 103 with 54000000. They are read back here
    // as Channel and RxRate.
    EXPECT_EQ(wifi.intValues.at(MD::InterfaceExt::IntTypes::Channel), 6);
    EXPECT_EQ(wifi.intValues.at(MD::InterfaceExt::IntTypes::RxRate), 54000000);
    // Text key 101 pairs with "aa:bb:cc:dd:ee:ff", which is read back as Bssid.
    EXPECT_EQ(wifi.stringValues.at(MD::InterfaceExt::StringTypes::Bssid), "aa:bb:cc:dd:ee:ff");
    EXPECT_EQ(info.interfaces[1].type, 400);
    // Empty key and value arrays give an empty map.
    EXPECT_TRUE(info.interfaces[1].intValues.empty());
    // Empty strings are still values, so Ssid is present and holds "".
    EXPECT_EQ(info.interfaces[1].stringValues.at(MD::InterfaceExt::StringTypes::Ssid), "");
}

// Key 100 appears twice, with -60 and then -70. The decode keeps the later value, read back as
// Rssi.
TEST(RelayNetworkRecords, RepeatedKeyKeepsTheLaterValue) {
    MD::NetworkInfoExt info;
    Unpack(List({List({I32({}), I64({})}), List({I32({}), Str({})}),
                 List({ExtNode(300, "w", List({I32({100, 100}), I64({-60, -70})}),
                               List({I32({100, 101}), Str({"a", "b"})}))})}),
           info);
    EXPECT_EQ(info.interfaces.at(0).intValues.at(MD::InterfaceExt::IntTypes::Rssi), -70);
}

// A malformed part anywhere makes Unpack throw instead of returning partial data.
TEST(RelayNetworkRecords, MalformedAnswersFailTheWholeDecode) {
    const struct {
        const char* what;
        RecursiveAttribute reply;
        // The map check has a fixed text, while a short record is checked only for throwing some
        // std::exception.
        std::string message;  // empty: only the kind of error is checked
    } cases[] = {
        {"unequal map arrays",
         List({List({I32({}), I64({})}), List({I32({}), Str({})}),
               List({ExtNode(300, "w", List({I32({100, 101}), I64({-60})}), List({I32({}), Str({})}))})}),
         "Deserialization failed for std::map: number of keys != number of values."},
        {"short extended record", List({List({I32({}), I64({})}), List({I32({}), Str({})}), List({List({I32({300})})})}),
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MD::NetworkInfoExt info;
        try {
            Unpack(c.reply, info);
            // ADD_FAILURE is used rather than FAIL, so the loop still runs the remaining cases.
            ADD_FAILURE() << "decoded";
        } catch (const std::exception& e) {
            if (!c.message.empty()) {
                EXPECT_EQ(e.what(), c.message);
            }
        }
    }
}

// The older record is ssid, bssid, then a list of six-member plain interfaces, with no kinds and
// no maps.
TEST(RelayNetworkRecords, OlderAnswerCarriesDeviceWifiAndPlainInterfaces) {
    MD::NetworkInfo info;
    Unpack(List({Str({"net"}), Str({"aa:bb"}), List({PlainNode("eth0"), PlainNode("lo")})}), info);
    EXPECT_EQ(info.ssid, "net");
    EXPECT_EQ(info.bssid, "aa:bb");
    ASSERT_EQ(info.interfaces.size(), 2u);
    EXPECT_EQ(info.interfaces[1].name, "lo");
    EXPECT_EQ(info.interfaces[0].ipv6Global, std::vector<std::string>{"2001:db8::3"});

    // This plain interface has five elements, so reading the sixth throws std::out_of_range.
    MD::NetworkInfo shortRecord;
    EXPECT_THROW(Unpack(List({Str({""}), Str({""}),
                              List({List({Str({"a"}), Str({"b"}), Str({"c"}), Str({}), Str({})})})}),
                        shortRecord),
                 std::out_of_range);
}

}  // namespace relay_tables
}  // namespace

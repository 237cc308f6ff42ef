// A network interface built and updated from the device's records: the
// defaults where a record leaves a value out, the key order (102 is the
// channel, 103 the receive rate), and a record without SSID or BSSID.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "api/detail/ChildList.h"
#include "api/roamlet/NetworkInterface.h"
#include "api/testing/TestObjects.h"
#include "communication/MobileDeviceTypes.h"

namespace {
namespace network_interface {

namespace MD = Quandrel::Communication::MobileDevice;
using API::NetworkInterface;
using API::NetworkInterfaceType;
using Ints = MD::InterfaceExt::IntTypes;
using Texts = MD::InterfaceExt::StringTypes;

// Every record shares the name, MAC and addresses set here. Only the type and the two value maps
// vary, so the tests differ in exactly those.
MD::InterfaceExt Record(int type, std::map<Ints, long long> ints, std::map<Texts, std::string> texts) {
    MD::InterfaceExt record;
    record.type = type;
    record.name = "wlan0";
    record.displayName = "Wi-Fi";
    record.mac = "02:00:00:00:00:01";
    record.ipv4 = {"10.0.0.2"};
    record.ipv6LinkLocal = {"fe80::1"};
    record.intValues = std::move(ints);
    record.stringValues = std::move(texts);
    return record;
}

const std::map<Texts, std::string> kWifiTexts{{Texts::Ssid, "lab"}, {Texts::Bssid, "aa:bb:cc:dd:ee:ff"}};

// The same record with no numbers gives different RSSI defaults: -1 when the interface is built
// from it, and -127 once Update reads it. The channel stays -1 both ways.
TEST(NetworkInterfaceRecords, MissingNumbersTakeTheirDefaultsRssiByConstructionOrUpdate) {
    TestObjects::Node parent(nullptr, "NetworkInfo");
    const MD::InterfaceExt empty = Record(300, {}, kWifiTexts);
    auto built = API::AdoptChild(new NetworkInterface(parent, empty));
    NetworkInterface& wifi = *built.Get();
    EXPECT_EQ(wifi.TypeGet(), NetworkInterfaceType::WiFi);
    EXPECT_EQ(wifi.WiFiRssiGet(), -1);
    EXPECT_EQ(wifi.WiFiTxRateGet(), -1);
    EXPECT_EQ(wifi.WiFiRxRateGet(), -1);
    EXPECT_EQ(wifi.WiFiChannelGet(), -1);
    wifi.Update(empty);
    EXPECT_EQ(wifi.WiFiRssiGet(), -127);
    EXPECT_EQ(wifi.WiFiChannelGet(), -1);

    // Channel 6 and receive rate 54,000,000 come back as given, which shows the two keys are not
    // swapped. For this WiFi record, the speed equals the transmit rate.
    wifi.Update(Record(300, {{Ints::Rssi, -60}, {Ints::TxRate, 72000000}, {Ints::Channel, 6}, {Ints::RxRate, 54000000}},
                       kWifiTexts));
    EXPECT_EQ(wifi.WiFiChannelGet(), 6);
    EXPECT_EQ(wifi.WiFiRxRateGet(), 54000000);
    EXPECT_EQ(wifi.WiFiTxRateGet(), 72000000);
    EXPECT_EQ(wifi.SpeedGet(), wifi.WiFiTxRateGet());
    EXPECT_EQ(wifi.WiFiSsidGet(), "lab");
    EXPECT_NE(wifi.DescriptionGet().find("WiFi"), std::string::npos);
}

// Built from plain fields, with no type and no value maps, the interface reports Unknown, the
// default SSID and BSSID texts, RSSI -127 and speed -1.
TEST(NetworkInterfaceRecords, PlainRecordsKeepTheWifiDefaults) {
    TestObjects::Node parent(nullptr, "NetworkInfo");
    auto built = API::AdoptChild(new NetworkInterface(parent, "eth0", "Ethernet", "m", {"10.0.0.3"}, {}, {}));
    NetworkInterface& plain = *built.Get();
    plain.Update("eth0", "Ethernet 2", "m2", {"10.0.0.4"}, {"fe80::4"}, {});
    EXPECT_EQ(plain.TypeGet(), NetworkInterfaceType::Unknown);
    EXPECT_EQ(plain.DisplayNameGet(), "Ethernet 2");
    EXPECT_EQ(plain.IPv6LinkLocalGet(), std::vector<std::string>{"fe80::4"});
    EXPECT_EQ(plain.WiFiSsidGet(), "");
    EXPECT_EQ(plain.WiFiBssidGet(), "00:00:00:00:00:00");
    EXPECT_EQ(plain.WiFiRssiGet(), -127);
    EXPECT_EQ(plain.SpeedGet(), -1);
}

// Update assigns field by field. Type, IPv4 and SSID already hold the new record's values when the
// BSSID lookup raises std::out_of_range. The BSSID, and the RSSI read after it, keep the old ones.
TEST(NetworkInterfaceRecords, AMissingBssidFailsAfterTheFieldsBeforeIt) {
    TestObjects::Node parent(nullptr, "NetworkInfo");
    auto built = API::AdoptChild(new NetworkInterface(
        parent, Record(300, {{Ints::Rssi, -50}}, {{Texts::Ssid, "old"}, {Texts::Bssid, "11:11:11:11:11:11"}})));
    NetworkInterface& wifi = *built.Get();
    MD::InterfaceExt broken = Record(200, {{Ints::Rssi, -90}}, {{Texts::Ssid, "new"}});
    broken.ipv4 = {"10.9.9.9"};
    try {
        wifi.Update(broken);
        ADD_FAILURE() << "updated";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "map::at");
    }
    EXPECT_EQ(wifi.TypeGet(), NetworkInterfaceType::Ethernet);
    EXPECT_EQ(wifi.IPv4Get(), std::vector<std::string>{"10.9.9.9"});
    EXPECT_EQ(wifi.WiFiSsidGet(), "new");
    EXPECT_EQ(wifi.WiFiBssidGet(), "11:11:11:11:11:11");
    EXPECT_EQ(wifi.WiFiRssiGet(), -50);

    // Construction also needs both texts: a record with only a BSSID raises std::out_of_range.
    EXPECT_THROW(NetworkInterface(parent, Record(300, {}, {{Texts::Bssid, "b"}})), std::out_of_range);
}

}  // namespace network_interface
}  // namespace

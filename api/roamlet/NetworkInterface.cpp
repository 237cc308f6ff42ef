/*
 * Holds one interface's description, filled either from six plain fields or from an extended
 * record whose Wi-Fi texts and numbers sit in keyed maps. Both constructors and the record form of
 * Update go through Fill or the plain Update. The two callers of Fill differ only in the RSSI used
 * when the record carries none. Getters return copies of the stored fields.
 */
#include "api/roamlet/NetworkInterface.h"

#include "api/roamlet/WireEnums.h"
#include "communication/MobileDeviceTypes.h"

namespace API {

namespace MD = Quandrel::Communication::MobileDevice;

namespace {

// Looks the key up without inserting it. For example, with intValues holding only Rssi -55, the
// Rssi read gives -55 and TxRate gives the fallback passed in.
int64_t IntOr(const MD::InterfaceExt& record, MD::InterfaceExt::IntTypes key, int64_t missing) {
    const auto found = record.intValues.find(key);
    return found == record.intValues.end() ? missing : found->second;
}

}  // namespace

NetworkInterface::NetworkInterface(AbstractObject& parent, std::string name, std::string displayName, std::string mac,
                                   Texts ipv4, Texts ipv6LinkLocal, Texts ipv6Global)
    : AbstractObject(parent, "NetworkInterface") {
    // Kind and the Wi-Fi fields keep their member defaults, since only the plain fields are set
    // here.
    Update(std::move(name), std::move(displayName), std::move(mac), std::move(ipv4), std::move(ipv6LinkLocal),
           std::move(ipv6Global));
}

NetworkInterface::NetworkInterface(AbstractObject& parent, const MD::InterfaceExt& record)
    : AbstractObject(parent, "NetworkInterface") {
    // -1 marks a missing RSSI on an interface built here, while a later Update from a record uses
    // -127.
    Fill(record, -1);
}

NetworkInterface::~NetworkInterface() = default;

void NetworkInterface::Update(std::string name, std::string displayName, std::string mac, Texts ipv4,
                              Texts ipv6LinkLocal, Texts ipv6Global) {
    fName = std::move(name);
    fDisplayName = std::move(displayName);
    fMac = std::move(mac);
    fIPv4 = std::move(ipv4);
    fIPv6LinkLocal = std::move(ipv6LinkLocal);
    fIPv6Global = std::move(ipv6Global);
}

void NetworkInterface::Update(const MD::InterfaceExt& record) { Fill(record, -127); }

void NetworkInterface::Fill(const MD::InterfaceExt& record, int64_t missingRssi) {
    // Kind first, then the plain fields through the plain Update, so both are replaced even if a
    // text lookup below throws.
    fType = Detail::InterfaceTypeFromWire(record.type);
    Update(record.name, record.displayName, record.mac, record.ipv4, record.ipv6LinkLocal, record.ipv6Global);
    // at() rather than a lookup with a fallback: SSID and BSSID must be present, unlike the
    // numbers, which fall back through IntOr.
    fSsid = record.stringValues.at(MD::InterfaceExt::StringTypes::Ssid);
    fBssid = record.stringValues.at(MD::InterfaceExt::StringTypes::Bssid);
    // The only number whose fallback depends on the caller; rates and channel always fall back to
    // -1.
    fRssi = IntOr(record, MD::InterfaceExt::IntTypes::Rssi, missingRssi);
    fTxRate = IntOr(record, MD::InterfaceExt::IntTypes::TxRate, -1);
    fRxRate = IntOr(record, MD::InterfaceExt::IntTypes::RxRate, -1);
    fChannel = IntOr(record, MD::InterfaceExt::IntTypes::Channel, -1);
}

bool NetworkInterface::Initialize() {
    // Registered as member getters, so each attribute read returns the field as the latest update
    // left it.
    RegisterAttribute("Type", &NetworkInterface::TypeGet);
    RegisterAttribute("Name", &NetworkInterface::NameGet);
    RegisterAttribute("Displayname", &NetworkInterface::DisplayNameGet);
    RegisterAttribute("Mac", &NetworkInterface::MacGet);
    RegisterAttribute("IPv4", &NetworkInterface::IPv4Get);
    RegisterAttribute("IPv6 LinkLocal", &NetworkInterface::IPv6LinkLocalGet);
    RegisterAttribute("IPv6 Global", &NetworkInterface::IPv6GlobalGet);
    RegisterAttribute("WiFi SSID", &NetworkInterface::WiFiSsidGet);
    RegisterAttribute("WiFi BSSID", &NetworkInterface::WiFiBssidGet);
    RegisterAttribute("WiFi Rssi", &NetworkInterface::WiFiRssiGet);
    RegisterAttribute("WiFi Transmit speed", &NetworkInterface::WiFiTxRateGet);
    RegisterAttribute("WiFi Receive speed", &NetworkInterface::WiFiRxRateGet);
    RegisterAttribute("WiFi Channel", &NetworkInterface::WiFiChannelGet);
    RegisterAttribute("Speed", &NetworkInterface::SpeedGet);
    return AbstractObject::Initialize();
}

bool NetworkInterface::Finalize() { return AbstractObject::Finalize(); }

NetworkInterfaceType NetworkInterface::TypeGet() const { return fType; }
std::string NetworkInterface::NameGet() const { return fName; }
std::string NetworkInterface::DisplayNameGet() const { return fDisplayName; }
std::string NetworkInterface::MacGet() const { return fMac; }
NetworkInterface::Texts NetworkInterface::IPv4Get() const { return fIPv4; }
NetworkInterface::Texts NetworkInterface::IPv6LinkLocalGet() const { return fIPv6LinkLocal; }
NetworkInterface::Texts NetworkInterface::IPv6GlobalGet() const { return fIPv6Global; }
std::string NetworkInterface::WiFiSsidGet() const { return fSsid; }
std::string NetworkInterface::WiFiBssidGet() const { return fBssid; }
int64_t NetworkInterface::WiFiRssiGet() const { return fRssi; }
int64_t NetworkInterface::WiFiTxRateGet() const { return fTxRate; }
int64_t NetworkInterface::WiFiRxRateGet() const { return fRxRate; }
int64_t NetworkInterface::WiFiChannelGet() const { return fChannel; }
int64_t NetworkInterface::SpeedGet() const { return fTxRate; }

}  // namespace API

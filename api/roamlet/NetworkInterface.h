#pragma once
// One network interface of a mobile device as its Roamlet last reported it:
// kind, names, MAC address, addresses and, for Wi-Fi, SSID, BSSID, signal
// strength, rates and channel.
//
// A plain value holder, no relay object: its parent (the network
// information) creates it from the first record that names it and updates it
// in place from later ones, so a script's handle stays valid while the
// parent keeps it. The getters return what the last record carried,
// whatever the kind; the defaults apply only where a record left a value
// out (RSSI -1 when built from an extended record, -127 when updated from
// one or built from a plain record; rates and channel -1).
//
// Threads: the thread that runs API calls.
#include <cstdint>
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/Proxy.h"
#include "api/roamlet/NetworkInterfaceType.h"

namespace Quandrel {
namespace Communication {
namespace MobileDevice {
struct InterfaceExt;
}  // namespace MobileDevice
}  // namespace Communication
}  // namespace Quandrel

namespace API {

class NetworkInterface : public AbstractObject, public proxy::Proxiable<NetworkInterface> {
public:
    using Texts = std::vector<std::string>;

    // From a plain record: type Unknown, SSID empty, BSSID
    // "00:00:00:00:00:00", RSSI -127, rates and channel -1.
    NetworkInterface(AbstractObject& parent, std::string name, std::string displayName, std::string mac, Texts ipv4,
                     Texts ipv6LinkLocal, Texts ipv6Global);
    // From an extended record; std::out_of_range "map::at" when its texts
    // lack the SSID or the BSSID.
    NetworkInterface(AbstractObject& parent, const Quandrel::Communication::MobileDevice::InterfaceExt& record);
    ~NetworkInterface() override;

    // Exactly the six plain fields; kind and Wi-Fi values stay.
    void Update(std::string name, std::string displayName, std::string mac, Texts ipv4, Texts ipv6LinkLocal,
                Texts ipv6Global);
    // Every field, in the order kind, names and lists, SSID, BSSID, numbers;
    // a missing SSID or BSSID raises std::out_of_range "map::at" with the
    // fields before it already replaced.
    void Update(const Quandrel::Communication::MobileDevice::InterfaceExt& record);

    // The fourteen description attributes.
    bool Initialize() override;
    bool Finalize() override;

    NetworkInterfaceType TypeGet() const;
    std::string NameGet() const;
    std::string DisplayNameGet() const;
    std::string MacGet() const;
    Texts IPv4Get() const;
    Texts IPv6LinkLocalGet() const;
    Texts IPv6GlobalGet() const;
    std::string WiFiSsidGet() const;
    std::string WiFiBssidGet() const;
    int64_t WiFiRssiGet() const;
    int64_t WiFiTxRateGet() const;
    int64_t WiFiRxRateGet() const;
    int64_t WiFiChannelGet() const;
    // The transmit rate: the interface has no speed of its own.
    int64_t SpeedGet() const;

private:
    void Fill(const Quandrel::Communication::MobileDevice::InterfaceExt& record, int64_t missingRssi);

    NetworkInterfaceType fType = NetworkInterfaceType::Unknown;
    std::string fName;
    std::string fDisplayName;
    std::string fMac;
    Texts fIPv4;
    Texts fIPv6LinkLocal;
    Texts fIPv6Global;
    std::string fSsid;
    std::string fBssid = "00:00:00:00:00:00";
    int64_t fRssi = -127;
    int64_t fTxRate = -1;
    int64_t fRxRate = -1;
    int64_t fChannel = -1;
};

}  // namespace API

#pragma once
// The network picture of one Roamlet: its device's interfaces, each a
// NetworkInterface child, and the SSID and BSSID of the device's Wi-Fi
// connection.
//
// No relay object of its own: it reads under the Roamlet's identifier over
// the Roamlet's connection, once when it is made and again on every
// Refresh, by the newest read the relay offers: "MobileDevice.NetworkInfoExtendGet",
// else "MobileDevice.NetworkInfoGet", else the device's IPv4 address alone
// ("MobileDevice.DeviceIPv4Get", one interface with an empty name).
// Interfaces are matched by name: a known one is updated in place, a new one
// appended, one the relay no longer reports kept as it was, so handles stay
// valid. The SSID is that of the first Wi-Fi record with one; a read
// without one keeps the previous SSID and BSSID (the older read sets both
// from the device's own texts).
//
// Owned by the device information; the getters answer from the last read,
// except IPv4Get, which asks the relay.
//
// Threads: the thread that runs API calls.
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"

namespace API {

class DeviceInfo;
class NetworkInterface;
class Roamlet;

class NetworkInfo : public AbstractObject, public proxy::Proxiable<NetworkInfo> {
public:
    // Reads the interfaces at once; a failed read leaves nothing.
    NetworkInfo(Roamlet& device, DeviceInfo& parent);
    ~NetworkInfo() override;

    // Registers "SSID" and "BSSID".
    bool Initialize() override;
    // From then on every operation raises std::runtime_error "NetworkInfo:
    // the network information has been finalized.".
    bool Finalize() override;

    std::string SSIDGet() const;
    std::string BSSIDGet() const;
    std::vector<NetworkInterface*> InterfaceGet() const;
    // Asks the relay at every call.
    std::string IPv4Get() const;
    // The addresses of every interface, interface by interface.
    std::vector<std::string> IPv6LinkLocalGet() const;
    std::vector<std::string> IPv6GlobalGet() const;

protected:
    void RefreshImpl() override;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

/*
 * Reads a Roamlet's network picture over the Roamlet's connection, without a relay object of its
 * own. The private record keeps the device, the owning object, the SSID and BSSID, and a list of
 * interface children. Each read, at construction and on every refresh, first picks a command from
 * what the relay offers. It then merges the reported interfaces by name into that list, so
 * existing interface objects are updated rather than replaced. The getters read the record, except
 * IPv4Get, which sends a command.
 */
#include "api/roamlet/NetworkInfo.h"

#include "api/detail/ChildList.h"
#include "api/roamlet/DeviceInfo.h"
#include "api/roamlet/InterfacesByName.h"
#include "api/roamlet/NetworkInterface.h"
#include "api/roamlet/Roamlet.h"
#include "communication/MobileDeviceTypes.h"
#include "rpc/Client.h"

namespace API {

namespace MD = Quandrel::Communication::MobileDevice;

class NetworkInfo::Impl {
public:
    static constexpr const char* kFinalized = "NetworkInfo: the network information has been finalized.";

    // device supplies the connection and the remote identifier for every command. owner becomes
    // the parent of each interface made.
    Impl(Roamlet& roamlet, NetworkInfo& self) : device(roamlet), owner(self) {}

    void addOrUpdateNetworkInterface(const MD::Interface& record) {
        Detail::AddOrUpdateInterface(
            interfaces, record,
            [&](NetworkInterface& known) {
                // A known interface takes all six fields of the older record; its name is the one
                // it was matched by.
                known.Update(record.name, record.displayName, record.mac, record.ipv4, record.ipv6LinkLocal,
                             record.ipv6Global);
            },
            [&] {
                return new NetworkInterface(owner, record.name, record.displayName, record.mac, record.ipv4,
                                            record.ipv6LinkLocal, record.ipv6Global);
            });
    }

    void getNetworkInfoExtended() {
        const MD::NetworkInfoExt info = device.getClient().send<MD::NetworkInfoExtendGet>(device.getRemoteId());
        // All interfaces are merged before the SSID scan, so a raise in the scan never leaves
        // interfaces unmerged.
        for (const MD::InterfaceExt& record : info.interfaces) Detail::AddOrUpdateInterface(interfaces, owner, record);
        for (const MD::InterfaceExt& record : info.interfaces) {
            // Only a Wi-Fi record with a non-empty SSID counts, and the first one found ends the
            // scan. With none, ssid and bssid keep their earlier values.
            if (record.type != MD::InterfaceExt::kWiFi) continue;
            const auto found = record.stringValues.find(MD::InterfaceExt::StringTypes::Ssid);
            if (found == record.stringValues.end() || found->second.empty()) continue;
            ssid = found->second;
            // at raises std::out_of_range when the record has no BSSID; by then the interfaces and
            // the new SSID are already stored.
            bssid = record.stringValues.at(MD::InterfaceExt::StringTypes::Bssid);
            break;
        }
    }

    void getNetworkInfoOlder() {
        const MD::NetworkInfo info = device.getClient().send<MD::NetworkInfoGet>(device.getRemoteId());
        // Unlike the extended read, both are overwritten even when the device reports them empty.
        ssid = info.ssid;
        bssid = info.bssid;
        for (const MD::Interface& record : info.interfaces) addOrUpdateNetworkInterface(record);
    }

    void getNetworkInfoStub() {
        // The name is left default-constructed, so each stub read matches the interface an earlier
        // stub read made and updates it instead of appending another.
        MD::Interface record;
        record.ipv4.push_back(device.getClient().send<MD::DeviceIPv4Get>(device.getRemoteId()));
        addOrUpdateNetworkInterface(record);
    }

    void getNetworkInterfaces() {
        const Quandrel::RPC::Client& client = device.getClient();
        // The choice is made again on every read, by what the relay offers at that moment.
        if (client.offers<MD::NetworkInfoExtendGet>())
            getNetworkInfoExtended();
        else if (client.offers<MD::NetworkInfoGet>())
            getNetworkInfoOlder();
        else
            getNetworkInfoStub();
    }

    Roamlet& device;
    NetworkInfo& owner;
    std::string ssid;
    std::string bssid;
    ChildList<NetworkInterface> interfaces;
};

NetworkInfo::NetworkInfo(Roamlet& device, DeviceInfo& parent)
    : AbstractObject(parent, "NetworkInfo"), fImpl(device, *this) {
    fImpl->getNetworkInterfaces();
}

NetworkInfo::~NetworkInfo() = default;

bool NetworkInfo::Initialize() {
    RegisterAttribute("SSID", &NetworkInfo::SSIDGet);
    RegisterAttribute("BSSID", &NetworkInfo::BSSIDGet);
    return AbstractObject::Initialize();
}

bool NetworkInfo::Finalize() {
    // Releasing the record first makes later calls raise kFinalized. Nothing is sent, since there
    // is no relay object.
    fImpl.Release();
    return AbstractObject::Finalize();
}

void NetworkInfo::RefreshImpl() { fImpl->getNetworkInterfaces(); }

std::string NetworkInfo::SSIDGet() const { return fImpl->ssid; }

std::string NetworkInfo::BSSIDGet() const { return fImpl->bssid; }

std::vector<NetworkInterface*> NetworkInfo::InterfaceGet() const { return fImpl->interfaces.Objects(); }

std::string NetworkInfo::IPv4Get() const {
    const Roamlet& device = fImpl->device;
    // Sent on each call; the result is not stored in any interface.
    return device.getClient().send<MD::DeviceIPv4Get>(device.getRemoteId());
}

namespace {

// One address list of every interface, interface by interface.
std::vector<std::string> Joined(const std::vector<NetworkInterface*>& interfaces,
                                std::vector<std::string> (NetworkInterface::*list)() const) {
    // Interfaces in list order, each one's addresses in its own order: eth0 {a} and wlan0 {b, c}
    // give {a, b, c}.
    std::vector<std::string> all;
    for (NetworkInterface* interface : interfaces) {
        const auto addresses = (interface->*list)();
        all.insert(all.end(), addresses.begin(), addresses.end());
    }
    return all;
}

}  // namespace

std::vector<std::string> NetworkInfo::IPv6LinkLocalGet() const {
    return Joined(InterfaceGet(), &NetworkInterface::IPv6LinkLocalGet);
}

std::vector<std::string> NetworkInfo::IPv6GlobalGet() const {
    return Joined(InterfaceGet(), &NetworkInterface::IPv6GlobalGet);
}

}  // namespace API

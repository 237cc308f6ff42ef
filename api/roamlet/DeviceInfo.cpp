/*
 * Implements DeviceInfo as a thin forwarder: each getter sends one request to the owning Roamlet
 * and returns the reply. A private record holds the Roamlet reference, the network information
 * adopted as a child at construction, and the list of network-information monitors. Finalize
 * releases that record, and calls that use the record after that raise its kFinalized text.
 */
#include "api/roamlet/DeviceInfo.h"

#include "api/detail/ChildFamily.h"
#include "api/detail/ChildList.h"
#include "api/detail/SendTo.h"
#include "api/roamlet/NetworkInfo.h"
#include "api/roamlet/NetworkInfoMonitor.h"
#include "api/roamlet/Roamlet.h"
#include "api/roamlet/WireEnums.h"
#include "communication/MobileDeviceTypes.h"
#include "rpc/Client.h"

namespace API {

namespace MD = Quandrel::Communication::MobileDevice;

// Teardown (PrivateRecord.h): the monitors, first to last, then the network
// information.
class DeviceInfo::Impl {
public:
    static constexpr const char* kFinalized = "DeviceInfo: the device information has been finalized.";

    explicit Impl(Roamlet& owner) : roamlet(owner) {}

    // The Roamlet must outlive this object, because every getter sends to it and each monitor is
    // created with it.
    Roamlet& roamlet;
    ChildObject<NetworkInfo> networkInfo;
    ChildList<NetworkInfoMonitor> monitors;
};

DeviceInfo::DeviceInfo(Roamlet& roamlet) : AbstractObject(roamlet, "DeviceInfo"), fImpl(roamlet) {
    // Assigned in the body, not the initializer list, because fImpl must already exist to hold the
    // child.
    fImpl->networkInfo = AdoptChild(new NetworkInfo(roamlet, *this));
}

DeviceInfo::~DeviceInfo() = default;

bool DeviceInfo::Initialize() {
    RegisterAttribute("DeviceBatteryLevel", &DeviceInfo::BatteryLevelGet);
    RegisterAttribute("DeviceOsType", &DeviceInfo::OsTypeGet);
    RegisterAttribute("DeviceOsVersion", &DeviceInfo::OsVersionGet);
    RegisterAttribute("DeviceType", &DeviceInfo::TypeGet);
    RegisterAttribute("DeviceGivenName", &DeviceInfo::GivenNameGet);
    return AbstractObject::Initialize();
}

bool DeviceInfo::Finalize() {
    // Released before the base Finalize runs, so the monitors and network information go first.
    fImpl.Release();
    return AbstractObject::Finalize();
}

std::string DeviceInfo::TypeGet() const { return Detail::SendTo<MD::DeviceTypeGet>(fImpl->roamlet); }

DeviceOsType DeviceInfo::OsTypeGet() const {
    // The wire value goes through the translation table and can throw for a value that has no row.
    return Detail::OsTypeFromWire(Detail::SendTo<MD::DeviceOsTypeGet>(fImpl->roamlet));
}

int64_t DeviceInfo::BatteryLevelGet() const { return Detail::SendTo<MD::DeviceBatteryLevelGet>(fImpl->roamlet); }

std::string DeviceInfo::OsVersionGet() const { return Detail::SendTo<MD::DeviceOsVersionGet>(fImpl->roamlet); }

std::string DeviceInfo::GivenNameGet() const { return Detail::SendTo<MD::DeviceGivenNameGet>(fImpl->roamlet); }

NetworkInfo* DeviceInfo::NetworkInfoGet() const { return fImpl->networkInfo.Get(); }

// Each monitor gets the Roamlet for its connection and this object as its parent.
NetworkInfoMonitor* DeviceInfo::NetworkInfoMonitorAdd() { return fImpl->monitors.Create(fImpl->roamlet, *this); }

std::vector<NetworkInfoMonitor*> DeviceInfo::NetworkInfoMonitorGet() const {
    return Detail::FamilyGet(fImpl->monitors);
}

void DeviceInfo::NetworkInfoMonitorRemove(NetworkInfoMonitor& monitor) {
    Detail::FamilyRemove(fImpl->monitors, monitor);
}

}  // namespace API

#pragma once
// The mobile device a Roamlet runs on: its model, operating system and
// version, battery level and the name its user gave it; and the owner of the
// Roamlet's network information and of its network-information monitors.
//
// No relay object of its own: every getter is one request under the
// Roamlet's identifier over the Roamlet's connection, nothing cached. Made
// by the Roamlet while it is constructed and owned by it.
//
// Threads: the thread that runs API calls.
#include <cstdint>
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/roamlet/DeviceOsType.h"

namespace API {

class NetworkInfo;
class NetworkInfoMonitor;
class Roamlet;

class DeviceInfo : public AbstractObject, public proxy::Proxiable<DeviceInfo> {
public:
    // Makes the network information, which reads the interfaces at once.
    explicit DeviceInfo(Roamlet& roamlet);
    ~DeviceInfo() override;

    // Registers "DeviceBatteryLevel", "DeviceGivenName", "DeviceOsType",
    // "DeviceOsVersion" and "DeviceType".
    bool Initialize() override;
    // Releases the monitors, first to last, then the network information;
    // from then on every operation raises
    // std::runtime_error "DeviceInfo: the device information has been
    // finalized.".
    bool Finalize() override;

    std::string TypeGet() const;
    // InvalidEnumException of the wire enumeration for a value the
    // translation does not know.
    DeviceOsType OsTypeGet() const;
    int64_t BatteryLevelGet() const;
    std::string OsVersionGet() const;
    std::string GivenNameGet() const;

    NetworkInfo* NetworkInfoGet() const;

    // Monitors, in the order they were made. Add creates the relay's
    // monitor and waits (a failure adds nothing); Remove releases the one
    // given (its destroy command is not awaited) and ignores any other.
    NetworkInfoMonitor* NetworkInfoMonitorAdd();
    std::vector<NetworkInfoMonitor*> NetworkInfoMonitorGet() const;
    void NetworkInfoMonitorRemove(NetworkInfoMonitor& monitor);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

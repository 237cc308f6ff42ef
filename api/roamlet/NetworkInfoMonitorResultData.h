#pragma once
// One sample of a network-information monitor: the device's interfaces as
// the relay recorded them for one interval, with the interval's time stamp
// and length. Made by the monitor's history for each new sample of a read,
// updated in place when a later read reports the same time stamp again;
// its interfaces are kept by name (InterfacesByName.h), so the sample and
// the interface objects keep their identities. Sends nothing.
//
// Its parent is the history, but it is not listed among the history's
// children: describing or refreshing the history leaves the samples alone.
//
// Threads: the thread that runs API calls.
#include <cstdint>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/core/ResultDataType.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "communication/MobileDeviceTypes.h"

namespace API {

class NetworkInfoMonitorResultHistory;
class NetworkInterface;

class NetworkInfoMonitorResultData : public AbstractObject, public proxy::Proxiable<NetworkInfoMonitorResultData> {
public:
    // An interface record without the SSID or BSSID raises
    // std::out_of_range "map::at", and no sample results.
    NetworkInfoMonitorResultData(NetworkInfoMonitorResultHistory& history,
                                 Quandrel::Communication::MobileDevice::NetworkInfoMonitorResultData record,
                                 ResultDataType type);
    ~NetworkInfoMonitorResultData() override;

    // Takes the record's time stamp, length and network information, then
    // updates or appends its interfaces by name; an interface the record no
    // longer lists stays. A failing interface record leaves the ones before
    // it applied.
    void update(Quandrel::Communication::MobileDevice::NetworkInfoMonitorResultData record);

    int64_t TimestampGet() const;
    int64_t IntervalDurationGet() const;
    std::vector<NetworkInterface*> InterfaceGet() const;

    // Registers "Snapshot.Type", "Timestamp" and "Number of interfaces".
    bool Initialize() override;
    // Releases the interfaces, first to last.
    bool Finalize() override;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

#pragma once
// The proxy of a network-information monitor on the relay: a relay object
// of its own, made under a Roamlet ("MobileDevice.NetworkInfoMonitorCreate"
// with the Roamlet's identifier), that samples the device's interfaces
// during a scenario. Its history and its destroy command carry the
// monitor's own identifier, on the Roamlet's connection.
//
// Made and owned by the device information; Finalize releases the history,
// then sends "MobileDevice.NetworkInfoMonitorDestroy" without waiting (a
// lost connection is no error there).
//
// Threads: the thread that runs API calls.
#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class DeviceInfo;
class NetworkInfoMonitorResultHistory;
class Roamlet;

class NetworkInfoMonitor : public AbstractObject,
                           public Quandrel::RPC::ClientObject<NetworkInfoMonitor>,
                           public proxy::Proxiable<NetworkInfoMonitor> {
public:
    // Creates the relay's monitor and waits; a failure leaves nothing.
    NetworkInfoMonitor(Roamlet& roamlet, DeviceInfo& deviceInfo);
    ~NetworkInfoMonitor() override;

    bool Initialize() override;
    bool Finalize() override;

    // Sends nothing.
    NetworkInfoMonitorResultHistory* ResultHistoryGet() const;

protected:
    // Nothing of its own: a refresh reaches the history.
    void RefreshImpl() override {}

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

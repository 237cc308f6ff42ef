/*
 * Proxies a relay-side network-information monitor. Construction sends the create command under
 * the Roamlet, and the ClientObject base keeps the returned identifier. The private record makes
 * the result history at once and holds it for the monitor's lifetime. Finalize releases that
 * history, then sends the destroy command.
 */
#include "api/roamlet/NetworkInfoMonitor.h"

#include "api/detail/ChildList.h"
#include "api/detail/CreatedId.h"
#include "api/roamlet/DeviceInfo.h"
#include "api/roamlet/NetworkInfoMonitorResultHistory.h"
#include "api/roamlet/Roamlet.h"
#include "communication/MobileDeviceTypes.h"

namespace API {

namespace MD = Quandrel::Communication::MobileDevice;

class NetworkInfoMonitor::Impl {
public:
    static constexpr const char* kFinalized = "NetworkInfoMonitor: the monitor has been removed.";

    // Made together with the record, so ResultHistoryGet only returns it and never creates one.
    explicit Impl(NetworkInfoMonitor& self) : history(AdoptChild(new NetworkInfoMonitorResultHistory(self))) {}

    ChildObject<NetworkInfoMonitorResultHistory> history;
};

NetworkInfoMonitor::NetworkInfoMonitor(Roamlet& roamlet, DeviceInfo& deviceInfo)
    : AbstractObject(deviceInfo, "NetworkInfoMonitor"),
      ClientObject<NetworkInfoMonitor>(roamlet.getClient(), Detail::CreateOn<MD::NetworkInfoMonitorCreate>(roamlet)),
      fImpl(*this) {}

NetworkInfoMonitor::~NetworkInfoMonitor() = default;

bool NetworkInfoMonitor::Initialize() { return AbstractObject::Initialize(); }

bool NetworkInfoMonitor::Finalize() {
    // The history goes before the destroy command is sent.
    fImpl.Release();
    getClient().send_no_return<MD::NetworkInfoMonitorDestroy>(getRemoteId());
    return AbstractObject::Finalize();
}

NetworkInfoMonitorResultHistory* NetworkInfoMonitor::ResultHistoryGet() const { return fImpl->history.Get(); }

}  // namespace API

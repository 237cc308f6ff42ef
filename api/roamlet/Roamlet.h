#pragma once
// The proxy of one Roamlet: the agent on a mobile device registered at a
// relay server, reached through this client's relay-side object for it.
//
// Made and owned by the relay connection (Rendora), one per device
// identifier: by identifier ("MobileDevice.Create"), or from the relay's
// device list ("MobileDevice.DeviceIdGet"). Its construction reads the
// device's network interfaces and capabilities; should that fail after the
// relay made the object, the object is destroyed again (without waiting)
// before the error leaves. It owns its capabilities and device information
// (which owns the network information) and its traffic children (mobile
// streams, triggers, latency analysers, HTTP clients, one family each, in
// the order they were added); Finalize releases them and then sends
// "MobileDevice.Destroy" without waiting.
//
// Scenario: each of prepare, start, stop and results exists as a sending
// form (…Async: sends, keeps the reply pending, sends nothing while one is
// pending) and a blocking form (sends only when nothing is pending, then
// waits at most 10 s, or twice the heartbeat interval or twice the scenario
// heartbeat interval where longer, and raises ResponseTimeout leaving the
// request pending). The waits hold the calling thread (and the Python
// interpreter lock).
//
// Threads: the thread that runs API calls; nothing is locked. The
// connection's I/O thread only fulfils the pending replies.
#include <cstdint>
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/roamlet/DeviceStatus.h"
#include "api/roamlet/LogLevel.h"
#include "rpc/ClientObject.h"

namespace API {

class Capability;
class DeviceInfo;
class HTTPClientMobile;
class Rendora;
class LatencyBasicMobile;
class LatencyDistributionMobile;
class StreamMobile;
class TriggerBasicMobile;

namespace Detail {
// The longest wait of a blocking scenario operation, milliseconds, from the
// device's heartbeat interval and scenario heartbeat interval (ns): 10,000,
// or twice the heartbeat interval in whole milliseconds where that is
// longer, or twice the scenario heartbeat interval where that is longer
// still. Never overflows.
int64_t ScenarioReplyBoundMs(int64_t heartbeatIntervalNs, int64_t scenarioHeartbeatIntervalNs);
}  // namespace Detail

class Roamlet : public AbstractObject,
                public Quandrel::RPC::ClientObject<Roamlet>,
                public proxy::Proxiable<Roamlet> {
public:
    Roamlet(Rendora& relay, std::string deviceIdentifier);
    Roamlet(Rendora& relay, Quandrel::RPC::RemoteId remoteId);
    ~Roamlet() override;

    // The description attributes ("DeviceID", "State", "Locked", ...).
    bool Initialize() override;
    // From then on every operation raises std::runtime_error "Roamlet: the
    // Roamlet has been finalized.".
    bool Finalize() override;

    Rendora* RendoraGet();
    const Rendora* RendoraGet() const;
    std::string DeviceIdentifierGet() const;
    DeviceInfo* DeviceInfoGet() const;

    // The traffic families: Add makes the child on the relay (a failure adds
    // nothing), Get lists them, Remove releases that very child (its destroy
    // command is not awaited) and ignores any other.
    StreamMobile* TxStreamAdd();
    std::vector<StreamMobile*> TxStreamGet() const;
    void TxStreamRemove(StreamMobile& stream);
    TriggerBasicMobile* RxTriggerBasicAdd();
    std::vector<TriggerBasicMobile*> RxTriggerBasicGet() const;
    void RxTriggerBasicRemove(TriggerBasicMobile& trigger);
    LatencyBasicMobile* RxLatencyBasicAdd();
    std::vector<LatencyBasicMobile*> RxLatencyBasicGet() const;
    void RxLatencyBasicRemove(LatencyBasicMobile& analyser);
    // The analyser counts from the moment it is made.
    LatencyDistributionMobile* RxLatencyDistributionAdd();
    std::vector<LatencyDistributionMobile*> RxLatencyDistributionGet() const;
    void RxLatencyDistributionRemove(LatencyDistributionMobile& analyser);
    HTTPClientMobile* ProtocolHttpClientAdd();
    std::vector<HTTPClientMobile*> ProtocolHttpClientGet() const;
    void ProtocolHttpClientRemove(HTTPClientMobile& client);

    // Capabilities: the device's, completed with the Roamlet's defaults;
    // read once, at construction.
    std::vector<Capability*> CapabilityListGet() const;
    // PrivateExceptions::UnsupportedConfig when no capability has the name.
    Capability* CapabilityGetByName(const std::string& name) const;
    bool CapabilityIsSupported(const std::string& name) const;

    // Scenario.
    void Prepare();
    void PrepareAsync();
    long long Start();
    void StartAsync();
    // UnsupportedFeature from a relay without "MobileDevice.Stop".
    void Stop();
    void StopAsync();
    void ResultGet();
    void ResultAsyncGet();
    void ResultClear();

    // Status, log, lock, heartbeat: one request each, nothing cached.
    DeviceStatus StatusGet() const;
    std::string LogGet() const;
    void LogClear() const;
    LogLevel LogLevelGet() const;
    // A level outside the enumeration is sent as Debug.
    void LogLevelSet(LogLevel level) const;
    void Lock(bool lock) const;
    bool LockGet() const;
    bool LockIsOwner() const;
    std::string LockOwnerGet() const;
    bool LockTry(bool lock, bool expectedState) const;
    int64_t HeartbeatIntervalGet() const;
    void HeartbeatIntervalSet(int64_t interval);
    int64_t HeartbeatMaxFailcountGet() const;
    void HeartbeatMaxFailcountSet(int64_t count);
    int64_t HeartbeatCountGet() const;
    int64_t HeartbeatTimestampLastGet() const;
    int64_t ScenarioDurationGet() const;
    void ScenarioDurationSet(std::int64_t duration) const;
    // 0 from a relay without the command.
    int64_t ScenarioHeartbeatIntervalGet() const;
    // UnsupportedFeature from a relay without the command.
    void ScenarioHeartbeatIntervalSet(std::int64_t interval);
    std::string AppVersionGet() const;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

/*
 * Client-side handle for a Roamlet object on a relay. It either creates the remote object from a
 * device identifier or attaches to an existing one, and it forwards most getters and setters as
 * single requests to it. Impl owns the child families, the capability list and objects, the device
 * information and two pending-reply tables. The constructor builds the device information and the
 * capabilities, and it destroys a just-created remote object if either step fails. Prepare, Start,
 * Stop and ResultGet send through a table entry unless a request is pending, then wait within a
 * bound derived from the heartbeat intervals; their Async forms only send.
 */
#include "api/roamlet/Roamlet.h"

#include <chrono>

#include "api/core/Exception.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/Utilities.h"
#include "api/detail/ChildFamily.h"
#include "api/detail/ChildList.h"
#include "api/detail/CreatedId.h"
#include "api/detail/OptionalCommand.h"
#include "api/detail/PendingReplies.h"
#include "api/detail/SendTo.h"
#include "api/relay/Rendora.h"
#include "api/roamlet/DeviceInfo.h"
#include "api/roamlet/HTTPClientMobile.h"
#include "api/roamlet/LatencyBasicMobile.h"
#include "api/roamlet/LatencyDistributionMobile.h"
#include "api/roamlet/StreamMobile.h"
#include "api/roamlet/TriggerBasicMobile.h"
#include "api/roamlet/WireEnums.h"
#include "api/server/Capability.h"
#include "api/server/CapabilityValue.h"
#include "communication/Capabilities.h"
#include "communication/MobileDeviceTypes.h"
#include "rpc/Client.h"

namespace API {

namespace MD = Quandrel::Communication::MobileDevice;
namespace Comm = Quandrel::Communication;
using Quandrel::RPC::RemoteId;

namespace Detail {

// Starts at 10 s, rises to twice the heartbeat when the heartbeat exceeds 10 s, then to twice the
// scenario heartbeat when that exceeds the bound so far. Example: a 30 s heartbeat gives a bound
// of 60000 ms; a 45 s scenario heartbeat is 45000 ms, which does not exceed 60000, so the result
// stays 60000.
int64_t ScenarioReplyBoundMs(int64_t heartbeatIntervalNs, int64_t scenarioHeartbeatIntervalNs) {
    // Divided before doubled: twice any int64 count of milliseconds fits.
    int64_t bound = 10000;
    const int64_t heartbeat = heartbeatIntervalNs / 1000000;
    if (heartbeat > bound) bound = 2 * heartbeat;
    const int64_t scenario = scenarioHeartbeatIntervalNs / 1000000;
    if (scenario > bound) bound = 2 * scenario;
    return bound;
}

}  // namespace Detail

namespace {

// The Roamlet's defaults, in the order they are applied: (type, value,
// version added) per kind.
struct BoolDefault {
    int type;
    bool value;
    const char* version;
};
// Applied in this order. A type the relay already reported keeps the relay's value and version.
const BoolDefault kBooleanDefaults[] = {{1, true, "1.0.0"},    {2, false, "1.1.0"},    {100, false, "1.1.0"},
                                        {101, false, "1.1.0"}, {102, false, "1.1.0"},  {104, false, "2.20.0"},
                                        {110, false, "1.1.0"}, {111, false, "1.1.0"},  {150, false, "2.18.0"},
                                        {160, false, "2.21.0"}};
// Integer capability type added together with boolean type 2, always with the value 0.
constexpr int kVlanStacking = 3;

template <class T>
void AddDefault(std::vector<Comm::Capability<T>>& list, int type, T value, const char* version) {
    const auto kind = static_cast<Comm::CapabilityType>(type);
    // The list is searched for the type, so a reported capability wins over its default and each
    // default is added at most once.
    for (const auto& record : list)
        if (record.getType() == kind) return;
    list.emplace_back(kind, std::move(value), version);
}

// Whether a capability's value says "supported": a true boolean, a positive
// integer, a non-empty text.
bool Supports(const CapabilityValue& value) {
    // Decided by the value's type; any type other than text or integer is read as a boolean.
    if (value.TypeGet() == CapabilityValue::Type::STRING) return !value.StringGet().empty();
    if (value.TypeGet() == CapabilityValue::Type::INTEGER) return value.IntegerGet() > 0;
    return value.BooleanGet();
}

// Keys of the replies table, so Prepare, Stop and ResultGet each track their own pending request.
enum class Step { Prepare, Stop, Result };

}  // namespace

// Teardown (PrivateRecord.h) in the reverse of the declaration order: the
// pending replies (dropped unread), the device information (with the
// network information and monitors), the capabilities, their list, the
// traffic families (streams first, HTTP clients last), the identifier.
class Roamlet::Impl {
public:
    static constexpr const char* kFinalized = "Roamlet: the Roamlet has been finalized.";

    // `created`: the relay made the object for this Roamlet, so a failure
    // here destroys it again before the error leaves.
    Impl(Rendora& owner, std::string identifier, Roamlet& self, bool created)
        : relay(owner), deviceIdentifier(std::move(identifier)), roamlet(self) {
        try {
            deviceInfo = AdoptChild(new DeviceInfo(self));
            SetUpCapabilities();
        } catch (...) {
            if (created) Detail::SendNoReturnTo<MD::Destroy>(self);
            throw;
        }
    }

    void SetUpCapabilities() {
        // A completed set-up always leaves at least the ten boolean defaults, so later calls
        // return here without asking the relay.
        if (!capabilities.empty()) return;
        // A relay without CapabilitiesGet leaves the list empty here, so only the defaults below
        // become capabilities.
        if (roamlet.getClient().offers<MD::CapabilitiesGet>())
            capabilityList = Detail::SendTo<MD::CapabilitiesGet>(roamlet);
        for (const BoolDefault& row : kBooleanDefaults) {
            AddDefault(capabilityList.booleans(), row.type, row.value, row.version);
            // VLAN stacking is added right after boolean type 2, with value 0 and version 1.0.0.
            if (row.type == 2) AddDefault(capabilityList.integers(), kVlanStacking, 0LL, "1.0.0");
        }
        // Objects are made from booleans first, then integers, then strings.
        for (const auto& record : capabilityList.booleans()) capabilities.Create(&roamlet, record);
        for (const auto& record : capabilityList.integers()) capabilities.Create(&roamlet, record);
        for (const auto& record : capabilityList.strings()) capabilities.Create(&roamlet, record);
    }

    void StopHalf() {
        // Checked before anything is sent, so a relay without Stop raises UnsupportedFeature and
        // no request is left pending.
        if (!roamlet.getClient().offers<MD::Stop>())
            throw UnsupportedFeature("This Rendora does not support stopping the Roamlet.");
        replies.Start(Step::Stop, [this] { return Detail::SendAsyncTo<MD::Stop>(roamlet); });
    }

    void StartHalf() {
        // Start replies carry a value, so they use their own table under the single key 0.
        starts.Start(0, [this] { return Detail::SendAsyncTo<MD::Start>(roamlet); });
    }

    // Asks the heartbeat interval first, then the scenario's (one statement
    // each: the order of a call's arguments is not fixed).
    std::chrono::milliseconds Bound() const {
        const int64_t heartbeat = roamlet.HeartbeatIntervalGet();
        const int64_t scenario = roamlet.ScenarioHeartbeatIntervalGet();
        // Computed at every wait, so a changed heartbeat interval applies to the next blocking
        // call.
        return std::chrono::milliseconds(Detail::ScenarioReplyBoundMs(heartbeat, scenario));
    }

    // The blocking form: send unless a request is pending, then wait at
    // most the bound of this moment for its reply.
    template <class Table, class Key, class Half>
    auto Blocking(Table& table, Key key, Half half, const char* operation) {
        // A request already sent by the Async form is collected rather than sent a second time.
        if (!table.IsPending(key)) half();
        // Bound() runs here, after the send. A timeout raises ResponseTimeout carrying the
        // operation's name.
        return table.CollectWithin(key, Bound(), [operation] { throw ResponseTimeout(operation); });
    }

    Rendora& relay;
    std::string deviceIdentifier;
    Roamlet& roamlet;
    ChildList<HTTPClientMobile> httpClients;
    ChildList<TriggerBasicMobile> triggers;
    ChildList<LatencyBasicMobile> latencies;
    ChildList<LatencyDistributionMobile> distributions;
    ChildList<StreamMobile> streams;
    Comm::CapabilityList capabilityList;
    ChildList<Capability> capabilities;
    ChildObject<DeviceInfo> deviceInfo;
    Detail::PendingReplies<int, long long> starts;
    Detail::PendingReplies<Step, void> replies;
};

namespace {

RemoteId CreateOnRelay(Rendora& relay, const std::string& deviceIdentifier) {
    return Detail::CreatedId(relay.getClient().send<MD::Create>(deviceIdentifier, IdentifyUser()));
}

std::string IdentifierOf(const Quandrel::RPC::Client& client, const RemoteId& id) {
    return client.send<MD::DeviceIdGet>(id);
}

}  // namespace

// The remote object is created before the client base is built, and Impl is told it was created
// here so that a failed set-up destroys it.
Roamlet::Roamlet(Rendora& relay, std::string deviceIdentifier)
    : AbstractObject(relay, "Roamlet"),
      ClientObject<Roamlet>(relay.getClient(), CreateOnRelay(relay, deviceIdentifier)),
      fImpl(relay, std::move(deviceIdentifier), *this, true) {}

Roamlet::Roamlet(Rendora& relay, RemoteId remoteId)
    : AbstractObject(relay, "Roamlet"),
      ClientObject<Roamlet>(relay.getClient(), std::move(remoteId)),
      fImpl(relay, IdentifierOf(relay.getClient(), getRemoteId()), *this, false) {}

Roamlet::~Roamlet() = default;

bool Roamlet::Initialize() {
    // Each of these attributes sends a request when read, because the getters query the relay.
    RegisterAttribute("AppVersion", &Roamlet::AppVersionGet);
    RegisterAttribute("DeviceID", &Roamlet::DeviceIdentifierGet);
    RegisterAttribute("HeatbeatCount", &Roamlet::HeartbeatCountGet);
    RegisterAttribute("HeartBeatInterval", &Roamlet::HeartbeatIntervalGet);
    RegisterAttribute("ScenarioHeartBeatInterval", &Roamlet::ScenarioHeartbeatIntervalGet);
    RegisterAttribute("ScenarioDuration", &Roamlet::ScenarioDurationGet);
    RegisterAttribute("HeartbeatMaxFailCount", &Roamlet::HeartbeatMaxFailcountGet);
    RegisterAttribute("HeartbeatTimestampLast", &Roamlet::HeartbeatTimestampLastGet);
    RegisterAttribute("Locked", &Roamlet::LockGet);
    RegisterAttribute("LockOwner", &Roamlet::LockOwnerGet);
    RegisterAttribute("State", &Roamlet::StatusGet);
    return AbstractObject::Initialize();
}

bool Roamlet::Finalize() {
    // Impl is released before Destroy is sent, so its parts go while the remote object still
    // exists; Destroy is not waited for.
    fImpl.Release();
    getClient().send_no_return<MD::Destroy>(getRemoteId());
    return AbstractObject::Finalize();
}

Rendora* Roamlet::RendoraGet() { return &fImpl->relay; }
const Rendora* Roamlet::RendoraGet() const { return &fImpl->relay; }
std::string Roamlet::DeviceIdentifierGet() const { return fImpl->deviceIdentifier; }
DeviceInfo* Roamlet::DeviceInfoGet() const { return fImpl->deviceInfo.Get(); }

LW_CHILD_FAMILY(Roamlet, TxStream, StreamMobile, streams, Detail::NoPrecondition())
LW_CHILD_FAMILY(Roamlet, RxTriggerBasic, TriggerBasicMobile, triggers, Detail::NoPrecondition())
LW_CHILD_FAMILY(Roamlet, RxLatencyBasic, LatencyBasicMobile, latencies, Detail::NoPrecondition())
LW_CHILD_FAMILY(Roamlet, RxLatencyDistribution, LatencyDistributionMobile, distributions, Detail::NoPrecondition())
LW_CHILD_FAMILY(Roamlet, ProtocolHttpClient, HTTPClientMobile, httpClients, Detail::NoPrecondition())

std::vector<Capability*> Roamlet::CapabilityListGet() const {
    fImpl->SetUpCapabilities();
    return fImpl->capabilities.Objects();
}

Capability* Roamlet::CapabilityGetByName(const std::string& name) const {
    fImpl->SetUpCapabilities();
    // The first capability with exactly that name wins. Having none raises UnsupportedConfig,
    // which CapabilityIsSupported turns into false.
    for (Capability* capability : fImpl->capabilities.Objects())
        if (capability->NameGet() == name) return capability;
    throw PrivateExceptions::UnsupportedConfig("Capability " + name + " is not available!");
}

bool Roamlet::CapabilityIsSupported(const std::string& name) const {
    Capability* capability = nullptr;
    try {
        capability = CapabilityGetByName(name);
    } catch (const PrivateExceptions::UnsupportedConfig&) {
        return false;
    }
    // Only the not-found case is caught; any other error from the lookup propagates.
    return Supports(*capability->ValueGet());
}

void Roamlet::Prepare() {
    Impl& impl = fImpl.Get();
    // Waits under the Prepare key, so a reply to an earlier PrepareAsync is collected instead of a
    // new request being sent.
    impl.Blocking(impl.replies, Step::Prepare, [this] { PrepareAsync(); }, "Roamlet::Prepare");
}

void Roamlet::PrepareAsync() {
    Impl& impl = fImpl.Get();
    impl.replies.Start(Step::Prepare, [&impl] { return Detail::SendAsyncTo<MD::Prepare>(impl.roamlet); });
}

long long Roamlet::Start() {
    Impl& impl = fImpl.Get();
    // Returns the value carried by the Start reply.
    return impl.Blocking(impl.starts, 0, [&impl] { impl.StartHalf(); }, "Roamlet::Start");
}

void Roamlet::StartAsync() { fImpl->StartHalf(); }

void Roamlet::Stop() {
    Impl& impl = fImpl.Get();
    // The support check sits inside StopHalf, so the blocking form raises UnsupportedFeature
    // before it waits.
    impl.Blocking(impl.replies, Step::Stop, [&impl] { impl.StopHalf(); }, "Roamlet::Stop");
}

void Roamlet::StopAsync() { fImpl->StopHalf(); }

void Roamlet::ResultGet() {
    Impl& impl = fImpl.Get();
    impl.Blocking(impl.replies, Step::Result, [this] { ResultAsyncGet(); }, "Roamlet::ResultGet");
}

void Roamlet::ResultAsyncGet() {
    Impl& impl = fImpl.Get();
    impl.replies.Start(Step::Result, [&impl] { return Detail::SendAsyncTo<MD::GetResult>(impl.roamlet); });
}

// Sent synchronously and not tracked in the replies table.
void Roamlet::ResultClear() { Detail::SendTo<MD::ClearResult>(fImpl->roamlet); }

// Each call asks the relay and converts the wire state to DeviceStatus.
DeviceStatus Roamlet::StatusGet() const { return Detail::StatusFromWire(Detail::SendTo<MD::StateGet>(fImpl->roamlet)); }
std::string Roamlet::LogGet() const { return Detail::SendTo<MD::LogGet>(fImpl->roamlet); }
void Roamlet::LogClear() const { Detail::SendTo<MD::LogClear>(fImpl->roamlet); }
LogLevel Roamlet::LogLevelGet() const {
    return Detail::LogLevelFromWire(Detail::SendTo<MD::LogLevelGet>(fImpl->roamlet));
}
void Roamlet::LogLevelSet(LogLevel level) const {
    const Impl& impl = fImpl.Get();
    // The level is converted to its wire form before it is sent.
    Detail::SendTo<MD::LogLevelSet>(impl.roamlet, Detail::LogLevelToWire(level));
}
void Roamlet::Lock(bool lock) const { Detail::SendTo<MD::Lock>(fImpl->roamlet, lock); }
bool Roamlet::LockGet() const { return Detail::SendTo<MD::LockGet>(fImpl->roamlet); }
bool Roamlet::LockIsOwner() const { return Detail::SendTo<MD::LockIsOwner>(fImpl->roamlet); }
std::string Roamlet::LockOwnerGet() const { return Detail::SendTo<MD::LockOwnerGet>(fImpl->roamlet); }
bool Roamlet::LockTry(bool lock, bool expectedState) const {
    return Detail::SendTo<MD::TryLock>(fImpl->roamlet, lock, expectedState);
}
int64_t Roamlet::HeartbeatIntervalGet() const { return Detail::SendTo<MD::GetHeartbeatInterval>(fImpl->roamlet); }
void Roamlet::HeartbeatIntervalSet(int64_t interval) {
    Detail::SendTo<MD::SetHeartbeatInterval>(fImpl->roamlet, interval);
}
int64_t Roamlet::HeartbeatMaxFailcountGet() const {
    return Detail::SendTo<MD::GetHeartbeatMaxFailCount>(fImpl->roamlet);
}
void Roamlet::HeartbeatMaxFailcountSet(int64_t count) {
    Detail::SendTo<MD::SetHeartbeatMaxFailCount>(fImpl->roamlet, count);
}
int64_t Roamlet::HeartbeatCountGet() const { return Detail::SendTo<MD::GetHeartbeatCount>(fImpl->roamlet); }
int64_t Roamlet::HeartbeatTimestampLastGet() const {
    return Detail::SendTo<MD::GetHeartbeatLastTimestamp>(fImpl->roamlet);
}
int64_t Roamlet::ScenarioDurationGet() const { return Detail::SendTo<MD::ScenarioDurationGet>(fImpl->roamlet); }
void Roamlet::ScenarioDurationSet(int64_t duration) const {
    Detail::SendTo<MD::ScenarioDurationSet>(fImpl->roamlet, duration);
}

int64_t Roamlet::ScenarioHeartbeatIntervalGet() const {
    // SendOr falls back to 0, which never raises the wait bound above the heartbeat-based value.
    return Detail::SendOr<MD::GetScenarioHeartbeatInterval>(getClient(), 0LL, getRemoteId());
}

void Roamlet::ScenarioHeartbeatIntervalSet(int64_t interval) {
    // Unlike the getter there is no fallback: a relay without the command raises
    // UnsupportedFeature before anything is sent.
    if (!getClient().offers<MD::SetScenarioHeartbeatInterval>()) throw UnsupportedFeature();
    Detail::SendTo<MD::SetScenarioHeartbeatInterval>(fImpl->roamlet, interval);
}

std::string Roamlet::AppVersionGet() const { return Detail::SendTo<MD::AppVersionGet>(fImpl->roamlet); }

}  // namespace API

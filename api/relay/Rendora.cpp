#include "api/relay/Rendora.h"

#include <map>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/ChildList.h"
#include "api/detail/ConnectionCore.h"
#include "api/detail/ResultsRefresh.h"
#include "api/relay/RelayRegistry.h"
#include "api/relay/RendoraServiceInfo.h"
#include "api/relay/UserMobile.h"
#include "api/roamlet/Roamlet.h"
#include "communication/RDDaemonTypes.h"
#include "rpc/Client.h"
#include "rpc/Logging.h"

namespace API {

namespace RDDaemon = Quandrel::Communication::RDDaemon;
using Quandrel::Logging::ERROR;
using Quandrel::Logging::TRACE;

// Teardown (PrivateRecord.h, ConnectionCore.h): the requests still waiting
// on the connection are abandoned (the children's threads are joined next)
// and the mapper goes back to the default, as the table it reads goes with
// the record; then the
// members in reverse: the Roamlets (whose destroy commands go over the still
// open connection), the users, the service information, and last the
// connection core, whose client closes the connection.
class Rendora::Impl {
public:
    static constexpr const char* kFinalized = "Rendora: the connection has been closed.";

    Impl(const std::string& host, int port, int64_t timeout) : core(host, port, timeout), client(core.client) {}

    ~Impl() {
        core.AbandonWaiting();
        core.RestoreDefaultMapper();
    }

    // Enters a Roamlet made elsewhere under `key`; a key already taken keeps
    // its Roamlet, and the new one is finalised and deleted at once.
    Roamlet* Register(const std::string& key, ChildObject<Roamlet> roamlet) {
        const auto entry = devices.emplace(key, std::move(roamlet));
        return entry.first->second.Get();
    }

    Detail::ConnectionCore core;
    Quandrel::RPC::Client& client;
    ChildObject<RendoraServiceInfo> serviceInfo;
    ChildList<UserMobile> users;
    // Keyed by device identifier, in byte order.
    std::map<std::string, ChildObject<Roamlet>> devices;
};

Rendora::Rendora(AbstractObject& root, const std::string& host, int port, int64_t timeout)
    : AbstractObject(root, "Rendora"), fImpl(host, port, timeout) {
    fImpl->serviceInfo = AdoptChild(new RendoraServiceInfo(*this, host, port));
    QLOG(TRACE) << "Created Rendora " << static_cast<const void*>(this);
}

// The record, when Finalize did not release it, goes after the log line.
Rendora::~Rendora() { QLOG(TRACE) << "Destroyed Rendora " << static_cast<const void*>(this); }

bool Rendora::Initialize() {
    const bool result = AbstractObject::Initialize();
    if (!result) return result;
    RegisterAttribute("Timestamp", &Rendora::TimestampGet);
    fImpl->core.InstallTranslation(Detail::RendoraErrorTranslation(fImpl->core.host));
    return result;
}

bool Rendora::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

Quandrel::RPC::Client& Rendora::getClient() { return fImpl->client; }
const Quandrel::RPC::Client& Rendora::getClient() const { return fImpl->client; }

void Rendora::HandleError(Quandrel::RPC::Exception& error) { fImpl->core.translate_and_rethrow_rpc_exception(error); }

int64_t Rendora::TimestampGet() const { return fImpl->client.send<RDDaemon::GetCurrentTimestamp>(); }

RendoraServiceInfo* Rendora::ServiceInfoGet() { return fImpl->serviceInfo.Get(); }

std::vector<UserMobile*> Rendora::UsersGet() {
    Impl& record = fImpl.Get();
    record.users.ReleaseAll();
    const auto reply = record.client.send<RDDaemon::GetUsers>();
    for (const auto& entry : reply) {
        try {
            for (const std::string& name : entry.second) record.users.Create(this, entry.first, name);
        } catch (const std::exception& e) {
            QLOG(ERROR) << "Failed to get users for " << entry.first << ". Reason: " << e.what();
        }
    }
    return record.users.Objects();
}

Roamlet* Rendora::DeviceGet(const std::string& deviceIdentifier) {
    Impl& record = fImpl.Get();
    const auto known = record.devices.find(deviceIdentifier);
    if (known != record.devices.end()) return known->second.Get();
    return record.Register(deviceIdentifier, AdoptChild(new Roamlet(*this, deviceIdentifier)));
}

std::vector<Roamlet*> Rendora::DeviceListGet() {
    Impl& record = fImpl.Get();
    const auto listed = record.client.send<RDDaemon::GetDevices>(IdentifyUser());
    for (const Quandrel::RPC::RemoteId& id : listed) {
        bool known = false;
        for (const auto& entry : record.devices) {
            if (entry.second.Get()->getRemoteId() == id) {
                known = true;
                break;
            }
        }
        if (known) continue;
        ChildObject<Roamlet> roamlet = AdoptChild(new Roamlet(*this, id));
        const std::string key = roamlet.Get()->DeviceIdentifierGet();
        record.Register(key, std::move(roamlet));
    }
    std::vector<Roamlet*> roamlets;
    roamlets.reserve(record.devices.size());
    for (const auto& entry : record.devices) roamlets.push_back(entry.second.Get());
    return roamlets;
}

std::vector<std::string> Rendora::DeviceIdentifiersGet() const {
    return fImpl->client.send<RDDaemon::GetRegisteredDeviceIdentifiers>();
}

int Rendora::DeviceListLengthGet() const {
    return static_cast<int>(fImpl->client.send<RDDaemon::GetDeviceListSize>());
}

void Rendora::DeviceDestroy(Roamlet& roamlet) {
    Impl& record = fImpl.Get();
    const auto entry = record.devices.find(roamlet.DeviceIdentifierGet());
    // Only the entry that holds this very Roamlet: another relay's Roamlet
    // of the same device leaves this one alone.
    if (entry == record.devices.end() || entry->second.Get() != &roamlet) return;
    // Off the registry before its Finalize runs.
    ChildObject<Roamlet> released = std::move(entry->second);
    record.devices.erase(entry);
}

void Rendora::DevicesPrepare(const std::vector<Roamlet*>& roamlets) { Detail::RoamletsPrepare(roamlets, false); }

void Rendora::DevicesPrepareAsync(const std::vector<Roamlet*>& roamlets) { Detail::RoamletsPrepare(roamlets, true); }

int64_t Rendora::DevicesStart(const std::vector<Roamlet*>& roamlets) {
    std::vector<Quandrel::RPC::RemoteId> ids;
    ids.reserve(roamlets.size());
    for (Roamlet* roamlet : roamlets)
        if (roamlet != nullptr) ids.push_back(roamlet->getRemoteId());
    return fImpl->client.send<RDDaemon::StartMobileDevices>(ids);
}

int64_t Rendora::DevicesStartAll() {
    fImpl.Get();  // refused once finalized, like every operation
    std::vector<Roamlet*> roamlets;
    GetChildrenByType(roamlets);
    return DevicesStart(roamlets);
}

void Rendora::ResultsRefreshAll() {
    fImpl.Get();  // refused once finalized, like every operation
    std::vector<AbstractRefreshableResult*> results;
    GetChildrenByType(results);
    Detail::ResultsRefresh(results);
}

}  // namespace API

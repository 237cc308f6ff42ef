/*
 * Implements the server connection object. The Impl record holds the connection core, its client,
 * one naming counter per interface kind and the owned children. Update turns the server's
 * interface descriptors into PhysicalInterface children, and those children create the
 * port-creation interfaces that port and dump calls reach either by name or directly. Operations
 * that read the record raise once Finalize has released it. Port start and stop gather remote ids
 * into a single request.
 */
#include "api/server/LoadweaverServer.h"

#include <stdexcept>

#include "api/core/AbstractRefreshableResult.h"
#include "api/core/Exception.h"
#include "api/server/LoadweaverInterface.h"
#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverServerServiceInfo.h"
#include "api/capture/PacketDump.h"
#include "api/server/PhysicalInterface.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/Schedule.h"
#include "api/server/User.h"
#include "api/detail/ChildList.h"
#include "api/detail/ConnectionCore.h"
#include "api/detail/InterfaceKinds.h"
#include "api/detail/ResultsRefresh.h"
#include "api/detail/ServerErrorTranslation.h"
#include "communication/ServerTypes.h"
#include "rpc/Client.h"
#include "rpc/Logging.h"

namespace API {

namespace Server = Quandrel::Communication::Server;
using Quandrel::Logging::ERROR;
using Quandrel::Logging::TRACE;

namespace {

// The ports' identifiers, in the given order; null entries name no port.
std::vector<Quandrel::RPC::RemoteId> IdsOf(const std::vector<LoadweaverPort*>& ports) {
    std::vector<Quandrel::RPC::RemoteId> ids;
    ids.reserve(ports.size());
    // Repeats are kept, so a port listed twice is sent twice; for example {p, null, p} gives two
    // ids.
    for (LoadweaverPort* port : ports)
        if (port != nullptr) ids.push_back(port->getRemoteId());
    return ids;
}

}  // namespace

// Teardown (PrivateRecord.h, ConnectionCore.h): the requests still waiting
// on the connection are abandoned (the children's threads are joined next)
// and the mapper goes back to the default, as the table it reads goes with
// the record; then the
// members in reverse: users, physical interfaces (whose ports send their
// destroy commands over the still open connection), the service
// information, and last the connection core, whose client closes the
// connection.
class LoadweaverServer::Impl {
public:
    static constexpr const char* kFinalized = "LoadweaverServer: the connection has been closed.";

    // Members are initialized in declaration order and core comes before client, so client binds
    // to core.client only after the core has connected.
    Impl(LoadweaverServer& owner, const std::string& hostText, int port, int64_t timeout)
        : server(owner), core(hostText, port, timeout), client(core.client) {}

    ~Impl() {
        core.AbandonWaiting();
        core.RestoreDefaultMapper();
    }

    // The translation is built from the host the core was given.
    void Initialize() { core.InstallTranslation(Detail::LoadweaverServerErrorTranslation(core.host)); }

    LoadweaverServer& server;
    Detail::ConnectionCore core;
    Quandrel::RPC::Client& client;
    // Each counter only ever grows, so a name handed out by one Update is not given again by a
    // later Update on this connection.
    uint32_t nontrunkCounter = 0;
    uint32_t trunkCounter = 0;
    uint32_t usbCounter = 0;
    ChildObject<LoadweaverServerServiceInfo> serviceInfo;
    ChildList<PhysicalInterface> physicalInterfaces;
    ChildList<User> users;
};

LoadweaverServer::LoadweaverServer(AbstractObject& root, const std::string& host, int port, int64_t timeout)
    : AbstractObject(root, "LoadweaverServer"), fImpl(*this, host, port, timeout) {
    // The service information is created after fImpl, so the connection already exists when it is
    // adopted.
    fImpl->serviceInfo = AdoptChild(new LoadweaverServerServiceInfo(*this, host, port));
    QLOG(TRACE) << "Created LoadweaverServer " << static_cast<const void*>(this);
}

// The record, when Finalize did not release it, goes after the log line.
LoadweaverServer::~LoadweaverServer() {
    QLOG(TRACE) << "Destroyed LoadweaverServer " << static_cast<const void*>(this);
}

bool LoadweaverServer::Initialize() {
    const bool result = AbstractObject::Initialize();
    // When the base refuses, nothing is discovered or registered and no translation is installed.
    if (!result) return result;
    Update();
    RegisterAttribute("Timestamp", &LoadweaverServer::TimestampGet);
    fImpl->Initialize();
    return result;
}

bool LoadweaverServer::Finalize() {
    // Releasing the record first tears the children down while the connection is still open; the
    // base Finalize runs afterwards.
    fImpl.Release();
    return AbstractObject::Finalize();
}

Quandrel::RPC::Client& LoadweaverServer::getClient() { return fImpl->client; }
const Quandrel::RPC::Client& LoadweaverServer::getClient() const { return fImpl->client; }

void LoadweaverServer::HandleError(Quandrel::RPC::Exception& error) {
    fImpl->core.translate_and_rethrow_rpc_exception(error);
}

void LoadweaverServer::Update() {
    // Get raises the finalized error once the record has been released.
    Impl& record = fImpl.Get();
    const auto descriptors = record.client.send<Server::GetInterfaces>();
    // Each descriptor is matched against the held physical interfaces by exact MAC text, scanning
    // them in discovery order.
    for (const auto& descriptor : descriptors) {
        PhysicalInterface* known = nullptr;
        for (PhysicalInterface* physical : record.physicalInterfaces.Objects()) {
            if (physical->MacAddressGet() == descriptor.getMACAddress()) {
                known = physical;
                break;
            }
        }
        if (known != nullptr) {
            known->updateDescriptor(descriptor);
            continue;
        }
        const auto kind = detail::ConvertToInterfaceTypeEnum(descriptor.getInterfaceType());
        // A type that cannot be converted is logged and skipped without using a counter, so the
        // same descriptor is tried again on the next Update.
        if (!kind) {
            QLOG(ERROR) << "Failed to generate name for interface of type " << descriptor.getInterfaceType() << ". "
                        << "Interface address: " << descriptor.getMACAddress();
            QLOG(ERROR) << "Please update your client to use this interface.";
            continue;
        }
        // For example, after two trunks and one nontrunk, a new trunk takes counter 3 and a new
        // nontrunk takes 2; any kind that is neither trunk nor nontrunk counts with usbCounter.
        uint32_t& counter = *kind == detail::trunk      ? record.trunkCounter
                            : *kind == detail::nontrunk ? record.nontrunkCounter
                                                        : record.usbCounter;
        const std::string name =
            detail::interfaceTypeToString(descriptor.getInterfaceType()) + "-" + std::to_string(++counter);
        // The new PhysicalInterface's constructor takes as its id the number of physical
        // interfaces already held.
        record.physicalInterfaces.Create(*this, descriptor, name);
    }
}

LoadweaverPort* LoadweaverServer::PortCreate(const std::string& interfaceName) {
    return InterfaceGetByName(interfaceName)->PortCreate();
}

LoadweaverPort* LoadweaverServer::PortCreate(LoadweaverInterface& interface) { return interface.PortCreate(); }

LoadweaverPort* LoadweaverServer::PortCreate(PhysicalInterface& physical, int index) {
    std::string name = physical.NameGet();
    // For example, trunk "trunk-1" with index 3 gives "trunk-1-3"; an index with no member then
    // fails in the name lookup.
    if (physical.TypeGet() == PhysicalInterfaceType::Trunk) name += "-" + std::to_string(index);
    return PortCreate(name);
}

std::vector<LoadweaverPort*> LoadweaverServer::PortGet() {
    fImpl.Get();  // refused once finalized, like every operation
    std::vector<LoadweaverPort*> ports;
    // Gathers every port anywhere below this object, not only the direct children.
    GetChildrenByType(ports);
    return ports;
}

void LoadweaverServer::PortDestroy(LoadweaverPort& port) { port.GetLoadweaverInterface()->PortDestroy(port); }

PacketDump* LoadweaverServer::PacketDumpCreate(const std::string& interfaceName) {
    return InterfaceGetByName(interfaceName)->PacketDumpCreate();
}

PacketDump* LoadweaverServer::PacketDumpCreate(LoadweaverInterface& interface) { return interface.PacketDumpCreate(); }

void LoadweaverServer::PacketDumpDestroy(PacketDump& dump) { dump.GetLoadweaverInterface()->PacketDumpDestroy(dump); }

std::vector<PhysicalInterface*> LoadweaverServer::PhysicalInterfacesGet() {
    return fImpl->physicalInterfaces.Objects();
}

std::vector<PhysicalInterface*> LoadweaverServer::PhysicalInterfacesGetByType(PhysicalInterfaceType type) {
    std::vector<PhysicalInterface*> list;
    for (PhysicalInterface* physical : fImpl->physicalInterfaces.Objects())
        if (physical->TypeGet() == type) list.push_back(physical);
    return list;
}

std::vector<std::string> LoadweaverServer::InterfaceNamesGet() {
    std::vector<std::string> names;
    for (PhysicalInterface* physical : PhysicalInterfacesGet())
        for (LoadweaverInterface* interface : physical->LoadweaverInterfaceGet()) names.push_back(interface->NameGet());
    return names;
}

LoadweaverInterface* LoadweaverServer::InterfaceGetByName(const std::string& name) {
    fImpl.Get();  // refused once finalized, like every operation
    std::vector<LoadweaverInterface*> matches;
    GetChildrenByType(matches, [&name](const LoadweaverInterface* interface) { return interface->NameGet() == name; });
    if (matches.empty()) throw PrivateExceptions::UnknownLoadweaverInterface(name);
    // Two interfaces with the same name make the name ambiguous, so this is an error rather than a
    // first match.
    if (matches.size() > 1) throw TechnicalError("Detected interfaces with identical ids");
    return matches.front();
}

std::vector<User*> LoadweaverServer::UsersGet() {
    Impl& record = fImpl.Get();
    // The previous users are released before the request, so if the send throws they are already
    // gone.
    record.users.ReleaseAll();
    const auto reply = record.client.send<Server::GetUsers>();
    std::vector<LoadweaverInterface*> interfaces;
    GetChildrenByType(interfaces);
    // Each entry pairs an interface's remote id with user names; an id with no local interface is
    // skipped, and an error is logged and ends only that entry, keeping users already created for
    // it.
    for (const auto& entry : reply) {
        try {
            LoadweaverInterface* interface = nullptr;
            for (LoadweaverInterface* candidate : interfaces) {
                if (candidate->getRemoteId() == entry.first) {
                    interface = candidate;
                    break;
                }
            }
            if (interface == nullptr) continue;
            for (const std::string& name : entry.second) record.users.Create(interface, name);
        } catch (const std::exception& e) {
            QLOG(ERROR) << "Failed to get users for " << entry.first.toString() << ". Reason: " << e.what();
        }
    }
    return record.users.Objects();
}

// Every call sends a fresh request; nothing is cached.
int64_t LoadweaverServer::TimestampGet() const { return fImpl->client.send<Server::GetCurrentTimestamp>(); }

void LoadweaverServer::PortsStart(const std::vector<LoadweaverPort*>& ports) {
    fImpl->client.send<Server::StartPorts>(IdsOf(ports));
}

void LoadweaverServer::PortsStop(const std::vector<LoadweaverPort*>& ports) {
    fImpl->client.send<Server::StopPorts>(IdsOf(ports));
}

// PortGet already refuses once finalized; an empty list still goes out as a request.
void LoadweaverServer::PortsStartAll() { PortsStart(PortGet()); }

void LoadweaverServer::PortsStopAll() { PortsStop(PortGet()); }

void LoadweaverServer::SchedulesStart(const std::vector<Schedule*>& schedules) {
    // An exception from Start is not caught, so it ends the loop.
    for (Schedule* schedule : schedules)
        if (schedule != nullptr) schedule->Start();
}

void LoadweaverServer::SchedulesStop(const std::vector<Schedule*>& schedules) {
    for (Schedule* schedule : schedules)
        if (schedule != nullptr) schedule->Stop();
}

LoadweaverServerServiceInfo* LoadweaverServer::ServiceInfoGet() { return fImpl->serviceInfo.Get(); }

void LoadweaverServer::ResultsRefreshAll() {
    fImpl.Get();  // refused once finalized, like every operation
    std::vector<AbstractRefreshableResult*> results;
    GetChildrenByType(results);
    // The results are gathered from everywhere below the server before they are refreshed
    // together.
    Detail::ResultsRefresh(results);
}

}  // namespace API

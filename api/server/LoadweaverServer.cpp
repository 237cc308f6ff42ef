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
#include "api/detail/ChildObject.h"
#include "api/detail/ConnectTimeout.h"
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
    for (LoadweaverPort* port : ports)
        if (port != nullptr) ids.push_back(port->getRemoteId());
    return ids;
}

}  // namespace

// Members are declared in the order of teardown's reverse: the client is
// destroyed only after every child holder below it was released, so the
// children's destroy commands still find the connection open.
class LoadweaverServer::Impl {
public:
    Impl(LoadweaverServer& owner, const std::string& hostText, int port, int64_t timeout)
        : server(owner),
          host(hostText),
          errors(hostText),
          client(hostText, static_cast<std::uint16_t>(port), Detail::ConnectTimeoutSeconds(timeout)) {}

    ~Impl() {
        serviceInfo.reset();
        ReleaseAll(users);
        ReleaseAll(physicalInterfaces);
    }

    // Fills the error table and installs the mapper that uses it; from now
    // on every server error of this connection is translated.
    void Initialize() {
        errors = Detail::LoadweaverServerErrorTranslation(host);
        client.setExceptionMapper(errors.mapper());
    }

    [[noreturn]] void translate_and_rethrow_rpc_exception(const Quandrel::RPC::Exception& e) const {
        errors.translate_and_rethrow_rpc_exception(e);
    }

    template <class T>
    static void ReleaseAll(ChildObjects<T>& holders) {
        for (auto& holder : holders) holder.reset();
        holders.clear();
    }

    LoadweaverServer& server;
    std::string host;
    Detail::ServerErrorTranslation errors;
    uint32_t nontrunkCounter = 0;
    uint32_t trunkCounter = 0;
    uint32_t usbCounter = 0;
    Quandrel::RPC::Client client;
    ChildObjects<PhysicalInterface> physicalInterfaces;
    ChildObjects<User> users;
    ChildObject<LoadweaverServerServiceInfo> serviceInfo;
};

LoadweaverServer::LoadweaverServer(AbstractObject& root, const std::string& host, int port, int64_t timeout)
    : AbstractObject(root, "LoadweaverServer"), fImpl(nullptr) {
    auto impl = std::make_unique<Impl>(*this, host, port, timeout);
    ChildObject<LoadweaverServerServiceInfo> serviceInfo(new LoadweaverServerServiceInfo(*this, host, port));
    serviceInfo.Get()->Initialize();
    impl->serviceInfo = serviceInfo;
    fImpl = impl.release();
    QLOG(TRACE) << "Created LoadweaverServer " << static_cast<const void*>(this);
}

LoadweaverServer::~LoadweaverServer() {
    QLOG(TRACE) << "Destroyed LoadweaverServer " << static_cast<const void*>(this);
    delete fImpl;
    fImpl = nullptr;
}

LoadweaverServer::Impl& LoadweaverServer::impl() const {
    if (fImpl == nullptr) throw std::runtime_error("LoadweaverServer: the connection has been closed.");
    return *fImpl;
}

bool LoadweaverServer::Initialize() {
    const bool result = AbstractObject::Initialize();
    if (!result) return result;
    Update();
    RegisterAttribute("Timestamp", &LoadweaverServer::TimestampGet);
    impl().Initialize();
    return result;
}

bool LoadweaverServer::Finalize() {
    if (fImpl != nullptr) {
        // The table the mapper reads goes with the record: stop using it first.
        fImpl->client.setDefaultExceptionMapper();
        Impl::ReleaseAll(fImpl->users);
        Impl::ReleaseAll(fImpl->physicalInterfaces);
        fImpl->serviceInfo.reset();
        delete fImpl;
        fImpl = nullptr;
    }
    return AbstractObject::Finalize();
}

Quandrel::RPC::Client& LoadweaverServer::getClient() { return impl().client; }
const Quandrel::RPC::Client& LoadweaverServer::getClient() const { return impl().client; }

void LoadweaverServer::HandleError(Quandrel::RPC::Exception& error) { impl().translate_and_rethrow_rpc_exception(error); }

void LoadweaverServer::Update() {
    Impl& record = impl();
    const auto descriptors = record.client.send<Server::GetInterfaces>();
    for (const auto& descriptor : descriptors) {
        PhysicalInterface* known = nullptr;
        for (const auto& holder : record.physicalInterfaces) {
            if (holder.Get()->MacAddressGet() == descriptor.getMACAddress()) {
                known = holder.Get();
                break;
            }
        }
        if (known != nullptr) {
            known->updateDescriptor(descriptor);
            continue;
        }
        const auto kind = detail::ConvertToInterfaceTypeEnum(descriptor.getInterfaceType());
        if (!kind) {
            QLOG(ERROR) << "Failed to generate name for interface of type " << descriptor.getInterfaceType() << ". "
                        << "Interface address: " << descriptor.getMACAddress();
            QLOG(ERROR) << "Please update your client to use this interface.";
            continue;
        }
        uint32_t& counter = *kind == detail::trunk      ? record.trunkCounter
                            : *kind == detail::nontrunk ? record.nontrunkCounter
                                                        : record.usbCounter;
        const std::string name =
            detail::interfaceTypeToString(descriptor.getInterfaceType()) + "-" + std::to_string(++counter);
        ChildObject<PhysicalInterface> holder(new PhysicalInterface(*this, descriptor, name));
        holder.Get()->Initialize();
        record.physicalInterfaces.push_back(holder);
    }
}

LoadweaverPort* LoadweaverServer::PortCreate(const std::string& interfaceName) {
    return InterfaceGetByName(interfaceName)->PortCreate();
}

LoadweaverPort* LoadweaverServer::PortCreate(LoadweaverInterface& interface) { return interface.PortCreate(); }

LoadweaverPort* LoadweaverServer::PortCreate(PhysicalInterface& physical, int index) {
    std::string name = physical.NameGet();
    if (physical.TypeGet() == PhysicalInterfaceType::Trunk) name += "-" + std::to_string(index);
    return PortCreate(name);
}

std::vector<LoadweaverPort*> LoadweaverServer::PortGet() {
    impl();
    std::vector<LoadweaverPort*> ports;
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
    std::vector<PhysicalInterface*> list;
    for (const auto& holder : impl().physicalInterfaces) list.push_back(holder.Get());
    return list;
}

std::vector<PhysicalInterface*> LoadweaverServer::PhysicalInterfacesGetByType(PhysicalInterfaceType type) {
    std::vector<PhysicalInterface*> list;
    for (const auto& holder : impl().physicalInterfaces)
        if (holder.Get()->TypeGet() == type) list.push_back(holder.Get());
    return list;
}

std::vector<std::string> LoadweaverServer::InterfaceNamesGet() {
    std::vector<std::string> names;
    for (PhysicalInterface* physical : PhysicalInterfacesGet())
        for (LoadweaverInterface* interface : physical->LoadweaverInterfaceGet()) names.push_back(interface->NameGet());
    return names;
}

LoadweaverInterface* LoadweaverServer::InterfaceGetByName(const std::string& name) {
    impl();
    std::vector<LoadweaverInterface*> matches;
    GetChildrenByType(matches, [&name](const LoadweaverInterface* interface) { return interface->NameGet() == name; });
    if (matches.empty()) throw PrivateExceptions::UnknownLoadweaverInterface(name);
    if (matches.size() > 1) throw TechnicalError("Detected interfaces with identical ids");
    return matches.front();
}

std::vector<User*> LoadweaverServer::UsersGet() {
    Impl& record = impl();
    Impl::ReleaseAll(record.users);
    const auto reply = record.client.send<Server::GetUsers>();
    std::vector<LoadweaverInterface*> interfaces;
    GetChildrenByType(interfaces);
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
            for (const std::string& name : entry.second) {
                ChildObject<User> holder(new User(interface, name));
                holder.Get()->Initialize();
                record.users.push_back(holder);
            }
        } catch (const std::exception& e) {
            QLOG(ERROR) << "Failed to get users for " << entry.first.toString() << ". Reason: " << e.what();
        }
    }
    std::vector<User*> users;
    for (const auto& holder : record.users) users.push_back(holder.Get());
    return users;
}

int64_t LoadweaverServer::TimestampGet() const { return impl().client.send<Server::GetCurrentTimestamp>(); }

void LoadweaverServer::PortsStart(const std::vector<LoadweaverPort*>& ports) {
    impl().client.send<Server::StartPorts>(IdsOf(ports));
}

void LoadweaverServer::PortsStop(const std::vector<LoadweaverPort*>& ports) {
    impl().client.send<Server::StopPorts>(IdsOf(ports));
}

void LoadweaverServer::PortsStartAll() { PortsStart(PortGet()); }

void LoadweaverServer::PortsStopAll() { PortsStop(PortGet()); }

void LoadweaverServer::SchedulesStart(const std::vector<Schedule*>& schedules) {
    for (Schedule* schedule : schedules)
        if (schedule != nullptr) schedule->Start();
}

void LoadweaverServer::SchedulesStop(const std::vector<Schedule*>& schedules) {
    for (Schedule* schedule : schedules)
        if (schedule != nullptr) schedule->Stop();
}

LoadweaverServerServiceInfo* LoadweaverServer::ServiceInfoGet() { return impl().serviceInfo.Get(); }

void LoadweaverServer::ResultsRefreshAll() {
    impl();
    std::vector<AbstractRefreshableResult*> results;
    GetChildrenByType(results);
    Detail::ResultsRefresh(results);
}

}  // namespace API

#include "api/server/PhysicalInterface.h"

#include "api/server/LoadweaverInterface.h"
#include "api/server/LoadweaverServer.h"
#include "api/core/PrivateExceptions.h"
#include "api/detail/ChildObject.h"
#include "communication/InterfaceDescriptor.h"
#include "rpc/Logging.h"

namespace API {

using Quandrel::Communication::Server::PhysicalInterfaceDescriptor;

class PhysicalInterface::Impl {
public:
    Impl(LoadweaverServer& owner, int32_t position, const PhysicalInterfaceDescriptor& d, const std::string& text)
        : server(owner), id(position), descriptor(d), name(text) {}
    // Port-creation interfaces go first to last.
    ~Impl() {
        for (auto& holder : interfaces) holder.reset();
    }

    LoadweaverServer& server;
    int32_t id;
    PhysicalInterfaceDescriptor descriptor;
    std::string name;
    ChildObjects<LoadweaverInterface> interfaces;
};

PhysicalInterface::PhysicalInterface(LoadweaverServer& server, const PhysicalInterfaceDescriptor& descriptor,
                                     const std::string& name)
    : AbstractObject(server, "PhysicalInterface"),
      Quandrel::RPC::ClientObject<PhysicalInterface>(server.getClient(), descriptor.getPhysicalInterfaceId()),
      fImpl(std::make_unique<Impl>(server, static_cast<int32_t>(server.PhysicalInterfacesGet().size()), descriptor,
                                   name)) {
    QLOG(Quandrel::Logging::TRACE) << "Created PhysicalInterface: " << static_cast<const void*>(this);
}

PhysicalInterface::~PhysicalInterface() = default;

bool PhysicalInterface::Initialize() {
    RegisterAttribute("Name", &PhysicalInterface::NameGet);
    RegisterAttribute("Type", &PhysicalInterface::TypeGet, ConvertPhysicalInterfaceTypeToString);
    RegisterAttribute("NumberOfInterfaces", &PhysicalInterface::LoadweaverInterfaceCountGet);
    RegisterAttribute("LinkStatus", &PhysicalInterface::LinkStatusGet, ConvertLinkStatusToString);

    const std::vector<Quandrel::RPC::RemoteId> ids = fImpl->descriptor.getInterfaceIds();
    auto create = [this](const Quandrel::RPC::RemoteId& id, int index) {
        ChildObject<LoadweaverInterface> holder(new LoadweaverInterface(*this, id, index));
        holder.Get()->Initialize();
        fImpl->interfaces.push_back(holder);
    };
    if (TypeGet() == PhysicalInterfaceType::Trunk) {
        for (std::size_t k = 0; k < ids.size(); ++k) create(ids[k], static_cast<int>(k + 1));
    } else {
        create(ids.at(0), 0);
    }
    return AbstractObject::Initialize();
}

bool PhysicalInterface::Finalize() {
    if (fImpl) {
        for (auto& holder : fImpl->interfaces) holder.reset();
        fImpl->interfaces.clear();
        fImpl.reset();
    }
    return AbstractObject::Finalize();
}

void PhysicalInterface::updateDescriptor(const PhysicalInterfaceDescriptor& descriptor) {
    fImpl->descriptor = descriptor;
}

std::string PhysicalInterface::NameGet() const { return fImpl->name; }

int32_t PhysicalInterface::IdGet() const { return fImpl->id; }

PhysicalInterfaceType PhysicalInterface::TypeGet() const {
    return ParsePhysicalInterfaceType(fImpl->descriptor.getInterfaceType());
}

LinkStatus PhysicalInterface::LinkStatusGet() const { return ParseLinkStatus(fImpl->descriptor.getLinkStatus()); }

LinkType PhysicalInterface::LinkTypeGet() const {
    const std::string& type = fImpl->descriptor.getInterfaceType();
    if (type == "trunk" || type == "nontrunk") return LinkType::Ethernet;
    if (type == "usb") return LinkType::USB;
    throw PrivateExceptions::ParseEnumException("Invalid InterfaceType: " + type);
}

const std::string& PhysicalInterface::MacAddressGet() const { return fImpl->descriptor.getMACAddress(); }

const std::string& PhysicalInterface::VendorNameGet() const { return fImpl->descriptor.getVendorName(); }

const std::string& PhysicalInterface::ProductNameGet() const { return fImpl->descriptor.getProductName(); }

std::vector<LoadweaverInterface*> PhysicalInterface::LoadweaverInterfaceGet() {
    std::vector<LoadweaverInterface*> list;
    for (const auto& holder : fImpl->interfaces) list.push_back(holder.Get());
    return list;
}

uint32_t PhysicalInterface::LoadweaverInterfaceCountGet() const {
    return static_cast<uint32_t>(fImpl->interfaces.size());
}

LoadweaverServer* PhysicalInterface::GetLoadweaverServer() { return &fImpl->server; }

}  // namespace API

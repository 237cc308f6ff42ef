/*
 * Implements the physical interface. The Impl record keeps the owning server, a position id, the
 * latest descriptor, a name, and the owned list of port-creation interfaces. Initialize reads the
 * descriptor's interface ids once to build those children. Every later getter reads the stored
 * descriptor, which updateDescriptor replaces as a whole.
 */
#include "api/server/PhysicalInterface.h"

#include "api/server/LoadweaverInterface.h"
#include "api/server/LoadweaverServer.h"
#include "api/core/PrivateExceptions.h"
#include "api/detail/ChildList.h"
#include "communication/InterfaceDescriptor.h"
#include "rpc/Logging.h"

namespace API {

using Quandrel::Communication::Server::PhysicalInterfaceDescriptor;

// Teardown (PrivateRecord.h): the port-creation interfaces, first to last.
class PhysicalInterface::Impl {
public:
    static constexpr const char* kFinalized = "PhysicalInterface: the physical interface has been finalized.";

    Impl(LoadweaverServer& owner, int32_t position, const PhysicalInterfaceDescriptor& d, const std::string& text)
        : server(owner), id(position), descriptor(d), name(text) {}

    LoadweaverServer& server;
    int32_t id;
    PhysicalInterfaceDescriptor descriptor;
    std::string name;
    ChildList<LoadweaverInterface> interfaces;
};

PhysicalInterface::PhysicalInterface(LoadweaverServer& server, const PhysicalInterfaceDescriptor& descriptor,
                                     const std::string& name)
    : AbstractObject(server, "PhysicalInterface"),
      Quandrel::RPC::ClientObject<PhysicalInterface>(server.getClient(), descriptor.getPhysicalInterfaceId()),
      fImpl(server, static_cast<int32_t>(server.PhysicalInterfacesGet().size()), descriptor, name) {
    QLOG(Quandrel::Logging::TRACE) << "Created PhysicalInterface: " << static_cast<const void*>(this);
}

PhysicalInterface::~PhysicalInterface() = default;

bool PhysicalInterface::Initialize() {
    // The attributes are registered before the children exist; the interface count is read each
    // time it is asked for.
    RegisterAttribute("Name", &PhysicalInterface::NameGet);
    RegisterAttribute("Type", &PhysicalInterface::TypeGet, ConvertPhysicalInterfaceTypeToString);
    RegisterAttribute("NumberOfInterfaces", &PhysicalInterface::LoadweaverInterfaceCountGet);
    RegisterAttribute("LinkStatus", &PhysicalInterface::LinkStatusGet, ConvertLinkStatusToString);

    const std::vector<Quandrel::RPC::RemoteId> ids = fImpl->descriptor.getInterfaceIds();
    ChildList<LoadweaverInterface>& interfaces = fImpl->interfaces;
    if (TypeGet() == PhysicalInterfaceType::Trunk) {
        // Members are numbered from 1; for example three ids give members 1, 2 and 3.
        for (std::size_t k = 0; k < ids.size(); ++k) interfaces.Create(*this, ids[k], static_cast<int>(k + 1));
    } else {
        // at(0) raises std::out_of_range when the descriptor lists no ids, and any ids after the
        // first are ignored.
        interfaces.Create(*this, ids.at(0), 0);
    }
    return AbstractObject::Initialize();
}

bool PhysicalInterface::Finalize() {
    // Releasing the record tears down the port-creation interfaces, and with them their ports and
    // dumps, before the base Finalize.
    fImpl.Release();
    return AbstractObject::Finalize();
}

void PhysicalInterface::updateDescriptor(const PhysicalInterfaceDescriptor& descriptor) {
    // The children are not rebuilt, even when the new descriptor lists other interface ids or
    // another type.
    fImpl->descriptor = descriptor;
}

std::string PhysicalInterface::NameGet() const { return fImpl->name; }

int32_t PhysicalInterface::IdGet() const { return fImpl->id; }

PhysicalInterfaceType PhysicalInterface::TypeGet() const {
    // Because the type is parsed on every call, a descriptor replaced by updateDescriptor changes
    // what TypeGet returns.
    return ParsePhysicalInterfaceType(fImpl->descriptor.getInterfaceType());
}

LinkStatus PhysicalInterface::LinkStatusGet() const { return ParseLinkStatus(fImpl->descriptor.getLinkStatus()); }

LinkType PhysicalInterface::LinkTypeGet() const {
    const std::string& type = fImpl->descriptor.getInterfaceType();
    if (type == "trunk" || type == "nontrunk") return LinkType::Ethernet;
    if (type == "usb") return LinkType::USB;
    // Any other text, including a case variant such as "Trunk", raises here even where TypeGet
    // accepts it.
    throw PrivateExceptions::ParseEnumException("Invalid InterfaceType: " + type);
}

const std::string& PhysicalInterface::MacAddressGet() const { return fImpl->descriptor.getMACAddress(); }

const std::string& PhysicalInterface::VendorNameGet() const { return fImpl->descriptor.getVendorName(); }

const std::string& PhysicalInterface::ProductNameGet() const { return fImpl->descriptor.getProductName(); }

std::vector<LoadweaverInterface*> PhysicalInterface::LoadweaverInterfaceGet() { return fImpl->interfaces.Objects(); }

uint32_t PhysicalInterface::LoadweaverInterfaceCountGet() const {
    // Counts the children built by Initialize, which stay fixed through later descriptor updates.
    return static_cast<uint32_t>(fImpl->interfaces.size());
}

LoadweaverServer* PhysicalInterface::GetLoadweaverServer() { return &fImpl->server; }

}  // namespace API

/*
 * A logical interface on a physical one keeps a reference to its physical parent, its index and a
 * derived name. It owns the ports and packet dumps made on it through two child lists, which
 * create, list and release them. Finalize releases the private record, ports first and then dumps,
 * before the base Finalize. Speed and switch number are asked of the server on each call through
 * SendOr, which is given 1000000000 and 1 as fallbacks.
 */
#include "api/server/LoadweaverInterface.h"

#include "api/port/LoadweaverPort.h"
#include "api/capture/PacketDump.h"
#include "api/server/PhysicalInterface.h"
#include "api/detail/ChildList.h"
#include "api/detail/OptionalCommand.h"
#include "communication/InterfaceTypes.h"

namespace API {

namespace Interface = Quandrel::Communication::Interface;

// Teardown (PrivateRecord.h): the ports, then the packet dumps, each list
// first to last; the port destroy commands go out before the dumps'.
class LoadweaverInterface::Impl {
public:
    static constexpr const char* kFinalized = "LoadweaverInterface: the interface has been finalized.";

    Impl(PhysicalInterface& p, int i, std::string n) : physical(p), index(i), name(std::move(n)) {}

    PhysicalInterface& physical;
    int32_t index;
    std::string name;
    ChildList<PacketDump> packetDumps;
    ChildList<LoadweaverPort> ports;
};

// Index 0 or below keeps the physical name; otherwise the index is appended, so "eth0" with index
// 2 gives "eth0-2".
LoadweaverInterface::LoadweaverInterface(PhysicalInterface& physical, const Quandrel::RPC::RemoteId& id, int index)
    : AbstractObject(physical, "LoadweaverInterface"),
      Quandrel::RPC::ClientObject<LoadweaverInterface>(physical.getClient(), id),
      fImpl(physical, index, index > 0 ? physical.NameGet() + "-" + std::to_string(index) : physical.NameGet()) {}

LoadweaverInterface::~LoadweaverInterface() = default;

bool LoadweaverInterface::Initialize() {
    RegisterAttribute("Name", &LoadweaverInterface::NameGet);
    return AbstractObject::Initialize();
}

bool LoadweaverInterface::Finalize() {
    // Tears down the ports, sending their destroy commands, then the dumps, all while the base
    // object is still whole.
    fImpl.Release();
    return AbstractObject::Finalize();
}

const std::string& LoadweaverInterface::NameGet() const { return fImpl->name; }

PhysicalInterface* LoadweaverInterface::GetPhysicalInterface() { return &fImpl->physical; }

int32_t LoadweaverInterface::PortIdGet() const { return fImpl->index; }

// The list size is narrowed to 32 bits.
uint32_t LoadweaverInterface::PortCountGet() const { return static_cast<uint32_t>(fImpl->ports.size()); }

LoadweaverPort* LoadweaverInterface::PortCreate() { return fImpl->ports.Create(*this); }

std::vector<LoadweaverPort*> LoadweaverInterface::PortGet() { return fImpl->ports.Objects(); }

void LoadweaverInterface::PortDestroy(LoadweaverPort& port) { fImpl->ports.Release(port); }

PacketDump* LoadweaverInterface::PacketDumpCreate() { return fImpl->packetDumps.Create(*this); }

void LoadweaverInterface::PacketDumpDestroy(PacketDump& dump) { fImpl->packetDumps.Release(dump); }

int64_t LoadweaverInterface::SpeedGet() const {
    return Detail::SendOr<Interface::GetSpeed>(getClient(), 1000000000LL, getRemoteId());
}

int64_t LoadweaverInterface::SwitchIdGet() const {
    // The switch number is a 32-bit value on the server.
    return static_cast<int32_t>(Detail::SendOr<Interface::GetSwitchId>(getClient(), 1LL, getRemoteId()));
}

}  // namespace API

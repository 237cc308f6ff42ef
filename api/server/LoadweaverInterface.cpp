#include "api/server/LoadweaverInterface.h"

#include <algorithm>
#include <stdexcept>

#include "api/port/LoadweaverPort.h"
#include "api/capture/PacketDump.h"
#include "api/server/PhysicalInterface.h"
#include "api/detail/ChildObject.h"
#include "api/detail/OptionalCommand.h"
#include "communication/InterfaceTypes.h"

namespace API {

namespace Interface = Quandrel::Communication::Interface;

namespace {

// Creates a child on `interface`, runs its Initialize and lists it; a child
// whose Initialize fails is released by its holder and not listed.
template <class T>
T* CreateChild(LoadweaverInterface& interface, ChildObjects<T>& list) {
    ChildObject<T> holder(new T(interface));
    holder.Get()->Initialize();
    list.push_back(holder);
    return holder.Get();
}

// Removes the holder of exactly this object (identity), which releases it;
// an object the list does not hold is ignored.
template <class T>
void DestroyChild(ChildObjects<T>& list, T& object) {
    auto found = std::find_if(list.begin(), list.end(), [&object](const ChildObject<T>& h) { return h.Get() == &object; });
    if (found == list.end()) return;
    ChildObject<T> released = *found;
    list.erase(found);
}

template <class T>
std::vector<T*> Objects(const ChildObjects<T>& list) {
    std::vector<T*> objects;
    for (const auto& holder : list) objects.push_back(holder.Get());
    return objects;
}

template <class T>
void ReleaseAll(ChildObjects<T>& list) {
    for (auto& holder : list) holder.reset();
    list.clear();
}

}  // namespace

class LoadweaverInterface::Impl {
public:
    Impl(PhysicalInterface& p, int i, std::string n) : physical(p), index(i), name(std::move(n)) {}
    // Without Finalize: packet dumps first, then ports.
    ~Impl() {
        ReleaseAll(packetDumps);
        ReleaseAll(ports);
    }

    PhysicalInterface& physical;
    int32_t index;
    std::string name;
    ChildObjects<LoadweaverPort> ports;
    ChildObjects<PacketDump> packetDumps;
};

LoadweaverInterface::LoadweaverInterface(PhysicalInterface& physical, const Quandrel::RPC::RemoteId& id, int index)
    : AbstractObject(physical, "LoadweaverInterface"),
      Quandrel::RPC::ClientObject<LoadweaverInterface>(physical.getClient(), id),
      fImpl(new Impl(physical, index, index > 0 ? physical.NameGet() + "-" + std::to_string(index) : physical.NameGet())) {}

LoadweaverInterface::~LoadweaverInterface() {
    delete fImpl;
    fImpl = nullptr;
}

bool LoadweaverInterface::Initialize() {
    RegisterAttribute("Name", &LoadweaverInterface::NameGet);
    return AbstractObject::Initialize();
}

bool LoadweaverInterface::Finalize() {
    if (fImpl != nullptr) {
        ReleaseAll(fImpl->ports);
        Impl* record = fImpl;
        fImpl = nullptr;
        ReleaseAll(record->packetDumps);
        delete record;
    }
    return AbstractObject::Finalize();
}

const std::string& LoadweaverInterface::NameGet() const { return fImpl->name; }

PhysicalInterface* LoadweaverInterface::GetPhysicalInterface() { return &fImpl->physical; }

int32_t LoadweaverInterface::PortIdGet() const { return fImpl->index; }

uint32_t LoadweaverInterface::PortCountGet() const { return static_cast<uint32_t>(fImpl->ports.size()); }

LoadweaverPort* LoadweaverInterface::PortCreate() { return CreateChild(*this, fImpl->ports); }

std::vector<LoadweaverPort*> LoadweaverInterface::PortGet() { return Objects(fImpl->ports); }

void LoadweaverInterface::PortDestroy(LoadweaverPort& port) { DestroyChild(fImpl->ports, port); }

PacketDump* LoadweaverInterface::PacketDumpCreate() { return CreateChild(*this, fImpl->packetDumps); }

void LoadweaverInterface::PacketDumpDestroy(PacketDump& dump) { DestroyChild(fImpl->packetDumps, dump); }

int64_t LoadweaverInterface::SpeedGet() const {
    return Detail::SendOr<Interface::GetSpeed>(getClient(), 1000000000LL, getRemoteId());
}

int64_t LoadweaverInterface::SwitchIdGet() const {
    // The switch number is a 32-bit value on the server.
    return static_cast<int32_t>(Detail::SendOr<Interface::GetSwitchId>(getClient(), 1LL, getRemoteId()));
}

}  // namespace API

#include "api/port/VLANTag.h"

#include <memory>
#include <optional>

#include "api/detail/SendTo.h"
#include "api/port/LoadweaverPort.h"
#include "api/port/TagProtocolIdText.h"
#include "communication/VLANTypes.h"

namespace API {

namespace VLAN = Quandrel::Communication::VLAN;

namespace Detail {

// How a tag reaches its server-side twin. Every request goes on the port's
// client with the port's identifier, both read at the time of the request.
class RemoteVLANTag {
public:
    explicit RemoteVLANTag(LoadweaverPort& port) : fPort(port) {}
    virtual ~RemoteVLANTag() = default;
    RemoteVLANTag(const RemoteVLANTag&) = delete;
    RemoteVLANTag& operator=(const RemoteVLANTag&) = delete;

    virtual int32_t getProtocolId() = 0;
    virtual void setProtocolId(int32_t protocolId) = 0;
    virtual int32_t getId() = 0;
    virtual void setId(int32_t id) = 0;
    virtual int32_t getPriority() = 0;
    virtual void setPriority(int32_t priority) = 0;
    virtual bool getDropEligible() = 0;
    virtual void setDropEligible(bool enable) = 0;

protected:
    // The port whose server object carries the tag commands.
    LoadweaverPort& fPort;
};

// A server that stacks tags: the indexed commands, the tag addressed by its
// position in the port's list; the protocol identifier is the server's.
class RemoteVLANTag_WithStacking : public RemoteVLANTag {
public:
    RemoteVLANTag_WithStacking(LoadweaverPort& port, int32_t index) : RemoteVLANTag(port), fIndex(index) {}

    int32_t getProtocolId() override { return Detail::SendTo<VLAN::GetProtocolIdByIndex>(fPort, fIndex); }
    void setProtocolId(int32_t protocolId) override {
        Detail::SendTo<VLAN::SetProtocolIdByIndex>(fPort, fIndex, protocolId);
    }
    int32_t getId() override { return Detail::SendTo<VLAN::GetIdByIndex>(fPort, fIndex); }
    void setId(int32_t id) override { Detail::SendTo<VLAN::SetIdByIndex>(fPort, fIndex, id); }
    int32_t getPriority() override { return Detail::SendTo<VLAN::GetPriorityByIndex>(fPort, fIndex); }
    void setPriority(int32_t priority) override { Detail::SendTo<VLAN::SetPriorityByIndex>(fPort, fIndex, priority); }
    bool getDropEligible() override { return Detail::SendTo<VLAN::GetDropEligibleByIndex>(fPort, fIndex); }
    void setDropEligible(bool enable) override { Detail::SendTo<VLAN::SetDropEligibleByIndex>(fPort, fIndex, enable); }

private:
    // Fixed at creation: the server never renumbers its tags (none is ever
    // removed there before the port goes).
    const int32_t fIndex;
};

// A server with one tag per port: the plain commands. It has no protocol
// identifier command, so the identifier is kept here and never sent.
class RemoteVLANTag_WithoutStacking : public RemoteVLANTag {
public:
    static constexpr int32_t kDefaultProtocolId = 0x8100;

    explicit RemoteVLANTag_WithoutStacking(LoadweaverPort& port) : RemoteVLANTag(port) {}

    int32_t getProtocolId() override { return fProtocolId; }
    void setProtocolId(int32_t protocolId) override { fProtocolId = protocolId; }
    int32_t getId() override { return Detail::SendTo<VLAN::GetId>(fPort); }
    void setId(int32_t id) override { Detail::SendTo<VLAN::SetId>(fPort, id); }
    int32_t getPriority() override { return Detail::SendTo<VLAN::GetPriority>(fPort); }
    void setPriority(int32_t priority) override { Detail::SendTo<VLAN::SetPriority>(fPort, priority); }
    bool getDropEligible() override { return Detail::SendTo<VLAN::GetDropEligible>(fPort); }
    void setDropEligible(bool enable) override { Detail::SendTo<VLAN::SetDropEligible>(fPort, enable); }

private:
    int32_t fProtocolId = kDefaultProtocolId;
};

namespace {

// A value the tag answers locally once known: empty until the first
// successful read or write.
template <class T>
T CachedGet(std::optional<T>& cache, RemoteVLANTag& strategy, T (RemoteVLANTag::*get)()) {
    if (!cache) cache = (strategy.*get)();
    return *cache;
}

template <class T>
void CachedSet(std::optional<T>& cache, RemoteVLANTag& strategy, void (RemoteVLANTag::*set)(T), T value) {
    (strategy.*set)(value);
    cache = value;
}

}  // namespace
}  // namespace Detail

class VLANTag::Impl {
public:
    static constexpr const char* kFinalized = "VLANTag: the tag has been removed.";

    explicit Impl(LoadweaverPort& p) : port(p) {}

    LoadweaverPort& port;
    std::unique_ptr<Detail::RemoteVLANTag> remote;
    std::optional<int32_t> id;
    std::optional<int32_t> priority;
    std::optional<bool> dropEligible;
};

VLANTag::VLANTag(LoadweaverPort& port) : Layer25Configuration(port, "VLANTag"), fImpl(port) {
    const Quandrel::RPC::Client& client = port.getClient();
    client.send<VLAN::AddVLANTag>(port.getRemoteId());
    if (client.offers<VLAN::GetCount>()) {
        // The tag just added is the last of the port's tags.
        const int32_t count = client.send<VLAN::GetCount>(port.getRemoteId());
        fImpl->remote = std::make_unique<Detail::RemoteVLANTag_WithStacking>(port, count - 1);
    } else {
        fImpl->remote = std::make_unique<Detail::RemoteVLANTag_WithoutStacking>(port);
    }
}

VLANTag::~VLANTag() = default;

bool VLANTag::Initialize() {
    RegisterAttribute("ID", &VLANTag::IDGet);
    RegisterAttribute("TPID", [this] { return Detail::TagProtocolIdText(ProtocolIDGet()); });
    RegisterAttribute("Priority", &VLANTag::PriorityGet);
    RegisterAttribute("DropEligible", &VLANTag::DropEligibleGet);
    return Layer25Configuration::Initialize();
}

bool VLANTag::Finalize() {
    fImpl.Release();
    return Layer25Configuration::Finalize();
}

int32_t VLANTag::IDGet() const {
    return Detail::CachedGet(fImpl->id, *fImpl->remote, &Detail::RemoteVLANTag::getId);
}

void VLANTag::IDSet(int32_t id) { Detail::CachedSet(fImpl->id, *fImpl->remote, &Detail::RemoteVLANTag::setId, id); }

int32_t VLANTag::PriorityGet() const {
    return Detail::CachedGet(fImpl->priority, *fImpl->remote, &Detail::RemoteVLANTag::getPriority);
}

void VLANTag::PrioritySet(int32_t priority) {
    Detail::CachedSet(fImpl->priority, *fImpl->remote, &Detail::RemoteVLANTag::setPriority, priority);
}

bool VLANTag::DropEligibleGet() const {
    return Detail::CachedGet(fImpl->dropEligible, *fImpl->remote, &Detail::RemoteVLANTag::getDropEligible);
}

void VLANTag::DropEligibleSet(bool enable) {
    Detail::CachedSet(fImpl->dropEligible, *fImpl->remote, &Detail::RemoteVLANTag::setDropEligible, enable);
}

int32_t VLANTag::ProtocolIDGet() const { return fImpl->remote->getProtocolId(); }

void VLANTag::ProtocolIDSet(int32_t protocolId) { fImpl->remote->setProtocolId(protocolId); }

}  // namespace API

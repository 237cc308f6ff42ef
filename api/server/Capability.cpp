#include "api/server/Capability.h"

#include "api/server/CapabilityValue.h"
#include "api/detail/ChildList.h"
#include "communication/Capabilities.h"

namespace API {

// Teardown (PrivateRecord.h): the value object, then the reference.
class Capability::Impl {
public:
    static constexpr const char* kFinalized = "Capability: the capability has been finalized.";

    template <class T>
    Impl(Capability* owner, const Quandrel::Communication::Capability<T>& r)
        : record(r), value(AdoptChild(new CapabilityValue(owner, r.getValue()))) {}

    const Quandrel::Communication::BaseCapability& record;
    ChildObject<CapabilityValue> value;
};

Capability::Capability(AbstractObject* parent, const Quandrel::Communication::Capability<bool>& record)
    : AbstractObject(parent, "Capability"), fImpl(this, record) {}

Capability::Capability(AbstractObject* parent, const Quandrel::Communication::Capability<long long>& record)
    : AbstractObject(parent, "Capability"), fImpl(this, record) {}

Capability::Capability(AbstractObject* parent, const Quandrel::Communication::Capability<std::string>& record)
    : AbstractObject(parent, "Capability"), fImpl(this, record) {}

// Without a Finalize the record goes with the member: the value object is
// released (finalised and deleted) by its holder while this object is still
// whole. Observers are cleared by the Proxiable base.
Capability::~Capability() = default;

std::string Capability::NameGet() const { return Quandrel::Communication::CapabilityToName(fImpl->record.getType()); }

std::string Capability::CapabilityDescriptionGet() const { return fImpl->record.getDescription(); }

std::string Capability::VersionAddedGet() const { return fImpl->record.getVersionAdded(); }

CapabilityValue* Capability::ValueGet() const { return fImpl->value.Get(); }

bool Capability::Initialize() {
    RegisterAttribute("Name", &Capability::NameGet);
    RegisterAttribute("Description", &Capability::CapabilityDescriptionGet);
    RegisterAttribute("Version Added", &Capability::VersionAddedGet);
    return AbstractObject::Initialize();
}

bool Capability::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

}  // namespace API

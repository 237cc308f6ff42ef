#include "api/server/Capability.h"

#include "api/server/CapabilityValue.h"
#include "api/detail/ChildObject.h"
#include "communication/Capabilities.h"

namespace API {

class Capability::Impl {
public:
    explicit Impl(const Quandrel::Communication::BaseCapability& record) : record(record) {}

    const Quandrel::Communication::BaseCapability& record;
    ChildObject<CapabilityValue> value;
};

namespace {
template <class T>
ChildObject<CapabilityValue> MakeValue(Capability* owner, const Quandrel::Communication::Capability<T>& record) {
    ChildObject<CapabilityValue> holder(new CapabilityValue(owner, record.getValue()));
    holder.Get()->Initialize();
    return holder;
}
}  // namespace

Capability::Capability(AbstractObject* parent, const Quandrel::Communication::Capability<bool>& record)
    : AbstractObject(parent, "Capability"), fImpl(new Impl(record)) {
    fImpl->value = MakeValue(this, record);
}

Capability::Capability(AbstractObject* parent, const Quandrel::Communication::Capability<long long>& record)
    : AbstractObject(parent, "Capability"), fImpl(new Impl(record)) {
    fImpl->value = MakeValue(this, record);
}

Capability::Capability(AbstractObject* parent, const Quandrel::Communication::Capability<std::string>& record)
    : AbstractObject(parent, "Capability"), fImpl(new Impl(record)) {
    fImpl->value = MakeValue(this, record);
}

// Without a Finalize the record goes here: the value object is released
// (finalised and deleted) by its holder while this object is still whole.
// Observers are cleared by the Proxiable base.
Capability::~Capability() { fImpl.reset(); }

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
    std::unique_ptr<Impl> impl = std::move(fImpl);
    if (impl) impl->value.reset();
    impl.reset();
    return AbstractObject::Finalize();
}

}  // namespace API

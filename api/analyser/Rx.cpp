/*
 * Supplies Rx's constructor, the start-up empty filter and a Finalize that defers to
 * AbstractObject.
 */
#include "api/analyser/Rx.h"

namespace API {

Rx::Rx(AbstractObject& parent, const std::string& typeName) : AbstractObject(parent, typeName) {}

Rx::~Rx() = default;

bool Rx::Initialize() {
    // A virtual call to the concrete class; a throw here skips AbstractObject::Initialize.
    FilterSet(std::string());
    return AbstractObject::Initialize();
}

bool Rx::Finalize() { return AbstractObject::Finalize(); }

}  // namespace API

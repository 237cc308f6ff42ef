/*
 * Stores one capability value as a type tag plus three fields, of which only the one matching the
 * tag is set. Each getter checks the tag and raises BadCastException on a mismatch, except that
 * IntegerGet widens a boolean to 1 or 0. Initialize registers the "Value" and "Type" attributes,
 * whose lambdas read the fields at each call.
 */
#include "api/server/CapabilityValue.h"

#include <utility>

#include "api/core/PrivateExceptions.h"

namespace API {

CapabilityValue::CapabilityValue(AbstractObject* parent, bool value)
    : AbstractObject(parent, "Capability.Value"), fType(Type::BOOLEAN), fBoolean(value), fInteger(0) {}

CapabilityValue::CapabilityValue(AbstractObject* parent, long long value)
    : AbstractObject(parent, "Capability.Value"), fType(Type::INTEGER), fBoolean(false), fInteger(value) {}

CapabilityValue::CapabilityValue(AbstractObject* parent, std::string value)
    : AbstractObject(parent, "Capability.Value"),
      fType(Type::STRING),
      fBoolean(false),
      fInteger(0),
      fString(std::move(value)) {}

// Observers are cleared by the Proxiable base.
CapabilityValue::~CapabilityValue() = default;

CapabilityValue::Type CapabilityValue::TypeGet() const { return fType; }

bool CapabilityValue::BooleanGet() const {
    if (fType != Type::BOOLEAN) throw PrivateExceptions::BadCastException("Capability value is not a boolean!");
    return fBoolean;
}

long long CapabilityValue::IntegerGet() const {
    // Booleans widen to integers: true gives 1, false gives 0.
    if (fType == Type::BOOLEAN) return fBoolean ? 1 : 0;
    if (fType != Type::INTEGER)
        throw PrivateExceptions::BadCastException("Capability value is not representable as an integer!");
    return fInteger;
}

std::string CapabilityValue::StringGet() const {
    if (fType != Type::STRING) throw PrivateExceptions::BadCastException("Capability value is not a string!");
    return fString;
}

bool CapabilityValue::Initialize() {
    // The lambda captures this and formats on each read: true gives "yes", 42 gives "42".
    RegisterAttribute("Value", [this]() -> std::string {
        switch (fType) {
            case Type::BOOLEAN:
                return fBoolean ? "yes" : "no";
            case Type::INTEGER:
                return std::to_string(fInteger);
            case Type::STRING:
                return fString;
        }
        // Reached only for a tag outside the three enumerators.
        return "Unsupported type";
    });
    RegisterAttribute("Type", [this] { return fType; });
    return AbstractObject::Initialize();
}

bool CapabilityValue::Finalize() { return AbstractObject::Finalize(); }

std::ostream& operator<<(std::ostream& os, CapabilityValue::Type type) {
    switch (type) {
        case CapabilityValue::Type::BOOLEAN:
            return os << "Boolean";
        case CapabilityValue::Type::INTEGER:
            return os << "Integer";
        case CapabilityValue::Type::STRING:
            return os << "String";
    }
    // The cast prints the number, so a tag of 7 writes "Unknown capability value type 7".
    return os << "Unknown capability value type " << static_cast<int>(type);
}

}  // namespace API

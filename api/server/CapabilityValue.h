#pragma once
// The value of one capability (API::Capability): a boolean, a signed 64-bit
// integer or a text, copied from the capability's record when the capability
// is made. Its parent is its capability, which creates and releases it;
// scripts reach it through Capability::ValueGet and never own it.
//
// Threads: the thread that runs API calls.
#include <ostream>
#include <string>

#include "api/core/AbstractObject.h"
#include "api/detail/Proxy.h"

namespace API {

class CapabilityValue : public AbstractObject, public proxy::Proxiable<CapabilityValue> {
public:
    enum class Type { BOOLEAN = 0, INTEGER = 1, STRING = 2 };

    // Object type name "Capability.Value".
    CapabilityValue(AbstractObject* parent, bool value);
    CapabilityValue(AbstractObject* parent, long long value);
    CapabilityValue(AbstractObject* parent, std::string value);
    ~CapabilityValue() override;

    Type TypeGet() const;
    // The boolean of a BOOLEAN value; PrivateExceptions::BadCastException
    // for any other.
    bool BooleanGet() const;
    // The integer of an INTEGER value, 1 or 0 for a BOOLEAN one;
    // PrivateExceptions::BadCastException for a STRING value.
    long long IntegerGet() const;
    // The text of a STRING value; PrivateExceptions::BadCastException for
    // any other.
    std::string StringGet() const;

    // Registers the attributes "Value" and "Type".
    bool Initialize() override;
    bool Finalize() override;

private:
    // The field that matches the type holds the value; the others stay
    // false, 0 and empty.
    Type fType;
    bool fBoolean;
    long long fInteger;
    std::string fString;
};

// "Boolean", "Integer", "String"; any other number writes
// "Unknown capability value type <number>".
std::ostream& operator<<(std::ostream& os, CapabilityValue::Type type);

}  // namespace API

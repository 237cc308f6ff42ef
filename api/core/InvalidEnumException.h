#pragma once
// An enumeration value outside its enumeration, met by a converter or a
// getter. It stands beside API::Exception (no public name, no message table),
// so the Python module raises it as a RuntimeError.
//
// what(): "localhost<TAB>InvalidEnumException<TAB><enum type>: <value>", for
// example "API::TimeUnit: 7".
#include <string>
#include <type_traits>
#include <typeinfo>

#include "api/core/RemoteException.h"
#include "api/core/Utilities.h"

namespace API {

template <class E>
class InvalidEnumException : public RemoteException {
public:
    explicit InvalidEnumException(E value)
        : RemoteException("localhost", "InvalidEnumException", Describe(value)) {}

private:
    static std::string Describe(E value) {
        static_assert(std::is_enum<E>::value, "InvalidEnumException is for enumerations");
        return Demangle(typeid(E).name()) + ": " + std::to_string(static_cast<long long>(value));
    }
};

}  // namespace API

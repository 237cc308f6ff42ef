#pragma once
// Where a mobile device stands, as its Roamlet reports it.
//
// Stateless; any thread.
#include <iosfwd>

namespace API {

enum class DeviceStatus { Unavailable = 0, Available = 1, Reserved = 2, Starting = 3, Running = 4 };

// The enumerator's name; any other value "(Invalid: <value>)", never raising.
std::ostream& operator<<(std::ostream& os, DeviceStatus status);

}  // namespace API

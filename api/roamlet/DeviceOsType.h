#pragma once
// The operating system of a mobile device.
//
// Stateless; any thread.
#include <iosfwd>

namespace API {

enum class DeviceOsType { Android = 0, iOS = 1, OSx = 2, Linux = 3, Windows = 4, Unknown = 5 };

// The enumerator's name; any other value "(Invalid: <value>)", never raising.
std::ostream& operator<<(std::ostream& os, DeviceOsType type);

}  // namespace API

#pragma once
// The kind of a mobile device's network interface.
//
// Stateless converters; any thread.
#include <iosfwd>
#include <string>

namespace API {

enum class NetworkInterfaceType { Unknown = 0, Loopback = 1, Ethernet = 2, WiFi = 3 };

// "Unknown", "Loopback", "Ethernet" or "WiFi"; "unknown" (lower case) for any
// other value; never raises.
std::string NetworkInterfaceTypeToString(NetworkInterfaceType type);
std::ostream& operator<<(std::ostream& os, NetworkInterfaceType type);

}  // namespace API

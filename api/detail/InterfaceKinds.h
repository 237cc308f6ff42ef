#pragma once
// The kinds of physical interface that interface discovery knows, and the
// type texts a server gives them. Discovery names each new physical
// interface after its kind ("trunk-1", "nontrunk-2", "usb-1"); a type text
// it does not know exactly (lower case, whole text) has no kind, and such an
// interface is skipped.
//
// Stateless; any thread.
#include <optional>
#include <string>

namespace API {
namespace detail {

enum InterfaceTypeEnum { trunk = 0, nontrunk = 1, usb = 2 };

// "trunk", "nontrunk", "usb" by exact, case-sensitive comparison; no kind
// for any other text.
std::optional<InterfaceTypeEnum> ConvertToInterfaceTypeEnum(const std::string& type);

// The three known texts map to themselves; any other text gives "unknown".
std::string interfaceTypeToString(const std::string& type);

}  // namespace detail
}  // namespace API

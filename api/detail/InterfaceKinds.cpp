/*
 * Maps a server's interface type text to its kind and back, through one text table indexed by the
 * enum.
 */
#include "api/detail/InterfaceKinds.h"

namespace API {
namespace detail {

namespace {
// Indexed by the kind.
const char* const kKindTexts[] = {"trunk", "nontrunk", "usb"};
}  // namespace

std::optional<InterfaceTypeEnum> ConvertToInterfaceTypeEnum(const std::string& type) {
    // Relies on the enum values running from 0 to 2 without gaps, in the same order as kKindTexts.
    for (int kind = trunk; kind <= usb; ++kind)
        if (type == kKindTexts[kind]) return static_cast<InterfaceTypeEnum>(kind);
    return std::nullopt;
}

std::string interfaceTypeToString(const std::string& type) {
    auto kind = ConvertToInterfaceTypeEnum(type);
    return kind ? kKindTexts[*kind] : "unknown";
}

}  // namespace detail
}  // namespace API

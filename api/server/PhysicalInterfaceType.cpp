/*
 * Converts PhysicalInterfaceType to its descriptor text and back through one shared table, so both
 * directions agree; parsing ignores letter case and names the enum in its error.
 */
#include "api/server/PhysicalInterfaceType.h"

#include "api/detail/EnumTexts.h"

namespace API {

namespace {
const Detail::EnumText<PhysicalInterfaceType> kPhysicalInterfaceTypeTexts[] = {
    {PhysicalInterfaceType::Trunk, "trunk"},
    {PhysicalInterfaceType::NonTrunk, "nontrunk"},
    {PhysicalInterfaceType::NonTrunkUSB, "usb"},
};
}  // namespace

std::string ConvertPhysicalInterfaceTypeToString(PhysicalInterfaceType type) {
    return Detail::EnumToText(kPhysicalInterfaceTypeTexts, type);
}

PhysicalInterfaceType ParsePhysicalInterfaceType(const std::string& text) {
    return Detail::EnumFromTextIgnoringCase(kPhysicalInterfaceTypeTexts, text, "PhysicalInterfaceType");
}

}  // namespace API

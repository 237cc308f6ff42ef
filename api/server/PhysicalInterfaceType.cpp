#include "api/server/PhysicalInterfaceType.h"

#include "api/detail/EnumTexts.h"

namespace API {

namespace {
const Detail::EnumText<PhysicalInterfaceType> kTexts[] = {
    {PhysicalInterfaceType::Trunk, "trunk"},
    {PhysicalInterfaceType::NonTrunk, "nontrunk"},
    {PhysicalInterfaceType::NonTrunkUSB, "usb"},
};
}  // namespace

std::string ConvertPhysicalInterfaceTypeToString(PhysicalInterfaceType type) {
    return Detail::EnumToText(kTexts, type);
}

PhysicalInterfaceType ParsePhysicalInterfaceType(const std::string& text) {
    return Detail::EnumFromTextIgnoringCase(kTexts, text, "PhysicalInterfaceType");
}

}  // namespace API

#include "api/server/LinkType.h"

#include "api/detail/EnumTexts.h"

namespace API {

namespace {
const Detail::EnumText<LinkType> kTexts[] = {
    {LinkType::Ethernet, "Ethernet"},
    {LinkType::USB, "USB"},
};
}  // namespace

std::string ConvertLinkTypeToString(LinkType type) { return Detail::EnumToText(kTexts, type); }

std::ostream& operator<<(std::ostream& os, LinkType type) { return os << ConvertLinkTypeToString(type); }

LinkType ParseLinkType(std::string text) { return Detail::EnumFromTextIgnoringCase(kTexts, text, "LinkType"); }

}  // namespace API

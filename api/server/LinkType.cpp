/*
 * Converts LinkType to text and back through one table. The stream operator writes the same text,
 * and the parse ignores case and names "LinkType" in its error.
 */
#include "api/server/LinkType.h"

#include "api/detail/EnumTexts.h"

namespace API {

namespace {
const Detail::EnumText<LinkType> kLinkTypeTexts[] = {
    {LinkType::Ethernet, "Ethernet"},
    {LinkType::USB, "USB"},
};
}  // namespace

std::string ConvertLinkTypeToString(LinkType type) { return Detail::EnumToText(kLinkTypeTexts, type); }

std::ostream& operator<<(std::ostream& os, LinkType type) { return os << ConvertLinkTypeToString(type); }

LinkType ParseLinkType(std::string text) { return Detail::EnumFromTextIgnoringCase(kLinkTypeTexts, text, "LinkType"); }

}  // namespace API

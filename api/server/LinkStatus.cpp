/*
 * Converts LinkStatus to text and back through one table, so both directions use the same names.
 * The parse ignores case and names "LinkStatus" in its error.
 */
#include "api/server/LinkStatus.h"

#include "api/detail/EnumTexts.h"

namespace API {

namespace {
const Detail::EnumText<LinkStatus> kLinkStatusTexts[] = {
    {LinkStatus::Offline, "Offline"},
    {LinkStatus::Online, "Online"},
    {LinkStatus::Unplugged, "Unplugged"},
    {LinkStatus::Unknown, "Unknown"},
};
}  // namespace

std::string ConvertLinkStatusToString(LinkStatus status) { return Detail::EnumToText(kLinkStatusTexts, status); }

LinkStatus ParseLinkStatus(std::string text) { return Detail::EnumFromTextIgnoringCase(kLinkStatusTexts, text, "LinkStatus"); }

}  // namespace API

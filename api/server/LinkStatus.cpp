#include "api/server/LinkStatus.h"

#include "api/detail/EnumTexts.h"

namespace API {

namespace {
const Detail::EnumText<LinkStatus> kTexts[] = {
    {LinkStatus::Offline, "Offline"},
    {LinkStatus::Online, "Online"},
    {LinkStatus::Unplugged, "Unplugged"},
    {LinkStatus::Unknown, "Unknown"},
};
}  // namespace

std::string ConvertLinkStatusToString(LinkStatus status) { return Detail::EnumToText(kTexts, status); }

LinkStatus ParseLinkStatus(std::string text) { return Detail::EnumFromTextIgnoringCase(kTexts, text, "LinkStatus"); }

}  // namespace API

/*
 * Converts IGMPVersion to and from text through one table, so both directions and the stream
 * operator agree.
 */
#include "api/multicast/IGMPVersion.h"

#include <ostream>

#include "api/detail/EnumTexts.h"

namespace API {

namespace {

// Made at load time and never changed.
const Detail::EnumText<IGMPVersion> kIGMPVersionTexts[] = {
    {IGMPVersion::IGMPv1, "1"},
    {IGMPVersion::IGMPv2, "2"},
    {IGMPVersion::IGMPv3, "3"},
};

}  // namespace

std::string IGMPVersionToString(IGMPVersion version) { return Detail::EnumToText(kIGMPVersionTexts, version); }

// Matching is exact against the table, so " 2" or "v2" fails rather than being trimmed.
IGMPVersion ParseIGMPVersion(const std::string& text) {
    return Detail::EnumFromExactText(kIGMPVersionTexts, text, "Not a valid IGMP version: ");
}

std::ostream& operator<<(std::ostream& os, IGMPVersion version) { return os << IGMPVersionToString(version); }

}  // namespace API

/*
 * Both directions convert through one table, so each version needs just one row.
 */
#include "api/multicast/MLDVersion.h"

#include <ostream>

#include "api/detail/EnumTexts.h"

namespace API {

namespace {

// Made at load time and never changed.
const Detail::EnumText<MLDVersion> kMLDVersionTexts[] = {
    {MLDVersion::MLDv1, "1"},
    {MLDVersion::MLDv2, "2"},
};

}  // namespace

std::string MLDVersionToString(MLDVersion version) { return Detail::EnumToText(kMLDVersionTexts, version); }

MLDVersion ParseMLDVersion(const std::string& text) {
    // The match is exact: " 1" or "v1" raises, with the text appended to the message.
    return Detail::EnumFromExactText(kMLDVersionTexts, text, "Not a valid MLD version: ");
}

std::ostream& operator<<(std::ostream& os, MLDVersion version) { return os << MLDVersionToString(version); }

}  // namespace API

/*
 * Keeps the text form of MulticastSourceFilter in one table that the converter, the printer and
 * the parser all read, so the three always agree on the two words.
 */
#include "api/multicast/MulticastSourceFilter.h"

#include <ostream>

#include "api/detail/EnumTexts.h"

namespace API {

namespace {

// Made at load time and never changed.
const Detail::EnumText<MulticastSourceFilter> kMulticastFilterTexts[] = {
    {MulticastSourceFilter::Exclude, "exclude"},
    {MulticastSourceFilter::Include, "include"},
};

}  // namespace

std::string MulticastFilterToString(MulticastSourceFilter filter) {
    return Detail::EnumToText(kMulticastFilterTexts, filter);
}

MulticastSourceFilter ParseMulticastFilter(const std::string& text) {
    // The fallback receives the caller's text unchanged and throws, so a failed parse never yields
    // a value.
    return Detail::EnumFromTextOr(kMulticastFilterTexts, text, [](const std::string& given) {
        throw PrivateExceptions::ParseEnumException("Not a valid Multicast filter: " + given);
    });
}

std::ostream& operator<<(std::ostream& os, MulticastSourceFilter filter) {
    return os << MulticastFilterToString(filter);
}

}  // namespace API

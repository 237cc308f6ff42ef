/*
 * Converts HTTPRequestType to and from its text through one two-row table; the stream operator
 * writes the same text the converter returns.
 */
#include "api/http/HTTPRequestType.h"

#include <ostream>

#include "api/detail/EnumTexts.h"

namespace API {

namespace {
const Detail::EnumText<HTTPRequestType> kRequestTypeTexts[] = {
    {HTTPRequestType::Size, "Size"},
    {HTTPRequestType::Duration, "Duration"},
};
}  // namespace

std::string ConvertHTTPRequestTypeToString(HTTPRequestType type) { return Detail::EnumToText(kRequestTypeTexts, type); }

HTTPRequestType ParseHTTPRequestTypeFromString(std::string text) {
    // Matching ignores case, so "duration" and "DURATION" both give Duration.
    return Detail::EnumFromTextIgnoringCase(kRequestTypeTexts, text);
}

std::ostream& operator<<(std::ostream& os, HTTPRequestType type) { return os << ConvertHTTPRequestTypeToString(type); }

}  // namespace API

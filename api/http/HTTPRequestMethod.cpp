/*
 * Converts an HTTP request method between its enum and its upper-case text, with one table serving
 * both directions.
 */
#include "api/http/HTTPRequestMethod.h"

#include <ostream>

#include "api/detail/EnumTexts.h"

namespace API {

namespace {
// Parsing ignores case, so "get" and "GET" both give Get, while printing gives the table's
// upper-case form.
const Detail::EnumText<HTTPRequestMethod> kRequestMethodTexts[] = {
    {HTTPRequestMethod::Undefined, "UNDEFINED"}, {HTTPRequestMethod::Options, "OPTIONS"},
    {HTTPRequestMethod::Get, "GET"},             {HTTPRequestMethod::Head, "HEAD"},
    {HTTPRequestMethod::Post, "POST"},           {HTTPRequestMethod::Put, "PUT"},
    {HTTPRequestMethod::Delete, "DELETE"},       {HTTPRequestMethod::Trace, "TRACE"},
};
}  // namespace

std::string ConvertHTTPRequestMethodToString(HTTPRequestMethod method) {
    return Detail::EnumToText(kRequestMethodTexts, method);
}

HTTPRequestMethod ParseHTTPRequestMethodFromString(const std::string& text) {
    // UNDEFINED is in the table too, so that text parses to Undefined like any other name.
    return Detail::EnumFromTextIgnoringCase(kRequestMethodTexts, text);
}

std::ostream& operator<<(std::ostream& os, HTTPRequestMethod method) {
    return os << ConvertHTTPRequestMethodToString(method);
}

}  // namespace API

#pragma once
// Whether an HTTP request is bounded by a size or by a duration (1 and 2 on
// the wire).
//
// Stateless converters; any thread.
#include <iosfwd>
#include <string>

namespace API {

enum class HTTPRequestType { Size = 0, Duration = 1 };

// "Size" or "Duration"; any other value raises
// InvalidEnumException<HTTPRequestType>.
std::string ConvertHTTPRequestTypeToString(HTTPRequestType type);

// One of those texts in any mixture of cases; anything else raises
// PrivateExceptions::ParseEnumException carrying the text as given.
HTTPRequestType ParseHTTPRequestTypeFromString(std::string text);

// Writes the text; an invalid value raises as the converter does.
std::ostream& operator<<(std::ostream& os, HTTPRequestType type);

}  // namespace API

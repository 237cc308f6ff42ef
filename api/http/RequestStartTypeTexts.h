#pragma once
// The text forms of an HTTP client's request start type.
//
// Stateless converters; any thread.
#include <string>

#include "api/http/HTTPClient.h"

namespace API {

// "direct" or "scheduled"; any other value raises
// InvalidEnumException<HTTPClient::RequestStartType>.
std::string ConvertRequestStartTypeToString(HTTPClient::RequestStartType type);

// One of those texts in any mixture of cases; anything else raises
// PrivateExceptions::ParseEnumException "RequestStartType: <text>".
HTTPClient::RequestStartType ParseRequestStartType(std::string text);

}  // namespace API

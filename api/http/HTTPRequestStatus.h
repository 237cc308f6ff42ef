#pragma once
// The progress of an HTTP client's request as the traffic server reports it
// (codes 100 to 160 in steps of ten on the wire; HTTPStatusOf translates).
//
// Stateless converters; any thread.
#include <iosfwd>
#include <string>

#include "communication/HTTPTypes.h"

namespace API {

enum class HTTPRequestStatus {
    Configuration = 0, Scheduled = 1, Connecting = 2, Running = 3, Finished = 4, Stopped = 5, Error = 6
};

// "Configuration", "Scheduled", "Connecting", "Running", "Finished",
// "Stopped", "Error"; any other value raises
// InvalidEnumException<HTTPRequestStatus>.
std::string ConvertHTTPRequestStatusToString(HTTPRequestStatus status);

// One of those texts in any mixture of cases; anything else raises
// PrivateExceptions::ParseEnumException "HTTPRequestStatus: <text>".
HTTPRequestStatus ParseHTTPRequestStatusFromString(const std::string& text);

// Writes the text; an invalid value raises as the converter does.
std::ostream& operator<<(std::ostream& os, HTTPRequestStatus status);

namespace Detail {
// The status of a wire code; a code outside the table raises
// InvalidEnumException<Quandrel::Communication::HTTP::RequestStatus>
// carrying it.
HTTPRequestStatus HTTPStatusOf(Quandrel::Communication::HTTP::RequestStatus code);
}  // namespace Detail

}  // namespace API

#pragma once
// The run state of a multi-session HTTP flow as the traffic server reports
// it (wire codes 100 to 140 in steps of ten).
//
// Stateless converters; any thread.
#include <iosfwd>
#include <string>

#include "communication/HTTPTypes.h"

namespace API {

enum class HTTPMultiClientStatus { Configuration = 0, Scheduled = 1, Running = 2, Finished = 3, Stopped = 4 };

// "Configuration", "Scheduled", "Running", "Finished", "Stopped"; any other
// value raises InvalidEnumException<HTTPMultiClientStatus>.
std::string ConvertHTTPMultiClientStatusToString(HTTPMultiClientStatus status);

// Writes the text; an invalid value raises before anything is written.
std::ostream& operator<<(std::ostream& os, HTTPMultiClientStatus status);

namespace Detail {
// The status of a wire code; a code outside the five raises
// InvalidEnumException<Quandrel::Communication::HTTP::MultiClient::Status>.
HTTPMultiClientStatus HTTPMultiClientStatusOf(Quandrel::Communication::HTTP::MultiClient::Status code);
}  // namespace Detail

}  // namespace API

/*
 * Converts the multi-session client status between its enum, its text and the traffic server's
 * wire code, with one table for the text in both directions.
 */
#include "api/http/HTTPMultiClientStatus.h"

#include <ostream>

#include "api/core/InvalidEnumException.h"
#include "api/detail/EnumTexts.h"

namespace API {

namespace {
// Each status paired with the text the converters and operator<< produce.
const Detail::EnumText<HTTPMultiClientStatus> kMultiClientStatusTexts[] = {
    {HTTPMultiClientStatus::Configuration, "Configuration"}, {HTTPMultiClientStatus::Scheduled, "Scheduled"},
    {HTTPMultiClientStatus::Running, "Running"},             {HTTPMultiClientStatus::Finished, "Finished"},
    {HTTPMultiClientStatus::Stopped, "Stopped"},
};
}  // namespace

std::string ConvertHTTPMultiClientStatusToString(HTTPMultiClientStatus status) {
    return Detail::EnumToText(kMultiClientStatusTexts, status);
}

std::ostream& operator<<(std::ostream& os, HTTPMultiClientStatus status) {
    return os << ConvertHTTPMultiClientStatusToString(status);
}

HTTPMultiClientStatus Detail::HTTPMultiClientStatusOf(Quandrel::Communication::HTTP::MultiClient::Status code) {
    const int wire = static_cast<int>(code);
    // Only 100, 110, 120, 130 and 140 pass: 125 fails the step test and 150 the range test.
    if (wire < 100 || wire > 140 || wire % 10 != 0) throw InvalidEnumException<decltype(code)>(code);
    // Maps 100 to Configuration (0) and 130 to (130 - 100) / 10 = 3, Finished, so the enum's
    // numbering must keep following the wire order.
    return static_cast<HTTPMultiClientStatus>((wire - 100) / 10);
}

}  // namespace API

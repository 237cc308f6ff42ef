/*
 * Converts HTTPRequestStatus to and from its text through one shared table, and translates the
 * traffic server's wire codes into the enum.
 */
#include "api/http/HTTPRequestStatus.h"

#include <ostream>

#include "api/detail/EnumTexts.h"

namespace API {

namespace {
const Detail::EnumText<HTTPRequestStatus> kRequestStatusTexts[] = {
    {HTTPRequestStatus::Configuration, "Configuration"}, {HTTPRequestStatus::Scheduled, "Scheduled"},
    {HTTPRequestStatus::Connecting, "Connecting"},       {HTTPRequestStatus::Running, "Running"},
    {HTTPRequestStatus::Finished, "Finished"},           {HTTPRequestStatus::Stopped, "Stopped"},
    {HTTPRequestStatus::Error, "Error"},
};
}  // namespace

std::string ConvertHTTPRequestStatusToString(HTTPRequestStatus status) {
    return Detail::EnumToText(kRequestStatusTexts, status);
}

HTTPRequestStatus ParseHTTPRequestStatusFromString(const std::string& text) {
    return Detail::EnumFromTextIgnoringCase(kRequestStatusTexts, text, "HTTPRequestStatus");
}

std::ostream& operator<<(std::ostream& os, HTTPRequestStatus status) {
    return os << ConvertHTTPRequestStatusToString(status);
}

HTTPRequestStatus Detail::HTTPStatusOf(Quandrel::Communication::HTTP::RequestStatus code) {
    const int wire = static_cast<int>(code);
    // Accepts only 100 to 160 in steps of ten: 125 fails the step test and 170 fails the range
    // test, and each raises carrying the code.
    if (wire < 100 || wire > 160 || wire % 10 != 0) throw InvalidEnumException<decltype(code)>(code);
    // Each step of ten is one enumerator: 130 gives (130 - 100) / 10 = 3, Running, and 160 gives
    // 6, Error.
    return static_cast<HTTPRequestStatus>((wire - 100) / 10);
}

}  // namespace API

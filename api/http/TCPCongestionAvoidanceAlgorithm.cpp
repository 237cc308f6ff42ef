/*
 * Converts the congestion-avoidance enumeration to and from its text through a single table, so
 * the converter, the parser and the stream printer agree on every row. A failed parse raises the
 * algorithm's own exception rather than a generic enum parse error.
 */
#include "api/http/TCPCongestionAvoidanceAlgorithm.h"

#include <ostream>

#include "api/detail/EnumTexts.h"

namespace API {

namespace {
const Detail::EnumText<TCPCongestionAvoidanceAlgorithm> kCongestionAvoidanceTexts[] = {
    {TCPCongestionAvoidanceAlgorithm::None, "none"},
    {TCPCongestionAvoidanceAlgorithm::NewReno, "newreno"},
    {TCPCongestionAvoidanceAlgorithm::NewRenoWithCubic, "newreno-with-cubic"},
    {TCPCongestionAvoidanceAlgorithm::Sack, "sack"},
    {TCPCongestionAvoidanceAlgorithm::SackWithCubic, "sack-with-cubic"},
};
}  // namespace

std::string ConvertTCPCongestionAvoidanceAlgorithmToString(TCPCongestionAvoidanceAlgorithm algorithm) {
    return Detail::EnumToText(kCongestionAvoidanceTexts, algorithm);
}

TCPCongestionAvoidanceAlgorithm ParseTCPCongestionAvoidanceAlgorithmFromString(std::string text) {
    // The fallback receives the text as the caller gave it, so the exception's information keeps
    // leading spaces and the original case.
    return Detail::EnumFromTextOr(kCongestionAvoidanceTexts, text, [](const std::string& given) {
        throw PrivateExceptions::InvalidCongestionAvoider(given);
    });
}

std::ostream& operator<<(std::ostream& os, TCPCongestionAvoidanceAlgorithm algorithm) {
    return os << ConvertTCPCongestionAvoidanceAlgorithmToString(algorithm);
}

}  // namespace API

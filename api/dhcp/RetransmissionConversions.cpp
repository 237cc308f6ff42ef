/*
 * Translates RetransmissionPolicy to and from its texts through one table, and to and from wire
 * numbers through two switches. Texts go through EnumToText and a case-ignoring parse; the wire
 * side maps only the two settable policies.
 */
#include "api/dhcp/RetransmissionConversions.h"

#include "api/core/PrivateExceptions.h"
#include "api/detail/EnumTexts.h"

namespace API {

namespace {

// Made at load time and never changed.
const Detail::EnumText<RetransmissionPolicy> kRetransmissionPolicyTexts[] = {
    {RetransmissionPolicy::Unknown, "Unknown"},
    {RetransmissionPolicy::RfcSuggested, "RfcSuggested"},
    {RetransmissionPolicy::FixedTiming, "FixedTiming"},
};

// Wire numbers, distinct from the enumerators' own values 1 and 2.
constexpr int kWireRfcSuggested = 110;
constexpr int kWireFixedTiming = 120;

}  // namespace

std::string ConvertRetransmissionPolicyToString(RetransmissionPolicy policy) {
    return Detail::EnumToText(kRetransmissionPolicyTexts, policy);
}

RetransmissionPolicy ConvertRetransmissionPolicyFromString(const std::string& text) {
    return Detail::EnumFromTextIgnoringCase(kRetransmissionPolicyTexts, text, "RetransmissionPolicy");
}

RetransmissionPolicy Detail::RetransmissionPolicyFromWire(int wire) {
    switch (wire) {
        case kWireRfcSuggested:
            return RetransmissionPolicy::RfcSuggested;
        case kWireFixedTiming:
            return RetransmissionPolicy::FixedTiming;
        default:
            return RetransmissionPolicy::Unknown;
    }
}

int Detail::RetransmissionPolicyToWire(RetransmissionPolicy policy) {
    switch (policy) {
        case RetransmissionPolicy::RfcSuggested:
            return kWireRfcSuggested;
        case RetransmissionPolicy::FixedTiming:
            return kWireFixedTiming;
        case RetransmissionPolicy::Unknown:
            throw PrivateExceptions::InvalidArgumentException("Unknown policy cannot be set");
    }
    // Reached only for a value outside the enumeration, such as a cast from 3, since every named
    // case returns or throws.
    throw PrivateExceptions::InvalidArgumentException("Unknown policy!");
}

}  // namespace API

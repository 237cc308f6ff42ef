#pragma once
// The text forms of RetransmissionPolicy and its translation to and from the
// wire values of the DHCPv4 and DHCPv6 clients (110 RFC-suggested, 120
// fixed timing; both areas use the same numbers).
//
// Stateless; any thread.
#include <string>

#include "api/dhcp/RetransmissionPolicy.h"

namespace API {

// "Unknown", "RfcSuggested", "FixedTiming"; any other value raises
// InvalidEnumException<RetransmissionPolicy>.
std::string ConvertRetransmissionPolicyToString(RetransmissionPolicy policy);

// One of those texts in any mixture of cases, nothing more or less (no
// trimming); anything else raises PrivateExceptions::ParseEnumException
// "RetransmissionPolicy: <text as given>".
RetransmissionPolicy ConvertRetransmissionPolicyFromString(const std::string& text);

namespace Detail {

// 110 RfcSuggested, 120 FixedTiming, anything else Unknown. Never raises.
RetransmissionPolicy RetransmissionPolicyFromWire(int wire);

// The wire value of a policy a client may set: 110 or 120. Unknown raises
// PrivateExceptions::InvalidArgumentException "Unknown policy cannot be
// set", a value outside the enumeration "Unknown policy!".
int RetransmissionPolicyToWire(RetransmissionPolicy policy);

}  // namespace Detail
}  // namespace API

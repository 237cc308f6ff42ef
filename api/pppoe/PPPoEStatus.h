#pragma once
// The state of a PPPoE session as the traffic server reports it; the wire
// state has the same numbers.
//
// Stateless converters; any thread.
#include <iosfwd>
#include <string>

namespace API {

enum class PPPoEStatus { Initial = 0, Discovering = 1, Requesting = 2, SessionActive = 3, Terminated = 4 };

// "Initial", "Discovering", "Requesting", "SessionActive", "Terminated"; any
// other value raises InvalidEnumException<PPPoEStatus>.
std::string ConvertPPPoEStatusToString(PPPoEStatus status);

// Writes the text; an invalid value raises before anything is written.
std::ostream& operator<<(std::ostream& os, PPPoEStatus status);

}  // namespace API

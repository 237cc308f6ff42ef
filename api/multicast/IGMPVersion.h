#pragma once
// The IGMP version of a member session: the protocol's own version numbers
// (no 0), one byte. Texts "1", "2", "3".
//
// Stateless converters; any thread.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace API {

enum class IGMPVersion : std::uint8_t { IGMPv1 = 1, IGMPv2 = 2, IGMPv3 = 3 };

// "1", "2" or "3"; any other value raises InvalidEnumException<IGMPVersion>.
std::string IGMPVersionToString(IGMPVersion version);
// Exactly "1", "2" or "3" (nothing trimmed); anything else raises
// PrivateExceptions::ParseEnumException "Not a valid IGMP version: <text>".
IGMPVersion ParseIGMPVersion(const std::string& text);
// The text of IGMPVersionToString; an unnamed value writes nothing and raises.
std::ostream& operator<<(std::ostream& os, IGMPVersion version);

}  // namespace API

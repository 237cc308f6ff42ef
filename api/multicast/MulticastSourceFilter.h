#pragma once
// The source-filter mode of source-specific multicast listening (IGMPv3,
// MLDv2 and their listen schedules): listen to every source but the listed
// ones (Exclude) or to the listed ones only (Include). One byte; sent to the
// server with the same numbers. Texts "exclude" and "include".
//
// Stateless converters; any thread.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace API {

enum class MulticastSourceFilter : std::uint8_t { Exclude = 0, Include = 1 };

// "exclude" or "include"; any other value raises
// InvalidEnumException<MulticastSourceFilter>.
std::string MulticastFilterToString(MulticastSourceFilter filter);
// "include" or "exclude" in any letter case, nothing trimmed; anything else
// raises PrivateExceptions::ParseEnumException "Not a valid Multicast
// filter: <text as given>".
MulticastSourceFilter ParseMulticastFilter(const std::string& text);
// The text of MulticastFilterToString; an unnamed value writes nothing and
// raises.
std::ostream& operator<<(std::ostream& os, MulticastSourceFilter filter);

}  // namespace API

#pragma once
// The kind of link of a physical test interface: Ethernet or USB.
//
// Stateless converters; any thread.
#include <ostream>
#include <string>

namespace API {

enum class LinkType { Ethernet = 0, USB = 1 };

// "Ethernet" or "USB"; any other value raises InvalidEnumException<LinkType>.
std::string ConvertLinkTypeToString(LinkType type);

// Writes ConvertLinkTypeToString of the value; for a value outside the
// enumeration it raises before writing anything.
std::ostream& operator<<(std::ostream& os, LinkType type);

// One of those texts in any mixture of cases, nothing more or less; anything
// else raises PrivateExceptions::ParseEnumException "LinkType: <text>".
LinkType ParseLinkType(std::string text);

}  // namespace API

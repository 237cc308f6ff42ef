#pragma once
// The kind of a physical test interface, as the server names it in the
// interface's descriptor: "trunk" (several members, one port-creation
// interface each), "nontrunk" or "usb" (one port-creation interface).
// Interface names are made from these texts ("trunk-1-2", "nontrunk-3").
//
// Stateless converters; any thread.
#include <string>

namespace API {

enum class PhysicalInterfaceType { Trunk = 0, NonTrunk = 1, NonTrunkUSB = 2 };

// "trunk", "nontrunk" or "usb"; any other value raises
// InvalidEnumException<PhysicalInterfaceType>.
std::string ConvertPhysicalInterfaceTypeToString(PhysicalInterfaceType type);

// One of those texts in any mixture of cases, nothing more or less; anything
// else raises PrivateExceptions::ParseEnumException
// "PhysicalInterfaceType: <text>".
PhysicalInterfaceType ParsePhysicalInterfaceType(const std::string& text);

}  // namespace API

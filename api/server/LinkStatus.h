#pragma once
// The link status of a physical test interface, as the server reports it in
// the interface's descriptor ("Offline", "Online", "Unplugged", "Unknown").
//
// Stateless converters; any thread.
#include <string>

namespace API {

enum class LinkStatus { Offline = 0, Online = 1, Unplugged = 2, Unknown = 3 };

// "Offline", "Online", "Unplugged" or "Unknown"; any other value raises
// InvalidEnumException<LinkStatus>.
std::string ConvertLinkStatusToString(LinkStatus status);

// One of those texts in any mixture of cases, nothing more or less; anything
// else raises PrivateExceptions::ParseEnumException "LinkStatus: <text>".
LinkStatus ParseLinkStatus(std::string text);

}  // namespace API

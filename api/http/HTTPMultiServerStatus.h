#pragma once
// Whether a multi-session HTTP server was started: kept by the object
// itself (the traffic server is never asked), so it shows the last Start or
// Stop this client had accepted.
//
// Stateless; any thread.
#include <iosfwd>

namespace API {

enum class HTTPMultiServerStatus { Stopped = 0, Started = 1 };

// "Stopped", "Started"; any other value as "(Invalid: <value>)". Never
// raises.
std::ostream& operator<<(std::ostream& os, HTTPMultiServerStatus status);

}  // namespace API

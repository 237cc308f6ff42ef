#pragma once
// The state of an HTTP server as the traffic server reports it: 100 running,
// 110 stopped, 900 error, anything else unknown.
//
// Stateless; any thread.
#include <iosfwd>

namespace API {

enum class HTTPServerStatus { Running = 0, Stopped = 1, Error = 2, Unknown = 3 };

// "Running", "Stopped", "Error", "Unknown"; any other value as
// "(Invalid: <value>)". Never raises.
std::ostream& operator<<(std::ostream& os, HTTPServerStatus status);

namespace Detail {
// The status of a wire code; never raises.
HTTPServerStatus HTTPServerStatusOf(int code) noexcept;
}  // namespace Detail

}  // namespace API

#pragma once
// Probe for traffic servers of the previous generation, which listen on port
// 9001 (the current generation listens on 9002). Used when adding a server
// fails with a connection error, to report "incompatible" instead of
// "unreachable". A plain TCP connection test: it opens a connection and closes
// it at once, exchanging no data and not identifying what answered.
//
// Runs on the caller's thread and blocks for the resolution and the connect,
// under the operating system's connect time-out; each call has its own event
// loop and socket and shares nothing.
#include <string>

namespace API {
namespace CommunicationCompatibility {

// True when a TCP connection to the first address that `host` resolves to
// (IPv4 or IPv6, among the families configured here) was established on
// `port`. Every network error gives false; an empty host probes the local
// host.
bool CheckServer(const std::string& host, int port);
bool CheckServer1x(const std::string& host);
bool CheckServer2x(const std::string& host);

}  // namespace CommunicationCompatibility
}  // namespace API

#pragma once
// The congestion-avoidance algorithm a traffic server uses for the TCP
// connections of an object's HTTP traffic. It travels to and from the server
// only as its text ("none", "newreno", "newreno-with-cubic", "sack",
// "sack-with-cubic").
//
// Stateless converters; any thread.
#include <iosfwd>
#include <string>

namespace API {

enum class TCPCongestionAvoidanceAlgorithm { None = 0, NewReno = 1, NewRenoWithCubic = 2, Sack = 3, SackWithCubic = 4 };

// The text; any other value raises
// InvalidEnumException<TCPCongestionAvoidanceAlgorithm>.
std::string ConvertTCPCongestionAvoidanceAlgorithmToString(TCPCongestionAvoidanceAlgorithm algorithm);

// One of the texts in any mixture of cases, nothing more or less; anything
// else raises PrivateExceptions::InvalidCongestionAvoider carrying the text
// as given.
TCPCongestionAvoidanceAlgorithm ParseTCPCongestionAvoidanceAlgorithmFromString(std::string text);

// Writes the text; an invalid value raises as the converter does and writes
// nothing.
std::ostream& operator<<(std::ostream& os, TCPCongestionAvoidanceAlgorithm algorithm);

}  // namespace API

#pragma once
// The state of a TCP connection, numbered as the traffic server's TCP stack
// reports it: the reply of "TCP.SessionInfo.GetConnectionState" and the
// ConnectionState counter of the TCP results are these numbers. There is no
// 0, and the order is the server's (SYN_RECEIVED before SYN_SENT, CLOSING
// before CLOSE_WAIT). The text of a state is its bare name.
//
// Stateless converters; any thread.
#include <iosfwd>
#include <string>

namespace API {

enum class TCPConnectionState {
    CLOSED = 1,
    LISTEN = 2,
    SYN_RECEIVED = 3,
    SYN_SENT = 4,
    ESTABLISHED = 5,
    FIN_WAIT_1 = 6,
    FIN_WAIT_2 = 7,
    CLOSING = 8,
    CLOSE_WAIT = 9,
    LAST_ACK = 10,
    TIME_WAIT = 11
};

// The name; 0, a value above 11 or a negative one raises
// InvalidEnumException<TCPConnectionState>.
std::string ConvertTCPConnectionStateToString(TCPConnectionState state);

// Exactly one of the names: letter case matters and nothing is trimmed.
// Anything else raises PrivateExceptions::ParseEnumException carrying the
// text as given.
TCPConnectionState ParseTCPConnectionStateFromString(const std::string& text);

// Writes the name; an invalid value raises as the converter does and writes
// nothing.
std::ostream& operator<<(std::ostream& os, TCPConnectionState state);

}  // namespace API

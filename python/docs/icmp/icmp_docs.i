/* Documentation texts of the ICMP and ICMPv6 protocol objects, their echo
 * sessions and the sessions' statistics. */

LW_DOC(API::ICMPProtocol::SessionAdd, "Adds an echo session on the port and returns it.

The application id should be unique across the host; without it a random
one is used. The session is returned at once, configured with its defaults.

Parameters:
  applicationId (optional): the echo identifier

Example:
  session = protocol.SessionAdd()

Adds an echo session on the port and returns it.

The application id should be unique across the host; without it a random
one is used. The session is returned at once, configured with its defaults.

Parameters:
  applicationId (optional): the echo identifier

Example:
  session = protocol.SessionAdd()
")
LW_DOC(API::ICMPProtocol::SessionGet, "Returns the echo sessions that have a handle in this client.

The server may run more (an outside tool's session on the port, for one);
to list such a session, call SessionAdd with that tool's application id.
")
LW_DOC(API::ICMPEchoSession::RemoteAddressSet, "Sets the destination of the echo requests (added in version 2.3.0).

Replies are counted from that address. A text that is no IPv4 address
raises ConfigError and sends nothing.

Parameters:
  ipv4Address: the destination
")
LW_DOC(API::ICMPEchoSession::RemoteAddressGet, "Returns the destination (added in version 2.3.0); empty until one was set.
")
LW_DOC(API::ICMPEchoSession::DataSizeSet, "Sets the payload size of the echo requests.

Valid from 0 up to the port's MDL less 42; default 56. The server
refuses a value out of range.
")
LW_DOC(API::ICMPEchoSession::DataSizeGet, "Returns the payload size of the echo requests; default 56.
")
LW_DOC(API::ICMPEchoSession::TtlSet, "Sets the TTL of the echo packets of this session; at most 255.
")
LW_DOC(API::ICMPEchoSession::TtlGet, "Returns the TTL; default 255.
")
LW_DOC(API::ICMPEchoSession::TypeOfServiceSet, "Sets the type of service byte of the IP header (added in version 2.5.0).

0 to 255, used unchanged. Allowed only before the port is started;
afterwards the server refuses it.
")
LW_DOC(API::ICMPEchoSession::TypeOfServiceGet, "Returns the type of service byte (added in version 2.5.0); default 0.
")
LW_DOC(API::ICMPEchoSession::IdentifierGet, "Returns the application id: generated, or the one given to SessionAdd.
")
LW_DOC(API::ICMPEchoSession::EchoRequestSend, "Sends one echo request.

Returns once the request is sent, without waiting for the echo reply. The
destination must be set first; otherwise the server refuses.
")
LW_DOC(API::ICMPEchoSession::EchoLoopStart, "Starts sending echo requests at the loop interval, as many as the loop count.

Returns once the loop runs. The destination must be set first.
")
LW_DOC(API::ICMPEchoSession::EchoLoopStop, "Stops the echo loop; raises no error when no loop runs.
")
LW_DOC(API::ICMPEchoSession::EchoLoopIntervalSet, "Sets the time between two requests of the loop, in nanoseconds; default one second.
")
LW_DOC(API::ICMPEchoSession::EchoLoopIntervalGet, "Returns the loop interval, always in nanoseconds.
")
LW_DOC(API::ICMPEchoSession::EchoLoopCountSet, "Sets the number of requests of the loop (added in version 1.8.18); default without limit.
")
LW_DOC(API::ICMPEchoSession::EchoLoopCountGet, "Returns the number of requests of the loop (added in version 1.8.18).
")
LW_DOC(API::ICMPEchoSession::EchoStatsClear, "Clears the session's counters.

Deprecated since version 2.3.0: destroy the session and create a new one.
")
LW_DOC(API::ICMPEchoSession::SessionInfoGet, "Returns the session's statistics (added in version 2.3.0).
")
LW_DOC(API::ICMPEchoSessionInfo::TxEchoRequestsGet, "Returns the ICMP Echo requests which were transmitted for the session.
")
LW_DOC(API::ICMPEchoSessionInfo::TxEchoRepliesGet, "Returns the ICMP Echo replies which were transmitted for the session.
")
LW_DOC(API::ICMPEchoSessionInfo::RxEchoRequestsGet, "Returns the ICMP Echo requests which were received for the session.
")
LW_DOC(API::ICMPEchoSessionInfo::RxEchoRepliesGet, "Returns the ICMP Echo replies which were received for the session.
")
LW_DOC(API::ICMPEchoSessionInfo::RefreshTimestampGet, "Gets the timestamp on the server of when the session info was refreshed.
")
LW_DOC(API::ICMPv6Protocol::SessionAdd, "Adds an echo session on the port and returns it.

The application id should be unique across the host; without it a random
one is used. The session is returned at once, configured with its defaults.

Parameters:
  applicationId (optional): the echo identifier

Example:
  session = protocol.SessionAdd()
")
LW_DOC(API::ICMPv6Protocol::SessionGet, "Returns the echo sessions that have a handle in this client.

The server may run more (an outside tool's session on the port, for one);
to list such a session, call SessionAdd with that tool's application id.
")
LW_DOC(API::ICMPv6EchoSession::RemoteAddressSet, "Sets the destination of the echo requests (added in version 2.3.0).

Replies are counted from that address. A text that is no IPv6 address
raises ConfigError and sends nothing.

Parameters:
  ipv6address: the destination
")
LW_DOC(API::ICMPv6EchoSession::RemoteAddressGet, "Returns the destination (added in version 2.3.0); empty until one was set.
")
LW_DOC(API::ICMPv6EchoSession::DataSizeSet, "Sets the payload size of the echo requests.

Valid from 0 up to the port's MDL less 62; default 56. The server
refuses a value out of range.
")
LW_DOC(API::ICMPv6EchoSession::DataSizeGet, "Returns the payload size of the echo requests; default 56.
")
LW_DOC(API::ICMPv6EchoSession::HopLimitSet, "Sets the hop limit of the echo packets of this session; at most 255.
")
LW_DOC(API::ICMPv6EchoSession::HopLimitGet, "Returns the hop limit; default 128.
")
LW_DOC(API::ICMPv6EchoSession::TrafficClassSet, "Sets the traffic class byte of the IP header (added in version 2.5.0).

0 to 255, used unchanged. Allowed only before the port is started;
afterwards the server refuses it.
")
LW_DOC(API::ICMPv6EchoSession::TrafficClassGet, "Returns the traffic class byte (added in version 2.5.0); default 0.
")
LW_DOC(API::ICMPv6EchoSession::IdentifierGet, "Returns the application id: generated, or the one given to SessionAdd.
")
LW_DOC(API::ICMPv6EchoSession::EchoRequestSend, "Sends one echo request.

Returns once the request is sent, without waiting for the echo reply. The
destination must be set first; otherwise the server refuses.
")
LW_DOC(API::ICMPv6EchoSession::EchoLoopStart, "Starts sending echo requests at the loop interval, as many as the loop count.

Returns once the loop runs. The destination must be set first.
")
LW_DOC(API::ICMPv6EchoSession::EchoLoopStop, "Stops the echo loop; raises no error when no loop runs.
")
LW_DOC(API::ICMPv6EchoSession::EchoLoopIntervalSet, "Sets the time between two requests of the loop, in nanoseconds; default one second.
")
LW_DOC(API::ICMPv6EchoSession::EchoLoopIntervalGet, "Returns the loop interval, always in nanoseconds.
")
LW_DOC(API::ICMPv6EchoSession::EchoLoopCountSet, "Sets the number of requests of the loop (added in version 1.8.18); default without limit.
")
LW_DOC(API::ICMPv6EchoSession::EchoLoopCountGet, "Returns the number of requests of the loop (added in version 1.8.18).
")
LW_DOC(API::ICMPv6EchoSession::EchoStatisticsClear, "Clears the session's counters.

Deprecated since version 2.3.0: destroy the session and create a new one.
")
LW_DOC(API::ICMPv6EchoSession::SessionInfoGet, "Returns the session's statistics (added in version 2.3.0).
")
LW_DOC(API::ICMPv6EchoSessionInfo::TxEchoRequestsGet, "Returns the ICMP Echo requests which were transmitted for the session.
")
LW_DOC(API::ICMPv6EchoSessionInfo::TxEchoRepliesGet, "Returns the ICMP Echo replies which were transmitted for the session.
")
LW_DOC(API::ICMPv6EchoSessionInfo::RxEchoRequestsGet, "Returns the ICMP Echo requests which were received for the session.
")
LW_DOC(API::ICMPv6EchoSessionInfo::RxEchoRepliesGet, "Returns the ICMP Echo replies which were received for the session.
")
LW_DOC(API::ICMPv6EchoSessionInfo::RefreshTimestampGet, "Gets the timestamp on the server of when the session info was refreshed.
")

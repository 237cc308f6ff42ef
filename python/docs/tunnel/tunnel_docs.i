/* Documentation texts of the TCP tunnel and the telnet client. */

LW_DOC(API::TCPTunnel::LocalPortSet, "Configures the local port number of the port mapping configuration.

0 lets the system choose a free port. Refused while the tunnel is started.

Parameters:
  port: the local TCP port, 0 to 65535

Raises:
  InProgressError: while the tunnel is started
")
LW_DOC(API::TCPTunnel::RemotePortSet, "Configures the remote port to which data will be forwarded.

Parameters:
  port: the remote TCP port

Raises:
  InProgressError: while the tunnel is started
")
LW_DOC(API::TCPTunnel::RemoteAddressSet, "Configures the IP of the remote endpoint.

Parameters:
  address: the remote IP address, as the server reaches it from the port

Raises:
  InProgressError: while the tunnel is started
")
LW_DOC(API::TCPTunnel::Start, "Activates the port mapping configuration.

Once it is active, ordinary TCP client programs on this host reach the remote
endpoint by connecting to 127.0.0.1 and the local port; each connection is
relayed through its own TCP socket on the server.

Raises:
  ConfigError: 'Incomplete config: LocalPort' (or RemotePort, RemoteAddress)
    when a value is missing; 'Value outside of allowed range: LocalPort' for a
    local port outside 0..65535; 'System error: bind: ...' when the local
    port cannot be listened on
  InProgressError: when the tunnel is already started

Example:
  tunnel.LocalPortSet(8023)
  tunnel.RemoteAddressSet('10.0.0.1')
  tunnel.RemotePortSet(23)
  tunnel.Start()
")
LW_DOC(API::TCPTunnel::Stop, "Stops the port mapping configuration.

Every relayed connection is closed and the local port is free again; bytes
still on their way are not delivered. Nothing happens when the tunnel is
stopped.
")
LW_DOC(API::TelnetClient::RemoteAddressSet, "Sets the IP address of the telnet server.

Needed before a connection can be opened or traffic sent. An IPv4 or IPv6
address of the same IP version as the port; host names are not accepted
(there is no name resolution).

Parameters:
  address: an IPv4 or IPv6 address

Raises:
  ConfigError: for an invalid address; the server refuses an address of the
    other IP version and any change while a session is open (close first)
")
LW_DOC(API::TelnetClient::RemoteAddressGet, "Returns the telnet server's address.

The server reports an error while none is configured.
")
LW_DOC(API::TelnetClient::RemotePortSet, "Sets the TCP port of the telnet server (23 by default).

A value above the largest port number wraps around into a valid port
number.

Parameters:
  port: the telnet server's TCP port

Raises:
  ConfigError: 'Invalid config: <port>' for a port below 1; the server
    refuses a change while a session is open
")
LW_DOC(API::TelnetClient::RemotePortGet, "Returns the configured remote port, 23 when never set.")
LW_DOC(API::TelnetClient::LocalPortSet, "Sets the client's own TCP port.

When never set the server uses a valid port number unique within the port
(for example 32687). A value above the largest port number wraps around
into a valid port number.

Parameters:
  port: the client's TCP port

Raises:
  ConfigError: 'Invalid config: <port>' for a port below 1; the server
    refuses a change while a session is open
")
LW_DOC(API::TelnetClient::LocalPortGet, "Returns the configured or server-chosen local port.")
LW_DOC(API::TelnetClient::Open, "Starts the client and opens the session: a new TCP connection to the telnet server.

The TCP statistics are reset. Nothing happens when a session is already
open. Returns at once while the TCP handshake goes on; data sent meanwhile
is queued behind it. The server reports an error when no remote address is
configured.

When the telnet server does not exist or cannot be reached, Open still
returns at once and the TCP state becomes active; after the time-out it
becomes finished, not timed out. Data passed to Send meanwhile is queued
and never delivered, and neither Send nor Receive reports an error.
")
LW_DOC(API::TelnetClient::Send, "Sends the text (as its UTF-8 bytes) to the telnet server.

The server reports an error when no session is active.

When the telnet server does not exist or cannot be reached, Open still
returns at once and the TCP state becomes active; after the time-out it
becomes finished, not timed out. Data passed to Send meanwhile is queued
and never delivered, and neither Send nor Receive reports an error.
")
LW_DOC(API::TelnetClient::Receive, "Returns everything received since the previous call.

Data still arriving comes with a later call. The server reports an error
when no session is active.

When the telnet server does not exist or cannot be reached, Open still
returns at once and the TCP state becomes active; after the time-out it
becomes finished, not timed out. Data passed to Send meanwhile is queued
and never delivered, and neither Send nor Receive reports an error.
")
LW_DOC(API::TelnetClient::Close, "Closes the session and stops the client.

The TCP session is closed and reset so that a new one can be opened. Nothing
happens when no session is open; raises nothing.
")
LW_DOC(API::TelnetClient::ConnectionStateGet, "Returns the current TCP connection state.

Returns:
  int: 1 CLOSED, 2 LISTEN, 3 SYN_RECEIVED, 4 SYN_SENT, 5 ESTABLISHED,
  6 FIN_WAIT_1, 7 FIN_WAIT_2, 8 CLOSING, 9 CLOSE_WAIT, 10 LAST_ACK,
  11 TIME_WAIT
")

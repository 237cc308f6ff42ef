"""The documentation texts and the argument type names of the TCP tunnel,
the telnet client and the port functions that make and list them: each
text's facts (fragments, not whole texts), the functions that carry none,
the "added in" versions, and the type each argument error names."""


import pytest

from doctables import check_text, check_argument_type, check_table_lists_every_function, type_row_ids

# (function, fragments its text holds, line breaks aside); None: the function
# carries no text.
TEXTS = [
    ("TCPTunnel_LocalPortSet", ["Configures the local port number of the port mapping configuration."]),
    ("TCPTunnel_RemotePortSet", ["Configures the remote port to which data will be forwarded."]),
    ("TCPTunnel_RemoteAddressSet", ["Configures the IP of the remote endpoint."]),
    ("TCPTunnel_Start", ["Activates the port mapping configuration.", "reach the remote endpoint by connecting to",
                         "the local port"]),
    ("TCPTunnel_Stop", ["Stops the port mapping configuration."]),
    ("TCPTunnel_PortGet", None),
    ("TelnetClient_PortGet", None),
    ("TelnetClient_RemoteAddressSet", ["IP address of the telnet server", "Needed before a connection can be opened",
                                       "same IP version as the port", "host names are not accepted",
                                       "no name resolution", "ConfigError: for an invalid address",
                                       "other IP version and any change while a session is open (close first)"]),
    ("TelnetClient_RemoteAddressGet", ["telnet server's address", "reports an error while none is configured"]),
    ("TelnetClient_RemotePortSet", ["TCP port of the telnet server (23 by default)",
                                    "above the largest port number wraps around into a valid port",
                                    "refuses a change while a session is open"]),
    ("TelnetClient_RemotePortGet", ["remote port, 23 when never set"]),
    ("TelnetClient_LocalPortSet", ["client's own TCP port", "unique within the port", "32687",
                                   "above the largest port number wraps around",
                                   "refuses a change while a session is open"]),
    ("TelnetClient_LocalPortGet", ["configured or server-chosen local port"]),
    ("TelnetClient_Open", ["Starts the client and opens the session", "new TCP connection",
                           "TCP statistics are reset", "Nothing happens when a session is already open",
                           "Returns at once while the TCP handshake goes on", "queued behind it",
                           "error when no remote address is configured", "does not exist or cannot be reached",
                           "TCP state becomes active", "becomes finished, not timed out",
                           "queued and never delivered", "neither Send nor Receive reports an error"]),
    ("TelnetClient_Send", ["Sends the text", "error when no session is active",
                           "does not exist or cannot be reached", "queued and never delivered",
                           "neither Send nor Receive reports an error"]),
    ("TelnetClient_Receive", ["everything received since the previous call", "comes with a later call",
                              "error when no session is active", "does not exist or cannot be reached",
                              "neither Send nor Receive reports an error"]),
    ("TelnetClient_Close", ["Closes the session and stops the client",
                            "closed and reset so that a new one can be opened",
                            "Nothing happens when no session is open"]),
    ("TelnetClient_ConnectionStateGet", ["current TCP connection state", "5 ESTABLISHED"]),
    ("LoadweaverPort_TunnelTcpAdd", ["TCPTunnel", "port.TunnelTcpAdd()"]),
    ("LoadweaverPort_TunnelTcpGet", ["TCPTunnelList", "port.TunnelTcpGet()"]),
    ("LoadweaverPort_TunnelTcpRemove", None),
    ("LoadweaverPort_ProtocolTelnetClientAdd", ["telnet server", "TelnetClient", "port.ProtocolTelnetClientAdd()"]),
    ("LoadweaverPort_ProtocolTelnetClientGet", ["TelnetClientList", "port.ProtocolTelnetClientGet()"]),
    ("LoadweaverPort_ProtocolTelnetClientRemove", None),
]

# The functions above with an "added in" version; the others have none.
VERSIONS = {"LoadweaverPort_ProtocolTelnetClientAdd": "2.2.0", "LoadweaverPort_ProtocolTelnetClientGet": "2.2.0"}


@pytest.mark.parametrize("function,fragments", TEXTS, ids=[t[0] for t in TEXTS])
def test_texts(raw, function, fragments):
    check_text(raw, function, fragments, VERSIONS.get(function))


def test_every_function_of_the_classes_is_in_the_table(raw):
    check_table_lists_every_function(raw, [f for f, _ in TEXTS], ("TCPTunnel_", "TelnetClient_"), others=True)


@pytest.fixture
def objects(server):
    port = server.PortCreate("trunk-1-2")
    port.Layer2EthIISet()
    port.Layer3IPv4Set()
    return {"port": port, "tunnel": port.TunnelTcpAdd(), "telnet": port.ProtocolTelnetClientAdd()}


# (function, its arguments (names of the objects above or values), the number of
# the wrong one, the error, the type named)
TYPES = [
    ("TelnetClient_RemotePortSet", ["telnet", 2 ** 31], 2, OverflowError, "int32_t"),
    ("TelnetClient_RemotePortSet", ["telnet", "23"], 2, TypeError, "int32_t"),
    ("TelnetClient_LocalPortSet", ["telnet", -2 ** 31 - 1], 2, OverflowError, "int32_t"),
    ("TelnetClient_LocalPortSet", ["telnet", 1.0], 2, TypeError, "int32_t"),
    ("TelnetClient_Send", ["telnet", b"x"], 2, TypeError, "std::string const &"),
    ("TelnetClient_RemoteAddressSet", ["telnet", 10], 2, TypeError, "std::string const &"),
    ("TelnetClient_RemotePortGet", ["tunnel"], 1, TypeError, "API::TelnetClient const *"),
    ("TelnetClient_Open", ["tunnel"], 1, TypeError, "API::TelnetClient *"),
    ("TCPTunnel_LocalPortSet", ["tunnel", 2 ** 31], 2, OverflowError, "int"),
    ("TCPTunnel_RemotePortSet", ["tunnel", "23"], 2, TypeError, "int"),
    ("TCPTunnel_RemoteAddressSet", ["tunnel", None], 2, ValueError, "std::string const &"),
    ("TCPTunnel_Start", ["telnet"], 1, TypeError, "API::TCPTunnel *"),
    ("LoadweaverPort_TunnelTcpRemove", ["port", "telnet"], 2, TypeError, "API::TCPTunnel &"),
    ("LoadweaverPort_ProtocolTelnetClientRemove", ["port", "tunnel"], 2, TypeError, "API::TelnetClient &"),
]


@pytest.mark.parametrize("function,arguments,number,error,declared", TYPES, ids=type_row_ids(TYPES))
def test_argument_type_names(raw, objects, function, arguments, number, error, declared):
    check_argument_type(raw, objects, function, arguments, number, error, declared)

"""The PPPoE, PPP and sub-protocol functions as scripts read and call them:
the facts and versions their documentation texts state, the empty examples
of the sub-protocols, the functions without a text, and the argument type
names of their argument errors."""

import re

import pytest

from doctables import check_table_lists_every_function

PREFIXES = ("PPPoEClient_", "PPPProtocol_", "PAPProtocol_", "CHAPProtocol_", "IPv4CPProtocol_",
            "IPv6CPProtocol_", "PPPAuthProtocol_", "PPPNetworkControlProtocol_")

# (function, the facts its text states).
TEXTS = [
    ("PPPoEClient_ServiceNameSet", ["PPPoE service name that the client requests", ":param serviceName:"]),
    ("PPPoEClient_ServiceNameGet", ["PPPoE service name that the client requests"]),
    ("PPPoEClient_Start", ["Starts PPPoE, sets up PPP, authenticates with the configured authentication protocol "
                           "and sets up the configured network control protocols",
                           ":raises SessionUnavailable: something unexpected happened during the session initiation",
                           ":raises LinkEstablishmentTimeout: the PPP network layer was not configured within a "
                           "reasonable time-out", ":return: int, the PPPoE session identifier"]),
    ("PPPoEClient_StartAsync", ["Initiates the start but does not wait for the result."]),
    ("PPPoEClient_SessionIdGet", ["PPPoE session identifier of the last started session"]),
    ("PPPoEClient_StatusGet", ["PPPoEStatus_Initial: PPPoE not yet started",
                               "PPPoEStatus_Discovering: PPPoE discovery message sent",
                               "PPPoEStatus_Requesting: PPPoE request sent",
                               "PPPoEStatus_SessionActive: PPPoE session is active",
                               "PPPoEStatus_Terminated: PPPoE session has been terminated"]),
    ("PPPoEClient_Terminate", ["Terminates all PPPoE and PPP protocols", "from the higher layers down",
                               "starting with the network control protocol (IPCP or IPv6CP)"]),
    ("PPPoEClient_PppGet", ["PPP protocol carried over Ethernet", "authentication protocol is configured through it"]),
    ("PPPProtocol_AuthProtocolPapAdd", ["Adds the Password Authentication Protocol."]),
    ("PPPProtocol_AuthProtocolPapGet", ["Returns the configured Password Authentication Protocols."]),
    ("PPPProtocol_AuthProtocolChapAdd", ["Adds the Challenge-Handshake Authentication Protocol."]),
    ("PPPProtocol_AuthProtocolChapGet", ["Returns the configured Challenge-Handshake Authentication Protocols."]),
    ("PPPProtocol_NcpIpcpAdd", ["Adds IPCP, the Internet Protocol Control Protocol, as network control protocol."]),
    ("PPPProtocol_NcpIpcpGet", ["Returns the configured Internet Protocol Control Protocols (IPCP)."]),
    ("PPPProtocol_NcpIpv6cpAdd", ["Adds IPv6CP, the Internet Protocol Control Protocol for IPv6, as network "
                                  "control protocol."]),
    ("PPPProtocol_NcpIpv6cpGet", ["Returns the configured IPv6 Control Protocols (IPv6CP)."]),
]

# The sub-protocols' texts: (function, the facts), each with an empty example.
SUB_PROTOCOL_TEXTS = [
    ("PAPProtocol_PeerIDSet", ["Configures the Peer-ID of PAP."]),
    ("PAPProtocol_PeerIDGet", ["Returns the configured Peer-ID."]),
    ("PAPProtocol_PasswordSet", ["Configures the password for the Peer-ID.",
                                 "The password is transmitted in plain text over the wire."]),
    ("PAPProtocol_PasswordGet", ["Returns the configured password."]),
    ("CHAPProtocol_SecretSet", ["Configures the secret for authenticating to the PPP server."]),
    ("CHAPProtocol_SecretGet", ["Returns the configured secret."]),
    ("IPv4CPProtocol_IpAddressGet", ["local end of the link", "Before IPCP negotiated an address",
                                     "configured with IpAddressSet", "the configured one if the peer accepted it",
                                     "the address the peer imposed if the peer was asked to provide an address or "
                                     "did not accept the requested one"]),
    ("IPv4CPProtocol_IpAddressSet", ["proposed to the peer during the negotiation",
                                     "'0.0.0.0' asks the peer to provide an address, the same as "
                                     "IpAddressPeerProvided", ":raises BadIPv4Address:"]),
    ("IPv4CPProtocol_IpAddressRemoteGet", ["the peer requested in the last negotiation",
                                           "'0.0.0.0' when no negotiation took place yet"]),
    ("IPv4CPProtocol_IpAddressPeerProvided", ["Asks the peer to provide the IPv4 address during the negotiation",
                                              "same effect as IpAddressSet with '0.0.0.0'"]),
    ("IPv4CPProtocol_Open", ["Administrative Open event, as in RFC 1661, section 4.3",
                             "In the opened state IPCP comes up when the PPP link is established",
                             "On an established link IPCP starts negotiating"]),
    ("IPv4CPProtocol_Close", ["Administrative Close event, as in RFC 1661, section 4.3",
                              "In the closed state IPCP does not come up",
                              "An established IPCP terminates the network layer properly"]),
    ("IPv6CPProtocol_InterfaceIdentifierGet", ["local end of the link", "derived from the port's MAC address "
                                               "(EthernetConfiguration.MacGet)", "the initial one if the peer "
                                               "accepted it, otherwise the one the peer imposed"]),
    ("IPv6CPProtocol_InterfaceIdentifierRemoteGet", ["the peer requested in the last negotiation",
                                                     "'00:00:00:00:00:00:00:00' when no negotiation took place yet"]),
    ("IPv6CPProtocol_Open", ["Administrative Open event for IPv6CP, as in RFC 1661, section 4.3"]),
    ("IPv6CPProtocol_Close", ["Administrative Close event for IPv6CP, as in RFC 1661, section 4.3"]),
]

WITHOUT_TEXT = ["PPPoEClient_ServerGet", "PPPProtocol_PortGet", "PAPProtocol_GetPPPProtocol",
                "CHAPProtocol_GetPPPProtocol", "delete_PPPAuthProtocol", "delete_PPPNetworkControlProtocol",
                "LoadweaverPort_Layer25PPPoERemove"]


def flat(text):
    return " ".join(text.split())


@pytest.mark.parametrize("function,facts", TEXTS + SUB_PROTOCOL_TEXTS, ids=[t[0] for t in TEXTS + SUB_PROTOCOL_TEXTS])
def test_texts_state_their_facts_and_no_version(raw, function, facts):
    text = getattr(raw, function).__doc__
    assert text and text.startswith("\n\n")
    for fact in facts:
        assert fact in flat(text)
    assert "version" not in text.lower()


@pytest.mark.parametrize("function", [t[0] for t in SUB_PROTOCOL_TEXTS])
def test_the_sub_protocols_examples_are_empty(raw, function):
    text = getattr(raw, function).__doc__
    assert text.rstrip().endswith("\nExample\n\n.. code-block:: python")
    assert "default" not in text.lower()


def test_every_function_has_its_text_but_those_without(raw):
    listed = [t[0] for t in TEXTS + SUB_PROTOCOL_TEXTS] + [n for n in WITHOUT_TEXT if n.startswith(PREFIXES)]
    check_table_lists_every_function(raw, listed, PREFIXES)
    assert [n for n in WITHOUT_TEXT if getattr(raw, n).__doc__ is not None] == []


@pytest.mark.parametrize("function,facts", [
    ("LoadweaverPort_Layer25PPPoEAdd", ["A layer 2.5 configuration, once added, stays on the port",
                                        "PPPoEClient: the new client", "port.Layer25PPPoEAdd()"]),
    ("LoadweaverPort_Layer25PPPoEGet", ["Layer25PPPoEList: the port's PPPoE clients", "port.Layer25PPPoEGet()"]),
])
def test_the_port_family_texts_give_version_2_5_0(raw, function, facts):
    text = getattr(raw, function).__doc__
    for fact in facts:
        assert fact in flat(text)
    assert re.findall(r"Added in version ([\d.]+)\.", text) == ["2.5.0"]


@pytest.fixture
def handles(port):
    client = port.Layer25PPPoEAdd()
    ppp = client.PppGet()
    return {"port": port, "client": client, "ppp": ppp, "pap": ppp.AuthProtocolPapAdd(),
            "chap": ppp.AuthProtocolChapAdd(), "ipcp": ppp.NcpIpcpAdd(), "ipv6cp": ppp.NcpIpv6cpAdd()}


# (function, arguments: names stand for the handles, the error, its text).
ARGUMENTS = [
    ("PPPoEClient_ServiceNameSet", ["client", 5], TypeError, "argument 2 of type 'std::string const &'"),
    ("PPPoEClient_ServiceNameSet", ["client", None], ValueError, "argument 2 of type 'std::string const &'"),
    ("PPPoEClient_ServiceNameGet", ["ppp"], TypeError, "argument 1 of type 'API::PPPoEClient const *'"),
    ("PPPoEClient_Start", ["port"], TypeError, "argument 1 of type 'API::PPPoEClient *'"),
    ("PPPProtocol_AuthProtocolPapAdd", ["client"], TypeError, "argument 1 of type 'API::PPPProtocol *'"),
    ("PAPProtocol_PeerIDSet", ["pap", 5], TypeError, "argument 2 of type 'std::string const &'"),
    ("PAPProtocol_PasswordSet", ["pap", None], ValueError, "argument 2 of type 'std::string const &'"),
    ("PAPProtocol_PasswordGet", ["chap"], TypeError, "argument 1 of type 'API::PAPProtocol const *'"),
    ("CHAPProtocol_SecretSet", ["chap", b"secret"], TypeError, "argument 2 of type 'std::string const &'"),
    ("CHAPProtocol_SecretSet", ["pap", "secret"], TypeError, "argument 1 of type 'API::CHAPProtocol *'"),
    ("IPv4CPProtocol_IpAddressSet", ["ipcp", 0], TypeError, "argument 2 of type 'std::string const &'"),
    ("IPv4CPProtocol_IpAddressSet", ["ipcp", None], ValueError, "argument 2 of type 'std::string const &'"),
    ("IPv4CPProtocol_IpAddressGet", ["ipv6cp"], TypeError, "argument 1 of type 'API::IPv4CPProtocol const *'"),
    ("IPv6CPProtocol_Open", ["ipcp"], TypeError, "argument 1 of type 'API::IPv6CPProtocol *'"),
    ("LoadweaverPort_Layer25PPPoERemove", ["port", None], ValueError, "argument 2 of type 'API::PPPoEClient &'"),
    ("LoadweaverPort_Layer25PPPoEAdd", ["client"], TypeError, "argument 1 of type 'API::LoadweaverPort *'"),
]


@pytest.mark.parametrize("function,arguments,error,text", ARGUMENTS,
                         ids=["%s-%s" % (a[0], a[3].split(" of type ")[0]) for a in ARGUMENTS])
def test_argument_errors_name_the_declared_types(raw, emulator, handles, function, arguments, error, text):
    values = [handles.get(a, a) if isinstance(a, str) else a for a in arguments]
    emulator.journal(clear=True)
    with pytest.raises(error) as raised:
        getattr(raw, function)(*values)
    prefix = "invalid null reference " if error is ValueError else ""
    assert str(raised.value) == "%sin method '%s', %s" % (prefix, function, text)
    assert [r.command for r in emulator.journal() if r.command and r.command.startswith("PPP")] == []

/* Documentation texts of the PPPoE client, its PPP object and the PPP
 * object's authentication and network control protocols. The module puts
 * one line break before and after each text given here. Functions without
 * a text here carry none: PPPoEClient ServerGet, PPPProtocol PortGet, the
 * sub-protocols' GetPPPProtocol and the abstract bases' delete functions.
 * The examples of the sub-protocols' texts are left empty. */

LW_DOC(API::PPPoEClient::ServiceNameSet, "
Sets the PPPoE service name that the client requests.

:param serviceName: str, the service name

Example

.. code-block:: python

    pppoeClient.ServiceNameSet('internet')
")
LW_DOC(API::PPPoEClient::ServiceNameGet, "
Returns the PPPoE service name that the client requests.

The name is empty until one was set.

:return: str

Example

.. code-block:: python

    print(pppoeClient.ServiceNameGet())
")
LW_DOC(API::PPPoEClient::Start, "
Starts the PPPoE session and returns its session identifier.

Starts PPPoE, sets up PPP, authenticates with the configured
authentication protocol and sets up the configured network control
protocols. After StartAsync it sends nothing and reports the outcome of
that start instead.

:return: int, the PPPoE session identifier
:raises SessionUnavailable: something unexpected happened during the
    session initiation
:raises LinkEstablishmentTimeout: the PPP network layer was not configured
    within a reasonable time-out

Example

.. code-block:: python

    sessionId = pppoeClient.Start()
")
LW_DOC(API::PPPoEClient::StartAsync, "
Initiates the start but does not wait for the result.

Start collects the result. While a start is pending, a further StartAsync
sends nothing.

Example

.. code-block:: python

    for pppoeClient in pppoeClients:
        pppoeClient.StartAsync()
    for pppoeClient in pppoeClients:
        pppoeClient.Start()
")
LW_DOC(API::PPPoEClient::SessionIdGet, "
Returns the PPPoE session identifier of the last started session.

The identifier is 0 before a session was started.

:return: int

Example

.. code-block:: python

    print(pppoeClient.SessionIdGet())
")
LW_DOC(API::PPPoEClient::StatusGet, "
Returns the state of the PPPoE session.

Possible values are:

* PPPoEStatus_Initial: PPPoE not yet started
* PPPoEStatus_Discovering: PPPoE discovery message sent
* PPPoEStatus_Requesting: PPPoE request sent
* PPPoEStatus_SessionActive: PPPoE session is active
* PPPoEStatus_Terminated: PPPoE session has been terminated

:return: int, one of the PPPoEStatus constants

Example

.. code-block:: python

    print(pppoeClient.StatusGet() == PPPoEStatus_SessionActive)
")
LW_DOC(API::PPPoEClient::Terminate, "
Terminates all PPPoE and PPP protocols.

The protocols are terminated from the higher layers down, starting with
the network control protocol (IPCP or IPv6CP).

Example

.. code-block:: python

    pppoeClient.Terminate()
")
LW_DOC(API::PPPoEClient::PppGet, "
Returns the PPP protocol carried over Ethernet.

The authentication protocol is configured through it.

:return: :class:`.PPPProtocol`

Example

.. code-block:: python

    ppp = pppoeClient.PppGet()
    ppp.AuthProtocolChapAdd().SecretSet('secret')
")

LW_DOC(API::PPPProtocol::AuthProtocolPapAdd, "
Adds the Password Authentication Protocol.

:return: :class:`.PAPProtocol`

Example

.. code-block:: python

    pap = ppp.AuthProtocolPapAdd()
")
LW_DOC(API::PPPProtocol::AuthProtocolPapGet, "
Returns the configured Password Authentication Protocols.

:return: :class:`.PAPProtocolList`

Example

.. code-block:: python

    for pap in ppp.AuthProtocolPapGet():
        print(pap.PeerIDGet())
")
LW_DOC(API::PPPProtocol::AuthProtocolChapAdd, "
Adds the Challenge-Handshake Authentication Protocol.

:return: :class:`.CHAPProtocol`

Example

.. code-block:: python

    chap = ppp.AuthProtocolChapAdd()
")
LW_DOC(API::PPPProtocol::AuthProtocolChapGet, "
Returns the configured Challenge-Handshake Authentication Protocols.

:return: :class:`.CHAPProtocolList`

Example

.. code-block:: python

    for chap in ppp.AuthProtocolChapGet():
        print(chap.SecretGet())
")
LW_DOC(API::PPPProtocol::NcpIpcpAdd, "
Adds IPCP, the Internet Protocol Control Protocol, as network control
protocol.

:return: :class:`.IPv4CPProtocol`

Example

.. code-block:: python

    ipcp = ppp.NcpIpcpAdd()
")
LW_DOC(API::PPPProtocol::NcpIpcpGet, "
Returns the configured Internet Protocol Control Protocols (IPCP).

:return: :class:`.IPCPProtocolList`

Example

.. code-block:: python

    for ipcp in ppp.NcpIpcpGet():
        print(ipcp.IpAddressGet())
")
LW_DOC(API::PPPProtocol::NcpIpv6cpAdd, "
Adds IPv6CP, the Internet Protocol Control Protocol for IPv6, as network
control protocol.

:return: :class:`.IPv6CPProtocol`

Example

.. code-block:: python

    ipv6cp = ppp.NcpIpv6cpAdd()
")
LW_DOC(API::PPPProtocol::NcpIpv6cpGet, "
Returns the configured IPv6 Control Protocols (IPv6CP).

:return: :class:`.IPv6CPProtocolList`

Example

.. code-block:: python

    for ipv6cp in ppp.NcpIpv6cpGet():
        print(ipv6cp.InterfaceIdentifierGet())
")

LW_DOC(API::PAPProtocol::PeerIDSet, "
Configures the Peer-ID of PAP.

:param peerId: str, the Peer-ID

Example

.. code-block:: python

")
LW_DOC(API::PAPProtocol::PeerIDGet, "
Returns the configured Peer-ID.

:return: str

Example

.. code-block:: python

")
LW_DOC(API::PAPProtocol::PasswordSet, "
Configures the password for the Peer-ID.

The password is transmitted in plain text over the wire.

:param password: str, the password

Example

.. code-block:: python

")
LW_DOC(API::PAPProtocol::PasswordGet, "
Returns the configured password.

:return: str

Example

.. code-block:: python

")
LW_DOC(API::CHAPProtocol::SecretSet, "
Configures the secret for authenticating to the PPP server.

:param secret: str, the secret

Example

.. code-block:: python

")
LW_DOC(API::CHAPProtocol::SecretGet, "
Returns the configured secret.

:return: str

Example

.. code-block:: python

")

LW_DOC(API::IPv4CPProtocol::IpAddressGet, "
Returns the IPv4 address for the local end of the link.

Before IPCP negotiated an address, this is the value configured with
IpAddressSet. After the negotiation it is the negotiated address: the
configured one if the peer accepted it, or the address the peer imposed
if the peer was asked to provide an address or did not accept the
requested one.

:return: str, the IPv4 address

Example

.. code-block:: python

")
LW_DOC(API::IPv4CPProtocol::IpAddressSet, "
Sets the IPv4 address proposed to the peer during the negotiation.

'0.0.0.0' asks the peer to provide an address, the same as
IpAddressPeerProvided.

:param address: str, the IPv4 address
:raises BadIPv4Address: the text is no correct IPv4 address

Example

.. code-block:: python

")
LW_DOC(API::IPv4CPProtocol::IpAddressRemoteGet, "
Returns the IPv4 address that the peer requested in the last negotiation.

'0.0.0.0' when no negotiation took place yet.

:return: str, the IPv4 address

Example

.. code-block:: python

")
LW_DOC(API::IPv4CPProtocol::IpAddressPeerProvided, "
Asks the peer to provide the IPv4 address during the negotiation.

This has the same effect as IpAddressSet with '0.0.0.0'.

Example

.. code-block:: python

")
LW_DOC(API::IPv4CPProtocol::Open, "
Administrative Open event, as in RFC 1661, section 4.3.

In the opened state IPCP comes up when the PPP link is established. On an
established link IPCP starts negotiating.

Example

.. code-block:: python

")
LW_DOC(API::IPv4CPProtocol::Close, "
Administrative Close event, as in RFC 1661, section 4.3.

In the closed state IPCP does not come up. An established IPCP terminates
the network layer properly.

Example

.. code-block:: python

")
LW_DOC(API::IPv6CPProtocol::InterfaceIdentifierGet, "
Returns the interface identifier for the local end of the link.

Initially the identifier is derived from the port's MAC address
(EthernetConfiguration.MacGet). After the negotiation it is the negotiated
one: the initial one if the peer accepted it, otherwise the one the peer
imposed.

:return: str, the interface identifier

Example

.. code-block:: python

")
LW_DOC(API::IPv6CPProtocol::InterfaceIdentifierRemoteGet, "
Returns the interface identifier that the peer requested in the last
negotiation.

'00:00:00:00:00:00:00:00' when no negotiation took place yet.

:return: str, the interface identifier

Example

.. code-block:: python

")
LW_DOC(API::IPv6CPProtocol::Open, "
Administrative Open event for IPv6CP, as in RFC 1661, section 4.3.

In the opened state IPv6CP comes up when the PPP link is established. On
an established link IPv6CP starts negotiating.

Example

.. code-block:: python

")
LW_DOC(API::IPv6CPProtocol::Close, "
Administrative Close event for IPv6CP, as in RFC 1661, section 4.3.

In the closed state IPv6CP does not come up. An established IPv6CP
terminates the network layer properly.

Example

.. code-block:: python

")

/* Documentation texts of the PPPoE client, its PPP object and the PPP
 * object's authentication and network control protocols. */

LW_DOC(API::PPPoEClient::ServiceNameSet, "Sets the PPPoE service name the client requests.

Raises PPPoEServiceNameError when the server refuses the name; the client
then keeps its previous name.
")
LW_DOC(API::PPPoEClient::ServiceNameGet, "Returns the requested PPPoE service name (empty until one was set).
")
LW_DOC(API::PPPoEClient::Start, "Starts the PPPoE session and returns its session identifier.

Starts PPPoE, sets up PPP, authenticates with the configured
authentication protocol and sets up the configured network control
protocols. After StartAsync it sends nothing and reports the outcome of
that start instead.

Raises:
  SessionUnavailable: something unexpected happened during the session
  initiation
  LinkEstablishmentTimeout: the PPP network layer was not configured
  within a reasonable time-out
")
LW_DOC(API::PPPoEClient::StartAsync, "Initiates the start but does not wait for the result.

Start collects the outcome. While a start is pending, a further
StartAsync sends nothing.
")
LW_DOC(API::PPPoEClient::SessionIdGet, "Returns the PPPoE session identifier of the last started session (0 before any).
")
LW_DOC(API::PPPoEClient::StatusGet, "Returns the state of the PPPoE session, one of:

  PPPoEStatus_Initial: PPPoE not yet started
  PPPoEStatus_Discovering: PPPoE discovery message sent
  PPPoEStatus_Requesting: PPPoE request sent
  PPPoEStatus_SessionActive: PPPoE session is active
  PPPoEStatus_Terminated: PPPoE session has been terminated
")
LW_DOC(API::PPPoEClient::Terminate, "Terminates all PPPoE and PPP protocols, from the higher layers down,
starting with the network control protocol (IPCP or IPv6CP).
")
LW_DOC(API::PPPoEClient::PppGet, "Returns the PPP protocol carried over Ethernet, through which the
authentication protocol is configured.
")

LW_DOC(API::PPPProtocol::AuthProtocolPapAdd, "Adds the Password Authentication Protocol.
")
LW_DOC(API::PPPProtocol::AuthProtocolPapGet, "Returns the configured Password Authentication Protocols.
")
LW_DOC(API::PPPProtocol::AuthProtocolChapAdd, "Adds the Challenge-Handshake Authentication Protocol.
")
LW_DOC(API::PPPProtocol::AuthProtocolChapGet, "Returns the configured Challenge-Handshake Authentication Protocols.
")
LW_DOC(API::PPPProtocol::NcpIpcpAdd, "Adds IPCP, the Internet Protocol Control Protocol, as network control protocol.
")
LW_DOC(API::PPPProtocol::NcpIpcpGet, "Returns the configured Internet Protocol Control Protocols (IPCP).
")
LW_DOC(API::PPPProtocol::NcpIpv6cpAdd, "Adds IPv6CP, the Internet Protocol Control Protocol for IPv6, as network
control protocol.
")
LW_DOC(API::PPPProtocol::NcpIpv6cpGet, "Returns the configured IPv6 Control Protocols (IPv6CP).
")

LW_DOC(API::PAPProtocol::PeerIDSet, "Configures the Peer-ID of PAP.
")
LW_DOC(API::PAPProtocol::PeerIDGet, "Returns the configured Peer-ID.
")
LW_DOC(API::PAPProtocol::PasswordSet, "Configures the password for the Peer-ID.

The password is transmitted in plain text over the wire.
")
LW_DOC(API::PAPProtocol::PasswordGet, "Returns the configured password.
")
LW_DOC(API::CHAPProtocol::SecretSet, "Configures the secret for authenticating to the PPP server.
")
LW_DOC(API::CHAPProtocol::SecretGet, "Returns the configured secret.
")

LW_DOC(API::IPv4CPProtocol::IpAddressGet, "Returns the address for the local end of the link.

Before IPCP negotiated an address, the value configured with
IpAddressSet; afterwards the negotiated address, which is the configured
one if the peer accepted it, and the address the peer imposed if the peer
was asked to provide one or did not accept the requested one.
")
LW_DOC(API::IPv4CPProtocol::IpAddressSet, "Sets the address proposed to the peer during negotiation.

'0.0.0.0' asks the peer to provide an address (the same as
IpAddressPeerProvided).

Raises:
  BadIPv4Address: the text is no correct IPv4 address
")
LW_DOC(API::IPv4CPProtocol::IpAddressRemoteGet, "Returns the address the peer requested in the last negotiation; '0.0.0.0'
when no negotiation took place yet.
")
LW_DOC(API::IPv4CPProtocol::IpAddressPeerProvided, "Asks the peer to provide the address during negotiation; the same effect
as IpAddressSet with '0.0.0.0'.
")
LW_DOC(API::IPv4CPProtocol::Open, "Administrative Open event of RFC 1661, section 4.3.

In the opened state IPCP comes up when the PPP link is established; on an
established link IPCP starts negotiating.
")
LW_DOC(API::IPv4CPProtocol::Close, "Administrative Close event of RFC 1661, section 4.3.

In the closed state IPCP does not come up; an established IPCP terminates
the network layer properly.
")
LW_DOC(API::IPv6CPProtocol::InterfaceIdentifierGet, "Returns the interface identifier for the local end of the link.

Initially derived from the port's MAC address (EthernetConfiguration
MacGet); after negotiation the negotiated one, which is the initial one if
the peer accepted it and the one the peer imposed otherwise.
")
LW_DOC(API::IPv6CPProtocol::InterfaceIdentifierRemoteGet, "Returns the interface identifier the peer requested in the last
negotiation; '00:00:00:00:00:00:00:00' when no negotiation took place yet.
")
LW_DOC(API::IPv6CPProtocol::Open, "Administrative Open event for IPv6CP, as for IPCP.
")
LW_DOC(API::IPv6CPProtocol::Close, "Administrative Close event for IPv6CP, as for IPCP.
")

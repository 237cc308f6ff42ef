/* Documentation texts of the IPv4 configuration (the port's slot operations
 * are with the port's texts). Getting the port or the server and the address
 * check carry none; the check would otherwise take the base class's text,
 * which speaks of IPv6 too, while this one accepts IPv4 addresses only. */

%feature("docstring", "") API::IPv4Configuration::IsValidLayer3Address;

LW_DOC(API::IPv4Configuration::IpSet, "Sets the port's IPv4 address.

The slash form ('10.1.1.2/24') sets the address and the netmask together:
the address first, then the netmask of the prefix length (0 to 32). A plain
address leaves the netmask as it is.

Parameters:
  address: the address, e.g. '10.1.1.2' or '10.1.1.2/24'

Raises:
  ConfigError: 'Bad IP address' for a text that is no address; nothing is
  sent

Example:
  ipv4.IpSet('10.1.1.2/24')
")
LW_DOC(API::IPv4Configuration::IpGet, "Returns the port's IPv4 address.

Returns:
  str: the address, as the server has it

Example:
  address = ipv4.IpGet()
")
LW_DOC(API::IPv4Configuration::NetmaskSet, "Sets the port's netmask.

The text is sent as given; the server judges it.

Parameters:
  netmask: the netmask, e.g. '255.255.255.0'

Example:
  ipv4.NetmaskSet('255.255.255.0')
")
LW_DOC(API::IPv4Configuration::NetmaskGet, "Returns the port's netmask.

Returns:
  str: the netmask, e.g. '255.255.255.0'

Example:
  netmask = ipv4.NetmaskGet()
")
LW_DOC(API::IPv4Configuration::GatewaySet, "Sets the port's default gateway.

Parameters:
  gateway: the gateway's IPv4 address, e.g. '10.1.1.1'

Raises:
  ConfigError: 'Bad IP address' for a text that is no address; nothing is
  sent

Example:
  ipv4.GatewaySet('10.1.1.1')
")
LW_DOC(API::IPv4Configuration::GatewayGet, "Returns the port's default gateway.

Returns:
  str: the gateway's address

Example:
  gateway = ipv4.GatewayGet()
")
LW_DOC(API::IPv4Configuration::Resolve, "Returns the MAC address of an IPv4 address.

The server searches its ARP cache of the port first (entries are valid for
120 seconds) and sends an ARP request only when the address is not there.
Collects the resolution ResolveAsync started for the same address, if one
is pending, instead of sending again.

Parameters:
  address: the IPv4 address to resolve

Returns:
  str: the MAC address

Raises:
  ConfigError: 'Invalid destination' for an address no host can have
  AddressResolutionFailed: when nobody answered

Example:
  mac = ipv4.Resolve('10.1.1.1')
")
LW_DOC(API::IPv4Configuration::ResolveAsync, "Starts resolving an IPv4 address; Resolve with the same address collects the result.

Returns at once. While this resolution is pending, starting it again sends
nothing. Its errors are raised by the Resolve that collects it.

Added in version 2.2.0.

Parameters:
  address: the IPv4 address to resolve

Example:
  for address in addresses:
      ipv4.ResolveAsync(address)
  macs = [ipv4.Resolve(address) for address in addresses]
")
LW_DOC(API::IPv4Configuration::ProtocolArp, "Sends an ARP request for an IPv4 address and returns the MAC address.

Always asks the link, without the server's ARP cache. Collects the request
ProtocolArpAsync started for the same address, if one is pending, instead
of sending again.

Parameters:
  address: the IPv4 address to resolve

Returns:
  str: the MAC address

Raises:
  ConfigError: 'Invalid destination' for an address no host can have
  AddressResolutionFailed: when nobody answered

Example:
  mac = ipv4.ProtocolArp('10.1.1.1')
")
LW_DOC(API::IPv4Configuration::ProtocolArpAsync, "Starts an ARP request for an IPv4 address; ProtocolArp with the same address collects the result.

Returns at once. While this request is pending, starting it again sends
nothing. Its errors are raised by the ProtocolArp that collects it.

Added in version 2.2.0.

Parameters:
  address: the IPv4 address to resolve

Example:
  ipv4.ProtocolArpAsync('10.1.1.1')
  mac = ipv4.ProtocolArp('10.1.1.1')
")
LW_DOC(API::IPv4Configuration::ProtocolGratuitousArpRequest, "Announces the port's MAC and IPv4 addresses with a gratuitous ARP request.

Preferred over ProtocolGratuitousArpReply: hosts are more likely to take a
request into their caches.

Added in version 2.5.0.

Example:
  ipv4.ProtocolGratuitousArpRequest()
")
LW_DOC(API::IPv4Configuration::ProtocolGratuitousArpReply, "Announces the port's MAC and IPv4 addresses with a gratuitous ARP reply.

ProtocolGratuitousArpRequest is preferred.

Added in version 2.5.0.

Example:
  ipv4.ProtocolGratuitousArpReply()
")
LW_DOC(API::IPv4Configuration::ProtocolIgmpGet, "Returns the IGMP protocol.

Made on the first call and kept as long as the configuration; its member
sessions join, leave and listen to IPv4 multicast groups.
")
LW_DOC(API::IPv4Configuration::ProtocolDhcpGet, "Returns the DHCP protocol object.

Made on the first call and kept as long as the configuration.

Returns:
  DHCPv4Protocol: the port's DHCPv4 client

Example:
  dhcp = ipv4.ProtocolDhcpGet()
")

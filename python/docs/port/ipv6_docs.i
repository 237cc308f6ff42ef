/* Documentation texts of the IPv6 configuration. Setting and getting the
 * gateway and the address check carry none; the check would otherwise take
 * the base class's text, which speaks of IPv4 too. */

%feature("docstring", "") API::IPv6Configuration::IsValidLayer3Address;

LW_DOC(API::IPv6Configuration::IpManualAdd, "Adds a manual IPv6 address, and its prefix to the on-link prefixes.

A slash and a prefix length may follow the address; without them the prefix
length is 64. The address is not checked locally; the server judges it.

Added in version 2.1.0.

Parameters:
  address: the address, e.g. '2001:db8::1' or '2001:db8::1/48'

Example:
  ipv6.IpManualAdd('2001:db8::1/48')
")
LW_DOC(API::IPv6Configuration::IpManualRemove, "Removes a manually added IPv6 address.

No prefix suffix is allowed. Nothing happens for an address that was not
added by hand.

Added in version 2.1.0.

Parameters:
  address: the address, e.g. '2001:db8::1'

Example:
  ipv6.IpManualRemove('2001:db8::1')
")
LW_DOC(API::IPv6Configuration::IpManualClear, "Removes all manual IPv6 addresses.

Added in version 2.1.0.

Example:
  ipv6.IpManualClear()
")
LW_DOC(API::IPv6Configuration::IpManualGet, "Returns the manual IPv6 addresses.

Returns:
  StringList: each address in full form with its prefix length, e.g.
  '2001:0db8:0000:0000:0000:0000:0000:0001/48'

Example:
  addresses = ipv6.IpManualGet()
")
LW_DOC(API::IPv6Configuration::IpStatelessGet, "Returns the IPv6 addresses from stateless autoconfiguration.

Returns:
  StringList: each address in full form with its prefix length

Example:
  addresses = ipv6.IpStatelessGet()
")
LW_DOC(API::IPv6Configuration::IpDhcpGet, "Returns the IPv6 addresses from DHCPv6.

Returns:
  StringList: each address in full form with its prefix length

Example:
  addresses = ipv6.IpDhcpGet()
")
LW_DOC(API::IPv6Configuration::ProtocolDhcpGet, "Returns the DHCPv6 protocol object.

Made on the first call and kept as long as the configuration; the addresses
it obtains are read with IpDhcpGet.

Returns:
  DHCPv6Protocol: the port's DHCPv6 client

Example:
  dhcp = ipv6.ProtocolDhcpGet()
")
LW_DOC(API::IPv6Configuration::GatewayAdvertisedGet, "Returns the routers learnt from router advertisements.

Added in version 2.1.0.

Returns:
  StringList: each router's address in full form with the length of the
  prefix it advertises

Example:
  routers = ipv6.GatewayAdvertisedGet()
")
LW_DOC(API::IPv6Configuration::IpLinkLocalGet, "Returns the link-local IPv6 address.

The address has the prefix fe80::/64 and, as interface identifier, the
modified EUI-64 of the port's MAC address.

Returns:
  str: the address in full form, without a prefix length

Example:
  link_local = ipv6.IpLinkLocalGet()
")
LW_DOC(API::IPv6Configuration::StatelessAutoconfiguration, "Runs stateless address autoconfiguration from router advertisements.

Without a router advertisement no address is added. When
StatelessAutoconfigurationAsync started one that was not collected yet, this
waits for that one instead (raising its server-side error) and sends
nothing.

Example:
  ipv6.StatelessAutoconfiguration()
  addresses = ipv6.IpStatelessGet()
")
LW_DOC(API::IPv6Configuration::StatelessAutoconfigurationAsync, "Starts stateless address autoconfiguration and returns at once.

The synchronous StatelessAutoconfiguration waits for it and raises its
server-side error. While a started one is not collected, a further start
does nothing.

Added in version 2.3.0.

Example:
  ipv6.StatelessAutoconfigurationAsync()
  # ... other work ...
  ipv6.StatelessAutoconfiguration()
")
LW_DOC(API::IPv6Configuration::NeighborDiscovery, "Returns the MAC address of a neighbour, always by neighbour discovery.

No prefix suffix is allowed.

Parameters:
  address: the neighbour's IPv6 address

Returns:
  str: the MAC address

Example:
  mac = ipv6.NeighborDiscovery('fe80::1')
")
LW_DOC(API::IPv6Configuration::Resolve, "Returns the MAC address of a neighbour.

The server consults its neighbour cache first, and runs neighbour discovery
only when the cache has no entry.

Parameters:
  address: the neighbour's IPv6 address

Returns:
  str: the MAC address

Example:
  mac = ipv6.Resolve('fe80::1')
")
LW_DOC(API::IPv6Configuration::SelectSourceAddressFor, "Returns the source address the port uses towards a destination.

The server applies the source-address selection of RFC 6724, section 5.

Parameters:
  destination: the destination IPv6 address

Returns:
  str: the source address in full form

Example:
  source = ipv6.SelectSourceAddressFor('2001:db8::2')
")

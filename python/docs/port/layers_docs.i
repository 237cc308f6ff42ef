/* Documentation texts of the layer configurations (the port's slot
 * operations are with the port's texts). */

LW_DOC(API::Layer2Configuration::AddressSet, "Sets the layer 2 address of the port (for Ethernet, its MAC address).

The text is sent as given; the server judges it.

Parameters:
  address: the address text, e.g. '00:11:22:33:44:55'

Example:
  ethernet.AddressSet('00:11:22:33:44:55')
")
LW_DOC(API::Layer2Configuration::AddressGet, "Returns the last layer 2 address the server accepted ('' before any).

Returns:
  str: the address text

Example:
  mac = ethernet.AddressGet()
")
LW_DOC(API::EthernetConfiguration::MacSet, "Sets the port's MAC address.

The text is sent exactly as given, without a local check (see
IsValidMacAddress); the server judges it. When the server refuses it, the
previous address is kept.

Parameters:
  mac: the MAC address, e.g. '00:11:22:33:44:55'

Example:
  ethernet.MacSet('00:11:22:33:44:55')
")
LW_DOC(API::EthernetConfiguration::MacGet, "Returns the last MAC address the server accepted ('' before any).

Returns:
  str: the MAC address text, as it was set

Example:
  mac = ethernet.MacGet()
")
LW_DOC(API::EthernetConfiguration::TypeSet, "Sets the Ethernet encoding: EthernetEncoding_DIX or EthernetEncoding_SNAP.

A client-side setting: nothing is sent and the value is not checked.

Parameters:
  encoding: an EthernetEncoding_ constant

Example:
  ethernet.TypeSet(loadweaver.EthernetEncoding_SNAP)
")
LW_DOC(API::EthernetConfiguration::TypeGet, "Returns the Ethernet encoding (EthernetEncoding_DIX until TypeSet).

Returns:
  int: an EthernetEncoding_ constant

Example:
  encoding = ethernet.TypeGet()
")
LW_DOC(API::EthernetConfiguration::IsValidMacAddress, "Tells whether a text is a MAC address.

Accepted: six groups of one or two hexadecimal digits, three groups of four,
separated by ':', '.' or '-'; or twelve hexadecimal digits in a row.

Parameters:
  mac: the text

Returns:
  bool: whether the text is a MAC address

Example:
  EthernetConfiguration.IsValidMacAddress('0011.2233.4455')
")
LW_DOC(API::Layer3Configuration::IsValidLayer3Address, "Tells whether a text is an IPv4 or an IPv6 address.

Parameters:
  address: the text

Returns:
  bool: whether the text is an IPv4 or an IPv6 address

Example:
  Layer3Configuration.IsValidLayer3Address('192.168.1.1')
")

/* Documentation texts of the port's functions. Getting the interface or the
 * server, the switch identifier and Stop carry none. */

LW_DOC(API::LoadweaverPort::InterfaceNameGet, "Returns the name of the interface the port was created on.

Returns:
  str: the interface name, e.g. 'trunk-1-1'

Example:
  name = port.InterfaceNameGet()
")
LW_DOC(API::LoadweaverPort::InterfaceSpeedGet, "Returns the speed of the interface the port was created on.

Returns:
  long: bits per second

Example:
  speed = port.InterfaceSpeedGet()
")
LW_DOC(API::LoadweaverPort::MDLMaximumGet, "Returns the largest MDL (maximum data length) the port accepts.

The MDL is the largest Ethernet frame the port may send, header included and
frame check sequence excluded. The server starts a port at an MDL of 1514
bytes (a layer 2 payload of 1500 bytes). The maximum depends on the physical
interface: typically 9014 bytes on a non-trunking interface and 9010 bytes on
a trunking one, where the server adds a hidden VLAN tag of 4 bytes.

Returns:
  int: the maximum MDL in bytes

Example:
  maximum = port.MDLMaximumGet()
")
LW_DOC(API::LoadweaverPort::MDLGet, "Returns the port's MDL (maximum data length).

The MDL is the largest Ethernet frame the port may send, header included and
frame check sequence excluded. The server starts a port at an MDL of 1514
bytes (a layer 2 payload of 1500 bytes). The maximum depends on the physical
interface (see MDLMaximumGet): typically 9014 bytes on a non-trunking
interface and 9010 bytes on a trunking one, where the server adds a hidden
VLAN tag of 4 bytes.

Returns:
  int: the MDL in bytes

Example:
  mdl = port.MDLGet()
")
LW_DOC(API::LoadweaverPort::MDLSet, "Sets the port's MDL (maximum data length).

The MDL is the largest Ethernet frame the port may send, header included and
frame check sequence excluded. The server starts a port at an MDL of 1514
bytes (a layer 2 payload of 1500 bytes). The maximum depends on the physical
interface (see MDLMaximumGet): typically 9014 bytes on a non-trunking
interface and 9010 bytes on a trunking one, where the server adds a hidden
VLAN tag of 4 bytes. The server judges the value.

Parameters:
  mdl: the MDL in bytes

Example:
  port.MDLSet(9014)
")
LW_DOC(API::LoadweaverPort::Start, "Starts every stream and schedulable object of the port.

Example:
  port.Start()
")
LW_DOC(API::LoadweaverPort::ResultClear, "Clears the port's results, on the server and locally.

Example:
  port.ResultClear()
")
LW_DOC(API::LoadweaverPort::ResultGet, "Returns the port's receive result snapshot.

Made (and read from the server once) on the first call; later calls return
the same snapshot without a request. Refresh it to read newer counters.

Returns:
  LoadweaverPortResultSnapshot: the unicast, broadcast and combined receive counters

Example:
  result = port.ResultGet()
  result.Refresh()
  print(result.RxAllGet().PacketCountGet())
")
LW_DOC(API::LoadweaverPort::ResultHistoryGet, "Returns the port's receive result history.

Made (and read from the server once) on the first call; later calls return
the same history without a request.

Returns:
  LoadweaverPortResultHistory: the sampled receive counters, cumulative and per interval
")
LW_DOC(API::LoadweaverPort::CapabilityListGet, "Returns the capabilities of the port.

The server's own list, where it has one, completed with defaults derived
from the server's version and series and the type of the physical
interface. The list is built on the first capability call and kept for the
port's life.

Added in version 2.6.0.

Returns:
  CapabilityList: boolean capabilities first, then integer ones, then text ones

Example:
  for capability in port.CapabilityListGet():
      print(capability.NameGet(), capability.ValueGet().StringGet())
")
LW_DOC(API::LoadweaverPort::CapabilityGetByName, "Returns the capability with the given name (case-sensitive).

Added in version 2.6.0.

Parameters:
  name: the capability's name, e.g. 'Vlan.Stacking'

Returns:
  Capability

Raises:
  ConfigError when the port has no capability of that name.

Example:
  stacking = port.CapabilityGetByName('Vlan.Stacking').ValueGet().IntegerGet()
")
LW_DOC(API::LoadweaverPort::CapabilityIsSupported, "Tells whether the port supports a capability.

A boolean capability is supported when it is true, an integer one when it is
above 0, a text one when it is not empty; a name the port does not know is
not supported.

Added in version 2.6.0.

Parameters:
  name: the capability's name, e.g. 'PacketDump'

Returns:
  bool

Example:
  if port.CapabilityIsSupported('Rx.Latency.Basic'):
      print('latency can be measured')
")
LW_DOC(API::LoadweaverPort::Layer2EthIISet, "Gives the port its layer 2 configuration: Ethernet II.

A layer configuration, once set, can neither be removed nor replaced; it
lasts as long as the port. Nothing is sent to the server.

Added in version 2.5.0.

Returns:
  EthernetConfiguration: the port's Ethernet configuration

Raises:
  ConfigError: 'Layer 2 already set' when the port has its layer 2

Example:
  ethernet = port.Layer2EthIISet()
")
LW_DOC(API::LoadweaverPort::Layer2EthIIGet, "Returns the port's Ethernet II layer 2 configuration.

Added in version 2.5.0.

Returns:
  EthernetConfiguration: the port's Ethernet configuration

Raises:
  ConfigError: 'Layer 2 not set' before Layer2EthIISet

Example:
  ethernet = port.Layer2EthIIGet()
")
LW_DOC(API::LoadweaverPort::Layer3IPv4Set, "Gives the port its layer 3 configuration: IPv4.

The port needs its layer 2 configuration first (Layer2EthIISet). A layer
configuration, once set, can neither be removed nor replaced; it lasts as
long as the port. The server creates the port's IPv4 host.

Added in version 2.5.0.

Returns:
  IPv4Configuration: the port's IPv4 configuration

Raises:
  ConfigError: 'Layer 2 not set' before Layer2EthIISet; 'Layer 3 already set'
  when the port has its layer 3 (IPv4 or IPv6)

Example:
  ipv4 = port.Layer3IPv4Set()
")
LW_DOC(API::LoadweaverPort::Layer3IPv4Get, "Returns the port's IPv4 layer 3 configuration.

Added in version 2.5.0.

Returns:
  IPv4Configuration: the port's IPv4 configuration, or None when the port's
  layer 3 is IPv6

Raises:
  ConfigError: 'Layer 3 not set' before a layer 3 configuration was set

Example:
  ipv4 = port.Layer3IPv4Get()
")
LW_DOC(API::LoadweaverPort::Layer25VlanAdd, "Adds a VLAN tag (IEEE 802.1Q) to the port's layer 2.5 configuration.

Several layer 2.5 configurations may be added since version 2.5.0 (several
VLAN tags since version 2.3.0). They stack from the bottom of the port's
network stack upward, in the order in which they were added. A layer 2.5
configuration, once added, stays on the port: Layer25VlanRemove drops only
the script's object.

Returns:
  VLANTag: the new tag

Raises:
  ConfigError: 'Layer 2 not set' before Layer2EthIISet;
  'Too many VLAN tags' when the port takes no further tag

Example:
  port.Layer2EthIISet()
  tag = port.Layer25VlanAdd()
  tag.IDSet(107)
")
LW_DOC(API::LoadweaverPort::Layer25VlanGet, "Returns the VLAN tags of the port, in the order in which they were added.

The list is a copy: later adds and removes do not change it.

Added in version 2.5.0.

Returns:
  Layer25VlanList: the port's VLAN tags

Example:
  for tag in port.Layer25VlanGet():
      print(tag.IDGet())
")
LW_DOC(API::LoadweaverPort::Layer25PPPoEAdd, "Adds a PPPoE client to the port's layer 2.5 configuration.

The client comes with its PPP protocol object (PppGet). A layer 2.5
configuration, once added, stays on the port: the server keeps the client
and its session until the port goes, and Layer25PPPoERemove drops only the
script's object.

Added in version 2.5.0.

Returns:
  PPPoEClient: the new client

Raises:
  ConfigError: 'Layer 2 not set' before Layer2EthIISet

Example:
  port.Layer2EthIISet()
  pppoe = port.Layer25PPPoEAdd()
")
LW_DOC(API::LoadweaverPort::Layer25PPPoEGet, "Returns the PPPoE clients of the port, in the order in which they were added.

The list is a copy: later adds and removes do not change it.

Added in version 2.5.0.

Returns:
  Layer25PPPoEList: the port's PPPoE clients

Example:
  for pppoe in port.Layer25PPPoEGet():
      print(pppoe.StatusGet())
")
LW_DOC(API::LoadweaverPort::Layer3IPv6Set, "Gives the port its layer 3 configuration: IPv6.

The port must have its layer 2 configuration. A layer configuration, once
set, can neither be removed nor replaced; it lasts as long as the port.

Added in version 2.5.0.

Returns:
  IPv6Configuration: the port's IPv6 configuration

Raises:
  ConfigError: 'Layer 2 not set' before Layer2EthIISet, 'Layer 3 already
  set' when the port has its layer 3 (IPv4 or IPv6)

Example:
  ipv6 = port.Layer3IPv6Set()
")
LW_DOC(API::LoadweaverPort::Layer3IPv6Get, "Returns the port's IPv6 layer 3 configuration.

Added in version 2.5.0.

Returns:
  IPv6Configuration: the port's IPv6 configuration, or None when its layer 3
  is IPv4

Raises:
  ConfigError: 'Layer 3 not set' before a layer 3 configuration is set

Example:
  ipv6 = port.Layer3IPv6Get()
")
LW_DOC(API::LoadweaverPort::TxStreamAdd, "Adds a transmit stream to the port.

The stream sends its frames when it, its port or its server is started: by
default 100 frames, 10 ms apart, right after the start.

Returns:
  Stream: the new stream

Example:
  stream = port.TxStreamAdd()
  frame = stream.FrameAdd()
")
LW_DOC(API::LoadweaverPort::TxStreamGet, "Returns the transmit streams of the port, in the order in which they were added.

The list is a copy: later adds and removes do not change it.

Returns:
  StreamList: the port's streams

Example:
  for stream in port.TxStreamGet():
      print(stream.NumberOfFramesGet())
")
LW_DOC(API::LoadweaverPort::RxTriggerBasicAdd, "Adds a basic trigger to the port: it counts the received frames that
match its filter (every frame until a filter is set).

Added in version 2.5.0.

Returns:
  TriggerBasic: the new analyser

Example:
  trigger = port.RxTriggerBasicAdd()
  trigger.FilterSet('udp')
")
LW_DOC(API::LoadweaverPort::RxTriggerBasicGet, "Returns the basic triggers of the port, in the order in which they were
added.

The list is a copy: later adds and removes do not change it.

Added in version 2.5.0.

Returns:
  TriggerBasicList: the port's basic triggers

Example:
  for trigger in port.RxTriggerBasicGet():
      print(trigger.FilterGet())
")
LW_DOC(API::LoadweaverPort::RxTriggerSizeDistributionAdd, "Adds a size-distribution trigger to the port: it counts the received
frames that match its filter, per frame size.

Added in version 2.5.0.

Returns:
  TriggerSizeDistribution: the new analyser

Example:
  trigger = port.RxTriggerSizeDistributionAdd()
")
LW_DOC(API::LoadweaverPort::RxTriggerSizeDistributionGet, "Returns the size-distribution triggers of the port, in the order in which they were
added.

The list is a copy: later adds and removes do not change it.

Added in version 2.5.0.

Returns:
  TriggerSizeDistributionList: the port's size-distribution triggers

Example:
  for trigger in port.RxTriggerSizeDistributionGet():
      print(trigger.FilterGet())
")
LW_DOC(API::LoadweaverPort::RxLatencyBasicAdd, "Adds a basic latency analyser to the port: it measures the latency of the
received frames that match its filter from their time-stamp tags.

Added in version 2.5.0.

Returns:
  LatencyBasic: the new analyser

Example:
  latency = port.RxLatencyBasicAdd()
  latency.FrameTagSet(frame.FrameTagTimeGet())
")
LW_DOC(API::LoadweaverPort::RxLatencyBasicGet, "Returns the basic latency analysers of the port, in the order in which they were
added.

The list is a copy: later adds and removes do not change it.

Added in version 2.5.0.

Returns:
  LatencyBasicList: the port's basic latency analysers

Example:
  for latency in port.RxLatencyBasicGet():
      print(latency.FilterGet())
")
LW_DOC(API::LoadweaverPort::RxLatencyDistributionAdd, "Adds a latency distribution analyser to the port: it sorts the latencies
of the received frames that match its filter into equal buckets over a
range (0 up to but not including 1 second unless set).

Added in version 2.5.0.

Returns:
  LatencyDistribution: the new analyser

Example:
  distribution = port.RxLatencyDistributionAdd()
  distribution.RangeSet(0, 10000000)
")
LW_DOC(API::LoadweaverPort::RxLatencyDistributionGet, "Returns the latency distribution analysers of the port, in the order in which they were
added.

The list is a copy: later adds and removes do not change it.

Added in version 2.5.0.

Returns:
  LatencyDistributionList: the port's latency distribution analysers

Example:
  for distribution in port.RxLatencyDistributionGet():
      print(distribution.RangeGet().second)
")
LW_DOC(API::LoadweaverPort::RxOutOfSequenceBasicAdd, "Adds an out-of-sequence analyser to the port: it detects received frames
that match its filter and arrive out of sequence, from their
sequence-number tags.

Added in version 2.5.0.

Returns:
  OutOfSequence: the new analyser

Example:
  analyser = port.RxOutOfSequenceBasicAdd()
  analyser.FrameTagSet(frame.FrameTagSequenceGet())
")
LW_DOC(API::LoadweaverPort::RxOutOfSequenceBasicGet, "Returns the out-of-sequence analysers of the port, in the order in which they were
added.

The list is a copy: later adds and removes do not change it.

Added in version 2.5.0.

Returns:
  OutOfSequenceList: the port's out-of-sequence analysers

Example:
  for analyser in port.RxOutOfSequenceBasicGet():
      print(analyser.FilterGet())
")
LW_DOC(API::LoadweaverPort::ProtocolHttpClientAdd, "Adds an HTTP client to the port.

The client requests one page from an HTTP server over a TCP connection
from the port's address: set the server's address and port and the size or
duration of the request, then start it.

Returns:
  HTTPClient: the new client

Example:
  client = port.ProtocolHttpClientAdd()
  client.RemoteAddressSet('198.51.100.3')
  client.RemotePortSet(80)
  client.RequestSizeSet(1000000)
  client.RequestStart()
")
LW_DOC(API::LoadweaverPort::ProtocolHttpClientGet, "Returns the HTTP clients of the port, in the order in which they were added.

The list is a copy: later adds and removes do not change it.

Returns:
  HTTPClientList: the port's HTTP clients

Example:
  for client in port.ProtocolHttpClientGet():
      print(client.RequestStatusGet())
")
LW_DOC(API::LoadweaverPort::ProtocolHttpServerAdd, "Adds an HTTP server to the port.

Once started, the server answers the requests of HTTP clients on its
listening port and keeps the session of each client that reached it.

Returns:
  HTTPServer: the new server

Example:
  server = port.ProtocolHttpServerAdd()
  server.PortSet(80)
  server.Start()
")
LW_DOC(API::LoadweaverPort::ProtocolHttpServerGet, "Returns the HTTP servers of the port, in the order in which they were added.

The list is a copy: later adds and removes do not change it.

Returns:
  HTTPServerList: the port's HTTP servers

Example:
  for server in port.ProtocolHttpServerGet():
      print(server.StatusGet())
")
LW_DOC(API::LoadweaverPort::ProtocolHttpMultiClientAdd, "Adds a multi-session HTTP client to the port.

The client runs one flow: it keeps a number of HTTP requests running at once
towards a multi-session HTTP server, each over its own TCP connection, and
starts a new one whenever one ends, until the flow's duration, size or
connection limit is reached.

Returns:
  HTTPMultiClient: the new flow

Example:
  flow = port.ProtocolHttpMultiClientAdd()
  flow.RemoteAddressSet('198.51.100.3')
  flow.RemotePortSet(80)
  flow.MaximumConcurrentRequestsSet(10)
  flow.Start()
")
LW_DOC(API::LoadweaverPort::ProtocolHttpMultiClientGet, "Returns the multi-session HTTP clients of the port, in the order in which
they were added.

The list is a copy: later adds and removes do not change it.

Returns:
  HTTPMultiClientList: the port's multi-session HTTP clients

Example:
  for flow in port.ProtocolHttpMultiClientGet():
      print(flow.StatusGet())
")
LW_DOC(API::LoadweaverPort::ProtocolHttpMultiServerAdd, "Adds a multi-session HTTP server to the port.

Once started, the server answers the many concurrent sessions of
multi-session HTTP clients on its listening port.

Returns:
  HTTPMultiServer: the new server, stopped

Example:
  server = port.ProtocolHttpMultiServerAdd()
  server.PortSet(80)
  server.Start()
")
LW_DOC(API::LoadweaverPort::ProtocolHttpMultiServerGet, "Returns the multi-session HTTP servers of the port, in the order in which
they were added.

The list is a copy: later adds and removes do not change it.

Returns:
  HTTPMultiServerList: the port's multi-session HTTP servers

Example:
  for server in port.ProtocolHttpMultiServerGet():
      print(server.PortGet())
")
LW_DOC(API::LoadweaverPort::TunnelTcpAdd, "Adds a TCP tunnel to the port.

The tunnel relays local TCP connections through a TCP socket that the server
opens on the port. It sends nothing until a local program connects.

Returns:
  TCPTunnel: the new tunnel, stopped

Example:
  tunnel = port.TunnelTcpAdd()
")
LW_DOC(API::LoadweaverPort::TunnelTcpGet, "Returns the TCP tunnels of the port, in the order in which they were added.

Returns:
  TCPTunnelList: the port's tunnels

Example:
  for tunnel in port.TunnelTcpGet():
      print(tunnel.DescriptionGet())
")
LW_DOC(API::LoadweaverPort::RxCaptureBasicAdd, "Adds a frame capture to the port.

The capture has the empty filter and records nothing until it is started.
Capturing much traffic loads the server, so keep the filter strict.

Added in version 2.5.0.

Returns:
  CaptureRawPacket: the new capture

Example:
  capture = port.RxCaptureBasicAdd()
")
LW_DOC(API::LoadweaverPort::RxCaptureBasicGet, "Returns the frame captures of the port, in the order in which they were added.

Added in version 2.5.0.

Returns:
  CaptureRawPacketList: the port's captures

Example:
  for capture in port.RxCaptureBasicGet():
      print(capture.FilterGet())
")
LW_DOC(API::LoadweaverPort::ProtocolTelnetClientAdd, "Adds a telnet client to the port.

The client talks to a telnet server from the port's own address.

Added in version 2.2.0.

Raises:
  ConfigError: 'Layer 3 not set' when the port has no layer 3 configuration

Returns:
  TelnetClient: the new client

Example:
  telnet = port.ProtocolTelnetClientAdd()
")
LW_DOC(API::LoadweaverPort::ProtocolTelnetClientGet, "Returns the telnet clients of the port, in the order in which they were added.

Added in version 2.2.0.

Returns:
  TelnetClientList: the port's telnet clients

Example:
  for telnet in port.ProtocolTelnetClientGet():
      print(telnet.RemoteAddressGet())
")

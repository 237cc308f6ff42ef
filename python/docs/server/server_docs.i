/* Documentation texts of the server connection's and the service
 * information's functions. */

LW_DOC(API::LoadweaverServer::Update, "Updates the dynamic (USB) interfaces of the connected Loadweaver server.

Deprecated since version 2.0: the interfaces are discovered when the server
is added.

Example:
  server.Update()
")
LW_DOC(API::LoadweaverServer::PortCreate, "Creates a Loadweaver port on the given interface.

The interface is given as a LoadweaverInterface object, by name, or as a
PhysicalInterface and the number of a trunk member. Interface names have the
format trunk-X-Y for member Y of trunk X, and nontrunk-X or usb-X for an
interface that is no trunk (see InterfaceNamesGet).

Returns:
  LoadweaverPort

Raises:
  UnknownLoadweaverInterface (a ConfigError) when no interface has that name.

Example:
  port = server.PortCreate('trunk-1-1')
")
LW_DOC(API::LoadweaverServer::PortGet, "Returns the ports created through this connection.

Ports of other clients, or of other connections to the same server, are not
listed.

Returns:
  LoadweaverPortList

Example:
  ports = server.PortGet()
")
LW_DOC(API::LoadweaverServer::PacketDumpCreate, "Creates a PacketDump object on the specified Loadweaver interface.

The dump captures all incoming and outgoing traffic of the interface. The
interface is given as a LoadweaverInterface object or by name (see
InterfaceNamesGet).

.. versionadded:: 2.9.0

Returns:
  PacketDump

Raises:
  UnknownLoadweaverInterface (a ConfigError) when no interface has that name.

Example:
  dump = server.PacketDumpCreate('trunk-1-1')
")
LW_DOC(API::LoadweaverServer::InterfaceNamesGet, "Returns the names of the interfaces on which ports can be created.

A member Y of trunk X is named trunk-X-Y; an interface that is no trunk is
named nontrunk-X (usb-X for a USB interface).

Returns:
  StringList

Example:
  for name in server.InterfaceNamesGet():
      print(name)
")
LW_DOC(API::LoadweaverServer::UsersGet, "Returns which client connections (identified by host name) have ports on which interfaces.

Returns:
  UserList

Example:
  for user in server.UsersGet():
      print(user.NameGet(), user.InterfaceGet().NameGet())
")
LW_DOC(API::LoadweaverServer::TimestampGet, "Returns the current time stamp of the server in nanoseconds.

Added in version 2.3.0.

Returns:
  long

Example:
  now = server.TimestampGet()
")
LW_DOC(API::LoadweaverServer::ServiceInfoGet, "Returns the service information of the Loadweaver server daemon.

Added in version 2.6.0.

Returns:
  LoadweaverServerServiceInfo

Example:
  print(server.ServiceInfoGet().VersionGet())
")

LW_DOC(API::LoadweaverServerServiceInfo::ConnectionHostGet, "Returns the host (a registered name or an IP address) used to connect to the server.

Returns:
  str

Example:
  print(server.ServiceInfoGet().ConnectionHostGet())
")
LW_DOC(API::LoadweaverServerServiceInfo::ConnectionIPAddressGet, "Returns the IP address used to connect to the server.

Returns:
  str

Example:
  server = LW().ServerAdd('lw-server-1')
  port = server.PortCreate('trunk-1-1')
  info = server.ServiceInfoGet()
  print(info.ConnectionIPAddressGet())
")
LW_DOC(API::LoadweaverServerServiceInfo::ConnectionPortNumberGet, "Returns the TCP port number of the connected server.

Returns:
  int

Example:
  print(server.ServiceInfoGet().ConnectionPortNumberGet())
")
LW_DOC(API::LoadweaverServerServiceInfo::ManagementIPAddressGet, "Returns all management IP addresses of the connected server.

Added in version 2.6.0.

Returns:
  StringList

Example:
  for address in server.ServiceInfoGet().ManagementIPAddressGet():
      print(address)
")

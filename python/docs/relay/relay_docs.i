/* Documentation texts of the relay connection, its service information and
 * users. */

LW_DOC(API::Rendora::TimestampGet, "Returns the relay server's current time in nanoseconds.

Usable to compute the offset between two servers when comparing results.

Added in version 2.3.0.
")
LW_DOC(API::Rendora::ServiceInfoGet, "Returns the service information of the relay daemon.

Added in version 2.6.0.

Returns:
  RendoraServiceInfo
")
LW_DOC(API::Rendora::UsersGet, "Shows which clients currently use Roamlets of the shared relay.

A user is one client connection (one Rendora of some client instance, a
script or a graphical client) that has created Roamlet objects; it remains
one until every Roamlet it created is destroyed (by destroying the device,
the Rendora or the client's root object, which also happens when the
client process ends). Client connections are identified by the client's
host name, so several connections from one host show the same text.

Returns:
  UserMobileList, one item per user
")
LW_DOC(API::Rendora::DeviceGet, "Returns the device that matches the given device identifier.

Parameters:
  deviceIdentifier: the device identifier (text)

Returns:
  Roamlet
")
LW_DOC(API::Rendora::DeviceListGet, "Returns the list of all known Roamlets of the devices connected to the relay.

Returns:
  RoamletList
")
LW_DOC(API::Rendora::DeviceIdentifiersGet, "Returns the identifiers of the devices connected to the relay.

Returns:
  StringList
")
LW_DOC(API::Rendora::DeviceListLengthGet, "Returns the number of devices connected to the relay.
")
LW_DOC(API::Rendora::DevicesPrepare, "Prepares all given Roamlets.

Parameters:
  roamlets: a RoamletList
")
LW_DOC(API::Rendora::DevicesPrepareAsync, "Returns as soon as the relay has been asked to prepare the devices.

DevicesPrepare waits until all devices are prepared.

Parameters:
  roamlets: a RoamletList
")
LW_DOC(API::Rendora::DevicesStart, "Starts the traffic, triggers and HTTP clients of the given Roamlets.

Parameters:
  roamlets: a RoamletList

Returns:
  the time in nanoseconds at which the devices will start
")
LW_DOC(API::Rendora::DevicesStartAll, "Starts all known Roamlets.

Returns:
  the start time in nanoseconds
")
LW_DOC(API::RendoraServiceInfo::ConnectionHostGet, "Returns the host (registered name or IP address) used to connect to the Rendora.
")
LW_DOC(API::RendoraServiceInfo::ConnectionIPAddressGet, "Returns the IP address used to connect to the Rendora.
")
LW_DOC(API::RendoraServiceInfo::ConnectionPortNumberGet, "Returns the TCP port number of the Rendora service daemon.
")
LW_DOC(API::RendoraServiceInfo::ManagementIPAddressGet, "Returns all management IP addresses of the Rendora.

Returns:
  StringList
")

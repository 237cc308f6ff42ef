/* Documentation texts of the root object's functions. */

LW_DOC(API::Loadweaver::InstanceGet, "Returns the Loadweaver singleton.

The instance is created on the first call and returned by every call after it.

Example:
  lw = Loadweaver.InstanceGet()
")
LW_DOC(API::Loadweaver::APIVersionGet, "Returns the version of this API as text.

Added in version 2.6.0.

Example:
  print(LW().APIVersionGet())
")
LW_DOC(API::Loadweaver::ServerAdd, "Connects to a Loadweaver server and adds it to the API.

The server's physical interfaces are discovered while it is added.

Parameters:
  server: the host name or IP address of the Loadweaver server
  port: the TCP port of the server daemon (default 9002). Normally this
        should not be overridden.
  timeout: the connect time-out in nanoseconds (default 10000000000)

Returns:
  LoadweaverServer

Raises:
  LoadweaverServerUnreachable: the server daemon could not be reached: the
      name or address is wrong or unreachable, or the daemon is not running.
  LoadweaverServerIncompatible: the server runs an incompatible version.
  A network error when the connection fails otherwise.
  NotImplementedError when the port is not an integer.

Example:
  server = LW().ServerAdd('lw-server-1')
  server = LW().ServerAdd('10.0.0.2', 9002)
")
LW_DOC(API::Loadweaver::ServerGet, "Returns the Loadweaver servers added to the API, in the order they were added.

Returns:
  LoadweaverServerList

Example:
  for server in LW().ServerGet():
      print(server.ServiceInfoGet().ConnectionHostGet())
")
LW_DOC(API::Loadweaver::PortsStart, "Starts the given ports, with one request per Loadweaver server.

Parameters:
  ports: a LoadweaverPortList

Raises:
  A server error when an item of the list is no port object or of the
  wrong type.

Example:
  ports = LoadweaverPortList()
  ports.append(port1)
  ports.append(port2)
  LW().PortsStart(ports)
")
LW_DOC(API::Loadweaver::SchedulesStart, "Starts the given schedules, grouped per Loadweaver server.

Parameters:
  schedules: a ScheduleList

Raises:
  A server error when an item of the list is no schedule object or of the
  wrong type.

Example:
  schedules = ScheduleList()
  schedules.append(schedule)
  LW().SchedulesStart(schedules)
")
LW_DOC(API::Loadweaver::SchedulesStop, "Stops the given schedules, grouped per Loadweaver server.

Parameters:
  schedules: a ScheduleList

Raises:
  A server error when an item of the list is no schedule object or of the
  wrong type.

Example:
  LW().SchedulesStop(schedules)
")
LW_DOC(API::Loadweaver::ScheduleGroupCreate, "Creates a schedule group and returns it.

The group lives until the Loadweaver object is destroyed.

Returns:
  ScheduleGroup

Example:
  group = LW().ScheduleGroupCreate()
")
LW_DOC(API::Loadweaver::ScheduleGroupGet, "Returns the schedule groups in creation order.

Returns:
  ScheduleGroupList

Example:
  for group in LW().ScheduleGroupGet():
      print(group.StatusGet())
")
LW_DOC(API::Loadweaver::PortsStop, "Stops the given ports, with one request per Loadweaver server.

Parameters:
  ports: a LoadweaverPortList

Raises:
  A server error when an item of the list is no port object or of the
  wrong type.

Example:
  LW().PortsStop(ports)
")
LW_DOC(API::Loadweaver::ResultsRefresh, "Refreshes the given result objects together.

Results of one server and one kind travel in one request when the server
supports it.

Added in version 2.2.

Parameters:
  results: an AbstractRefreshableResultList

Returns:
  nothing

Example:
  results = AbstractRefreshableResultList()
  results.append(snapshot1)
  results.append(snapshot2)
  LW().ResultsRefresh(results)
")
LW_DOC(API::Loadweaver::RendoraAdd, "Connects to a Rendora relay server and adds it to the API.

Added in version 2.6.0.

Parameters:
  server: the host name or IP address of the Rendora
  port: the TCP port of the Rendora daemon (default 9101)
  timeout: the connect time-out in nanoseconds (default 10000000000)

Returns:
  Rendora

Raises:
  RendoraUnreachable: the Rendora could not be reached.

Example:
  rendora = LW().RendoraAdd('rendora-1')
")
LW_DOC(API::Loadweaver::RendoraGet, "Returns the Rendoras added to the API, in the order they were added.

Added in version 2.6.0.

Returns:
  RendoraList

Example:
  for rendora in LW().RendoraGet():
      print(rendora.DeviceIdentifiersGet())
")
LW_DOC(API::Loadweaver::RoamletsPrepare, "Prepares the given Roamlets, one after the other, each awaited.

Parameters:
  roamlets: a RoamletList

Raises:
  TechnicalError when the Roamlets belong to several Rendoras.
  A server error when an item of the list is no object or of the wrong type.

Example:
  roamlets = rendora.DeviceListGet()
  LW().RoamletsPrepare(roamlets)
")
LW_DOC(API::Loadweaver::RoamletsPrepareAsync, "Asks the given Roamlets to prepare, without waiting.

Parameters:
  roamlets: a RoamletList

Raises:
  TechnicalError when the Roamlets belong to several Rendoras.
  A server error when an item of the list is no object or of the wrong type.

Example:
  roamlets = rendora.DeviceListGet()
  LW().RoamletsPrepareAsync(roamlets)
  LW().RoamletsPrepare(roamlets)
")
LW_DOC(API::Loadweaver::RoamletsStart, "Starts the given Roamlets together.

Parameters:
  roamlets: a RoamletList, all of one Rendora

Returns:
  the local time (nanoseconds since the epoch) at which they start

Raises:
  TechnicalError when the Roamlets belong to several Rendoras.
  A server error when an item of the list is no object or of the wrong type.

Example:
  roamlets = rendora.DeviceListGet()
  LW().RoamletsPrepare(roamlets)
  print(LW().RoamletsStart(roamlets))
")
LW_DOC(API::Loadweaver::RoamletsStartAndWait, "Starts the given Roamlets together and waits until they start.

Parameters:
  roamlets: a RoamletList, all of one Rendora

Raises:
  TechnicalError when the Roamlets belong to several Rendoras.
  A server error when an item of the list is no object or of the wrong type.

Example:
  roamlets = rendora.DeviceListGet()
  LW().RoamletsPrepare(roamlets)
  LW().RoamletsStartAndWait(roamlets)
")

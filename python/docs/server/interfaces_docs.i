/* Documentation texts of the port-creation interface's functions. The
 * physical interface's and the user's functions carry none. */

LW_DOC(API::LoadweaverInterface::NameGet, "Returns the name of the Loadweaver Interface

Returns:
  str: Name of the Loadweaver Interface

Example:
  name = interface.NameGet()
")
LW_DOC(API::LoadweaverInterface::PortCountGet, "Returns:
  long: number of ports on this LoadweaverInterface

Example:
  count = interface.PortCountGet()
")
LW_DOC(API::LoadweaverInterface::PortGet, "Returns:
  LoadweaverPortList: A list of Loadweaver ports on this interface

Example:
  ports = interface.PortGet()
")
LW_DOC(API::LoadweaverInterface::PortCreate, "Creates a new Loadweaver port on this LoadweaverInterface.

Returns:
  LoadweaverPort

Example:
  port = interface.PortCreate()
")
LW_DOC(API::LoadweaverInterface::PortDestroy, "Parameters:
  port: the port to destroy

Example:
  interface.PortDestroy(port)
")
LW_DOC(API::LoadweaverInterface::PacketDumpCreate, "Returns:
  PacketDump: returns a PacketDump object

Example:
  dump = interface.PacketDumpCreate()
")
LW_DOC(API::LoadweaverInterface::PacketDumpDestroy, "Destroys a PacketDump on this interface

Example:
  interface.PacketDumpDestroy(dump)
")
LW_DOC(API::LoadweaverInterface::SwitchIdGet, "Returns:
  int: Id of the switch where the Loadweaver Interface is connected

Example:
  switch = interface.SwitchIdGet()
")
LW_DOC(API::LoadweaverInterface::SpeedGet, "Returns:
  long

Example:
  speed = interface.SpeedGet()
")
LW_DOC(API::LoadweaverInterface::PortIdGet, "Example:
  member = interface.PortIdGet()
")

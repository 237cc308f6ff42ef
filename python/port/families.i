/* The port's families of children: streams, analysers, captures, HTTP and
 * telnet objects, TCP tunnels, VLAN tags, PPPoE clients, RTP and RTCP
 * objects. The port's header declares three operations per family; a family
 * named below becomes three module functions:
 *
 *   LoadweaverPort_<Family>Add(port)            the new child, borrowed
 *   LoadweaverPort_<Family>Get(port)            a new <Family>'s list container
 *                                               (containers.i), owned by
 *                                               Python, of borrowed children
 *   LoadweaverPort_<Family>Remove(port, child)  None; a child given as None
 *                                               raises ValueError "invalid
 *                                               null reference in method
 *                                               '...Remove', argument 2 of
 *                                               type 'API::<Class> &'"
 *
 * A family not named here has no module functions (the RTP and RTCP
 * families): every operation of the family pattern is hidden first, and each
 * line below brings one family's three back by their exact names, which
 * take precedence over the pattern. Add's and Get's documentation texts are
 * in docs/port/port_docs.i; Remove has none. Included before the port's
 * header is read. */

#ifndef LW_PORT_FAMILIES_I
#define LW_PORT_FAMILIES_I

%rename("$ignore", regextarget=1, fullname=1)
  "^API::LoadweaverPort::(Tx|Rx|Protocol|Tunnel|Layer25)[A-Za-z0-9]+(Add|Get|Remove)$";

%define LW_PORT_FAMILY(Family)
%rename("%s") API::LoadweaverPort::Family##Add;
%rename("%s") API::LoadweaverPort::Family##Get;
%rename("%s") API::LoadweaverPort::Family##Remove;
%enddef

LW_PORT_FAMILY(Layer25Vlan)
LW_PORT_FAMILY(TxStream)
LW_PORT_FAMILY(RxTriggerBasic)
LW_PORT_FAMILY(RxTriggerSizeDistribution)
LW_PORT_FAMILY(RxLatencyBasic)
LW_PORT_FAMILY(RxLatencyDistribution)
LW_PORT_FAMILY(RxOutOfSequenceBasic)
LW_PORT_FAMILY(ProtocolHttpClient)
LW_PORT_FAMILY(ProtocolHttpServer)
LW_PORT_FAMILY(ProtocolHttpMultiClient)
LW_PORT_FAMILY(ProtocolHttpMultiServer)
LW_PORT_FAMILY(TunnelTcp)
LW_PORT_FAMILY(ProtocolTelnetClient)
LW_PORT_FAMILY(RxCaptureBasic)
LW_PORT_FAMILY(Layer25PPPoE)

#endif

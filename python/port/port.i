/* Ports: the port itself, created and destroyed through the server
 * connection or the interface. Python never creates or deletes a port; the
 * objects it hands out are borrowed. */

#ifndef LW_PORT_I
#define LW_PORT_I

%{
#include "api/core/IntegerTypes.h"
#include "api/port/LoadweaverPort.h"
%}

/* The typedef names unsigned 32-bit arguments in argument errors. */
%include "api/core/IntegerTypes.h"

%include "docs/port/port_docs.i"
%include "port/families.i"

LW_API_CLASS(LoadweaverPort)

%include "api/port/LoadweaverPort.h"

%include "port/layers.i"
%include "port/ipv4.i"
%include "port/vlan.i"
%include "port/ipv6.i"

#endif

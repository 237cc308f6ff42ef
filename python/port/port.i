/* Ports, as far as the server connection hands them out: the class itself,
 * so that the operations creating, listing and destroying ports can take and
 * return it. Its own operations come with the port area. */

#ifndef LW_PORT_I
#define LW_PORT_I

%{
#include "api/port/LoadweaverPort.h"
%}

LW_API_CLASS(LoadweaverPort)
%ignore API::LoadweaverPort::GetLoadweaverInterface;
%ignore API::LoadweaverPort::ServerGet;

%include "api/port/LoadweaverPort.h"

#endif

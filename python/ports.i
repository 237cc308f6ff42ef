/* Ports and packet dumps, as far as the server connection hands them out:
 * the classes themselves, so that the operations creating, listing and
 * destroying them can take and return them. Their own operations come with
 * their areas. */

#ifndef LW_PORTS_I
#define LW_PORTS_I

%{
#include "api/LoadweaverPort.h"
#include "api/PacketDump.h"
%}

/* The messaging-side and observer bases are not exposed. */
%warnfilter(401) API::LoadweaverPort;
%warnfilter(401) API::PacketDump;
LW_API_CLASS(LoadweaverPort)
LW_API_CLASS(PacketDump)
%ignore API::LoadweaverPort::LoadweaverPort;
%ignore API::LoadweaverPort::Initialize;
%ignore API::LoadweaverPort::Finalize;
%ignore API::LoadweaverPort::GetLoadweaverInterface;
%ignore API::LoadweaverPort::ServerGet;
%ignore API::PacketDump::PacketDump;
%ignore API::PacketDump::Initialize;
%ignore API::PacketDump::Finalize;
%ignore API::PacketDump::GetLoadweaverInterface;

%include "api/LoadweaverPort.h"
%include "api/PacketDump.h"

#endif

/* The connection to a traffic server (made by Loadweaver_ServerAdd) and its
 * service information. Python never creates or deletes either: both come
 * from the root and the server, borrowed. */

#ifndef LW_SERVER_I
#define LW_SERVER_I

%{
#include "api/server/LoadweaverInterface.h"
#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverServer.h"
#include "api/server/LoadweaverServerServiceInfo.h"
#include "api/capture/PacketDump.h"
#include "api/server/PhysicalInterface.h"
#include "api/server/ServiceInfo.h"
#include "api/server/User.h"
%}

%include "docs/server/server_docs.i"

LW_API_CLASS(LoadweaverServer)
/* The connection's client and error translation are the library's
 * business. */
%ignore API::LoadweaverServer::getClient;
%ignore API::LoadweaverServer::HandleError;
/* Schedules come to Python with their areas. */
%ignore API::LoadweaverServer::SchedulesStart;
%ignore API::LoadweaverServer::SchedulesStop;
%ignore API::LoadweaverServer::Impl;

LW_API_CLASS(ServiceInfo)
%ignore API::ServiceInfo::ResolveHostname;

LW_API_CLASS(LoadweaverServerServiceInfo)
%ignore API::LoadweaverServerServiceInfo::getClient;

%include "api/server/LoadweaverServer.h"
%include "api/server/ServiceInfo.h"
%include "api/server/LoadweaverServerServiceInfo.h"

#endif

/* The connection to a traffic server (made by Loadweaver_ServerAdd) and its
 * service information. Python never creates or deletes either: both come
 * from the root and the server, borrowed. */

#ifndef LW_SERVER_I
#define LW_SERVER_I

%{
#include "api/LoadweaverInterface.h"
#include "api/LoadweaverPort.h"
#include "api/LoadweaverServer.h"
#include "api/LoadweaverServerServiceInfo.h"
#include "api/PacketDump.h"
#include "api/PhysicalInterface.h"
#include "api/ServiceInfo.h"
#include "api/User.h"
%}

%include "docs/server_docs.i"

/* The observer base is not exposed. */
%warnfilter(401) API::LoadweaverServer;
%warnfilter(401) API::LoadweaverServerServiceInfo;

LW_API_CLASS(LoadweaverServer)
/* Made by the root only; the connection's client and error translation are
 * the library's business. */
%ignore API::LoadweaverServer::LoadweaverServer;
%ignore API::LoadweaverServer::Initialize;
%ignore API::LoadweaverServer::Finalize;
%ignore API::LoadweaverServer::getClient;
%ignore API::LoadweaverServer::HandleError;
%ignore API::LoadweaverServer::Impl;

LW_API_CLASS(ServiceInfo)
%ignore API::ServiceInfo::Initialize;
%ignore API::ServiceInfo::Finalize;
%ignore API::ServiceInfo::ResolveHostname;

LW_API_CLASS(LoadweaverServerServiceInfo)
%ignore API::LoadweaverServerServiceInfo::LoadweaverServerServiceInfo;
%ignore API::LoadweaverServerServiceInfo::Initialize;
%ignore API::LoadweaverServerServiceInfo::Finalize;
%ignore API::LoadweaverServerServiceInfo::getClient;

%include "api/LoadweaverServer.h"
%include "api/ServiceInfo.h"
%include "api/LoadweaverServerServiceInfo.h"

#endif

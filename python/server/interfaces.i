/* A traffic server's physical interfaces, the port-creation interfaces on
 * them and the users reported for those. Python never creates or deletes
 * any of them: they come from the server connection, borrowed. */

#ifndef LW_INTERFACES_I
#define LW_INTERFACES_I

%{
#include "api/server/LinkStatus.h"
#include "api/server/LinkType.h"
#include "api/server/LoadweaverInterface.h"
#include "api/server/PhysicalInterface.h"
#include "api/server/PhysicalInterfaceType.h"
#include "api/server/User.h"
%}

%include "docs/server/interfaces_docs.i"

/* The messaging-side and observer bases are not exposed. */
%warnfilter(401) API::PhysicalInterface;
%warnfilter(401) API::LoadweaverInterface;
%warnfilter(401) API::User;

LW_API_CLASS(PhysicalInterface)
%ignore API::PhysicalInterface::Initialize;
%ignore API::PhysicalInterface::Finalize;

LW_API_CLASS(LoadweaverInterface)
%ignore API::LoadweaverInterface::Initialize;
%ignore API::LoadweaverInterface::Finalize;

LW_API_CLASS(User)
%ignore API::User::User;
%ignore API::User::Initialize;
%ignore API::User::Finalize;

%include "api/server/PhysicalInterface.h"
%include "api/server/LoadweaverInterface.h"
%include "api/server/User.h"

#endif

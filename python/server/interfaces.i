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

LW_API_CLASS(PhysicalInterface)
/* Interface discovery's business. */
%ignore API::PhysicalInterface::updateDescriptor;
LW_API_CLASS(LoadweaverInterface)
LW_API_CLASS(User)

%include "api/server/PhysicalInterface.h"
%include "api/server/LoadweaverInterface.h"
%include "api/server/User.h"

#endif

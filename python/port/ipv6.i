/* A port's IPv6 layer 3 configuration. Python never creates or deletes one;
 * the port's Layer3IPv6Set and Layer3IPv6Get hand it out borrowed. Lists of
 * addresses come back as owned StringList objects. */

#ifndef LW_PORT_IPV6_I
#define LW_PORT_IPV6_I

%{
#include "api/port/IPv6Configuration.h"
%}

%include "docs/port/ipv6_docs.i"

LW_API_CLASS(IPv6Configuration)

/* The prefix split is the library's own step before "IPv6.AddManualIP". */
%ignore API::IPv6Configuration::GetIPv6AddressWithoutNetmask;

%include "api/port/IPv6Configuration.h"

#endif

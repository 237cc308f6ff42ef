/* A port's IPv4 layer 3 configuration. Python never creates or deletes one;
 * the port's Layer3IPv4Set and Layer3IPv4Get hand it out borrowed. */

#ifndef LW_PORT_IPV4_I
#define LW_PORT_IPV4_I

%{
#include "api/port/IPv4Configuration.h"
%}

%include "docs/port/ipv4_docs.i"

LW_API_CLASS(IPv4Configuration)

/* The const form returns the same port. */
%ignore API::IPv4Configuration::GetLoadweaverPort() const;

%include "api/port/IPv4Configuration.h"

#endif

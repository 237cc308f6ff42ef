/* DHCP of a port: the DHCPv4 and DHCPv6 clients of the IPv4 and IPv6
 * configurations and their session information. Python never creates or
 * deletes one: ProtocolDhcpGet and the session-information getters hand
 * them out borrowed, and a removed object's handle raises ReferenceError. */

#ifndef LW_DHCP_I
#define LW_DHCP_I

%{
#include "api/dhcp/DHCPv4Protocol.h"
#include "api/dhcp/DHCPv4SessionInfo.h"
#include "api/dhcp/DHCPv6Protocol.h"
#include "api/dhcp/DHCPv6SessionInfo.h"
%}

%include "docs/dhcp/dhcp_docs.i"

/* The client and its session information of one version. */
%define LW_DHCP_FAMILY(Protocol, Info)
LW_API_CLASS(Protocol)
%include "api/dhcp/Protocol.h"
LW_API_CLASS(Info)
%include "api/dhcp/Info.h"
%enddef

LW_DHCP_FAMILY(DHCPv4Protocol, DHCPv4SessionInfo)
LW_DHCP_FAMILY(DHCPv6Protocol, DHCPv6SessionInfo)

#endif

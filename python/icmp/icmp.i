/* ICMP echo of a port: the ICMP and ICMPv6 protocol objects of the IPv4 and
 * IPv6 configurations, their echo sessions and the sessions' statistics.
 * Python never creates or deletes one: ProtocolIcmpGet, SessionAdd and
 * SessionInfoGet hand them out borrowed, and a removed object's handle
 * raises ReferenceError. */

#ifndef LW_ICMP_I
#define LW_ICMP_I

%{
#include "api/icmp/ICMPEchoSession.h"
#include "api/icmp/ICMPEchoSessionInfo.h"
#include "api/icmp/ICMPProtocol.h"
#include "api/icmp/ICMPv6EchoSession.h"
#include "api/icmp/ICMPv6EchoSessionInfo.h"
#include "api/icmp/ICMPv6Protocol.h"
%}

%include "results/families.i"
%include "docs/icmp/icmp_docs.i"

/* The protocol object, its session and the session's statistics of one
 * family. */
%define LW_ECHO_FAMILY(Protocol, Session, Info)
LW_API_CLASS(Protocol)
%include "api/icmp/Protocol.h"
LW_API_CLASS(Session)
%include "api/icmp/Session.h"
LW_RESULT_REFRESHABLE(Info)
%include "api/icmp/Info.h"
%enddef

%ignore API::ICMPv6EchoSession::GetICMPv6Protocol() const;

LW_ECHO_FAMILY(ICMPProtocol, ICMPEchoSession, ICMPEchoSessionInfo)
LW_ECHO_FAMILY(ICMPv6Protocol, ICMPv6EchoSession, ICMPv6EchoSessionInfo)

#endif

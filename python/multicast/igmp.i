/* IGMP multicast of a port: the IGMP protocol object of an IPv4
 * configuration, its member sessions of versions 1 to 3 and the counter
 * objects of a session and of the protocol. Python never creates or deletes
 * one: ProtocolIgmpGet, the Add functions and the counter getters hand them
 * out borrowed, and a removed object's handle raises ReferenceError. The
 * join, leave and listen schedules are for C++ callers only. */

#ifndef LW_IGMP_I
#define LW_IGMP_I

%{
#include "api/multicast/IGMPMemberSession.h"
#include "api/multicast/IGMPMemberSessionInfo.h"
#include "api/multicast/IGMPProtocol.h"
#include "api/multicast/IGMPProtocolInfo.h"
#include "api/multicast/IGMPv1MemberSession.h"
#include "api/multicast/IGMPv2MemberSession.h"
#include "api/multicast/IGMPv3MemberSession.h"
%}

%include "results/families.i"
%include "docs/multicast/igmp_docs.i"

LW_API_CLASS(IGMPProtocol)
%ignore API::IGMPProtocol::SessionGet;
%include "api/multicast/IGMPProtocol.h"

LW_RESULT_SNAPSHOT(IGMPProtocolInfo)
%ignore API::IGMPProtocolInfo::GetIGMPProtocol;
%include "api/multicast/IGMPProtocolInfo.h"

LW_API_CLASS(IGMPMemberSession)
%ignore API::IGMPMemberSession::GetIGMPProtocol;
%include "api/multicast/IGMPMemberSession.h"

LW_RESULT_SNAPSHOT(IGMPMemberSessionInfo)
%ignore API::IGMPMemberSessionInfo::GetIGMPMemberSession;
%include "api/multicast/IGMPMemberSessionInfo.h"

/* A session of one version; its schedule factory is the library's. */
%define LW_IGMP_SESSION(Name)
LW_API_CLASS(Name)
%ignore API::Name::createSchedule;
%include "api/multicast/Name.h"
%enddef

LW_IGMP_SESSION(IGMPv1MemberSession)
LW_IGMP_SESSION(IGMPv2MemberSession)
LW_IGMP_SESSION(IGMPv3MemberSession)

#endif

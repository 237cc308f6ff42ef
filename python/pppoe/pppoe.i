/* PPPoE of a port: its PPPoE clients, the PPP object over each, and the
 * PPP object's authentication (PAP, CHAP) and network control protocols
 * (IPCP, IPv6CP). Python never creates or deletes one: Layer25PPPoEAdd,
 * PppGet and the PPP object's Add operations hand them out borrowed, and a
 * removed client's handles (its PPP object's and sub-protocols' too) raise
 * ReferenceError. The two abstract bases keep their delete_ functions, which
 * only drop Python's claim: the PPP object alone frees its sub-protocols. */

#ifndef LW_PPPOE_I
#define LW_PPPOE_I

%{
#include "api/pppoe/CHAPProtocol.h"
#include "api/pppoe/IPv4CPProtocol.h"
#include "api/pppoe/IPv6CPProtocol.h"
#include "api/pppoe/PAPProtocol.h"
#include "api/pppoe/PPPAuthProtocol.h"
#include "api/pppoe/PPPNetworkControlProtocol.h"
#include "api/pppoe/PPPProtocol.h"
#include "api/pppoe/PPPoEClient.h"
%}

%include "docs/pppoe/pppoe_docs.i"

LW_API_CLASS(PPPoEClient)
%ignore API::PPPoEClient::createSchedule;
%include "api/pppoe/PPPoEClient.h"

LW_API_CLASS(PPPProtocol)
%include "api/pppoe/PPPProtocol.h"

LW_API_CLASS_DELETE(PPPAuthProtocol)
%include "api/pppoe/PPPAuthProtocol.h"
LW_API_CLASS(PAPProtocol)
%include "api/pppoe/PAPProtocol.h"
LW_API_CLASS(CHAPProtocol)
%include "api/pppoe/CHAPProtocol.h"

LW_API_CLASS_DELETE(PPPNetworkControlProtocol)
%include "api/pppoe/PPPNetworkControlProtocol.h"
LW_API_CLASS(IPv4CPProtocol)
%include "api/pppoe/IPv4CPProtocol.h"
LW_API_CLASS(IPv6CPProtocol)
%include "api/pppoe/IPv6CPProtocol.h"

#endif

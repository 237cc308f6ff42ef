/* The TCP connection behind an HTTP exchange: HTTPSessionInfo_
 * TcpSessionInfoGet hands out its TCPSessionInfo borrowed, and it hands out
 * its result snapshot and history borrowed (results/tcp_results.i). Python
 * never creates or deletes one; after its HTTP session information is gone
 * its handle raises ReferenceError. States come back as plain ints
 * (TCPConnectionState_ constants), the algorithm as
 * TCPCongestionAvoidanceAlgorithm_ constants. */

#ifndef LW_TCP_I
#define LW_TCP_I

%{
#include "api/tcp/TCPSessionInfo.h"
#include "api/results/TCPResultHistory.h"
#include "api/results/TCPResultSnapshot.h"
%}

%include "docs/tcp/tcp_docs.i"

LW_API_CLASS(TCPSessionInfo)
%ignore API::TCPSessionInfo::RegisterAttributes;
%include "api/tcp/TCPSessionInfo.h"

#endif

/* MLD multicast of a port: the MLD protocol object of an IPv6
 * configuration, its listener sessions of versions 1 and 2, the counter
 * objects of a session and of the protocol, and the sessions' schedules.
 * The protocol, sessions and counter objects are library-owned and handed
 * out borrowed (a removed object's handle raises ReferenceError). The three
 * schedule classes are Python's: new_ makes one, delete_ (or the release of
 * its handle) frees it and sends nothing. They are declared here without
 * their bases (SWIG knows nothing of ScheduleHelper<T>), so functions that
 * take a Schedule refuse them; their sending operations raise once their
 * session is gone. */

#ifndef LW_MLD_I
#define LW_MLD_I

%{
#include "api/multicast/MLDMulticastListenerSession.h"
#include "api/multicast/MLDMulticastListenerSessionInfo.h"
#include "api/multicast/MLDProtocol.h"
#include "api/multicast/MLDProtocolInfo.h"
#include "api/multicast/MLDv1MulticastListenerSession.h"
#include "api/multicast/MLDv2MulticastListenerSession.h"
%}

%include "results/families.i"
%include "docs/multicast/mld_docs.i"

LW_API_CLASS(MLDProtocol)
%ignore API::MLDProtocol::SessionGet;
%include "api/multicast/MLDProtocol.h"

LW_RESULT_SNAPSHOT(MLDProtocolInfo)
%ignore API::MLDProtocolInfo::GetMLDProtocol;
%include "api/multicast/MLDProtocolInfo.h"

LW_API_CLASS(MLDMulticastListenerSession)
%ignore API::MLDMulticastListenerSession::GetMLDProtocol;
%include "api/multicast/MLDMulticastListenerSession.h"

LW_RESULT_SNAPSHOT(MLDMulticastListenerSessionInfo)
%ignore API::MLDMulticastListenerSessionInfo::GetMLDMulticastListenerSession;
%include "api/multicast/MLDMulticastListenerSessionInfo.h"

/* The schedules: constructor, destructor and, for the listen schedule, its
 * filter; the rest of a Schedule is for C++ callers. */
%warnfilter(401) API::MLDv1StartListening;
%warnfilter(401) API::MLDv1StopListening;
%warnfilter(401) API::MLDv2IPMulticastListen;
%ignore API::MLDv1StartListening::Initialize;
%ignore API::MLDv1StartListening::Finalize;
%ignore API::MLDv1StopListening::Initialize;
%ignore API::MLDv1StopListening::Finalize;

%define LW_MLD_SESSION(Name)
LW_API_CLASS(Name)
%ignore API::Name::createSchedule;
%include "api/multicast/Name.h"
%enddef

LW_MLD_SESSION(MLDv1MulticastListenerSession)
LW_MLD_SESSION(MLDv2MulticastListenerSession)

#endif

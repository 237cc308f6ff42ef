/* The receive results of ports: the port's result snapshot and history, the
 * history's samples, and the unicast, broadcast and combined counter sets
 * both snapshot and sample hold. The port's getters (LoadweaverPort_ResultGet,
 * LoadweaverPort_ResultHistoryGet) hand them out borrowed; a counter set
 * goes with its snapshot's Clear or its sample, a sample with its history's
 * Clear or a new sampling interval (handles then raise ReferenceError). */

#ifndef LW_PORT_RESULTS_I
#define LW_PORT_RESULTS_I

%{
#include "api/results/LoadweaverPortResultData.h"
#include "api/results/LoadweaverPortResultHistory.h"
#include "api/results/LoadweaverPortResultRxData.h"
#include "api/results/LoadweaverPortResultSnapshot.h"
%}

%include "results/families.i"
%include "docs/results/port_results_docs.i"

/* The set kind's names are module constants of their own (constants.i);
 * its converter is in functions.i; the stream operator is for C++ callers;
 * the owner's refresh (SetResults) is the library's. */
LW_API_CLASS(LoadweaverPortResultRxData)
%ignore API::LoadweaverPortResultRxData::CounterMap;
%ignore API::LoadweaverPortResultRxData::SetResults;
%ignore API::ConvertCounterType;
%ignore API::operator<<(std::ostream&, API::LoadweaverPortResultRxData::CounterType);
%rename("$ignore", %$isenumitem) "";
%include "api/results/LoadweaverPortResultRxData.h"
%rename("%s", %$isenumitem) "";
%rename("%s") API::ConvertCounterType;

LW_API_CLASS(LoadweaverPortResultData)
%ignore API::LoadweaverPortResultData::Counters;
%ignore API::LoadweaverPortResultData::UpdateCounters;
%ignore API::LoadweaverPortResultData::UpdateCombined;
%include "api/results/LoadweaverPortResultData.h"

/* The one result whose own refresh step scripts call; Clear is local. */
LW_RESULT_REFRESHABLE(LoadweaverPortResultSnapshot)
%rename("%s") API::LoadweaverPortResultSnapshot::RefreshImpl;
%include "api/results/LoadweaverPortResultSnapshot.h"

LW_RESULT_HISTORY(LoadweaverPortResultHistory, LoadweaverPortResultData)
%include "api/results/LoadweaverPortResultHistory.h"

#endif

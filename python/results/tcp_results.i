/* The TCP results of an HTTP exchange: the snapshot, the history and its
 * samples. TCPSessionInfo_ResultGet and TCPSessionInfo_ResultHistoryGet hand
 * them out borrowed; the history's lists come back as tuples. The two
 * origin times of a sample (TimeFirstSnapshotCreated, TimeSnapshotRequested)
 * are the C++ classes' only. */

#ifndef LW_TCP_RESULTS_I
#define LW_TCP_RESULTS_I

%{
#include "api/results/TCPResultData.h"
#include "api/results/TCPResultHistory.h"
#include "api/results/TCPResultSnapshot.h"
%}

%include "results/families.i"
%include "docs/results/tcp_results_docs.i"
/* The getters both classes declare. */
%include "api/results/TCPResultCounterGetters.h"

LW_RESULT_SNAPSHOT(TCPResultSnapshot)
%ignore API::TCPResultSnapshot::CounterMap;
%ignore API::TCPResultSnapshot::update;
%ignore API::TCPResultSnapshot::TimeFirstSnapshotCreated;
%ignore API::TCPResultSnapshot::TimeSnapshotRequested;
%include "api/results/TCPResultSnapshot.h"

LW_RESULT_SAMPLE(TCPResultData)
%ignore API::TCPResultData::TimeFirstSnapshotCreated;
%ignore API::TCPResultData::TimeSnapshotRequested;
%include "api/results/TCPResultData.h"

LW_RESULT_HISTORY_SPELLED(TCPResultHistory, TCPResultData, std::size_t, std::int64_t)
%ignore API::TCPResultHistory::GetTCPSessionInfo;
%include "api/results/TCPResultHistory.h"

#endif

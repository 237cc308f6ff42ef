/* The results of one HTTP exchange: the snapshot, the history and its
 * samples. HTTPSessionInfo_ResultGet and _ResultHistoryGet (and those of
 * the client and, per key, the server) hand them out borrowed. The getters
 * with a default value take it always: the module fills in none. */

#ifndef LW_HTTP_RESULTS_I
#define LW_HTTP_RESULTS_I

%{
#include "api/results/HTTPResultData.h"
#include "api/results/HTTPResultHistory.h"
#include "api/results/HTTPResultSnapshot.h"
%}

%include "results/families.i"
%include "docs/results/http_results_docs.i"

LW_RESULT_SNAPSHOT(HTTPResultSnapshot)
%ignore API::HTTPResultSnapshot::CounterMap;
%ignore API::HTTPResultSnapshot::TimeFirstSnapshotCreated;
%ignore API::HTTPResultSnapshot::TimeSnapshotRequested;
%ignore API::HTTPResultSnapshot::update;
%include "api/results/HTTPResultSnapshot.h"

LW_RESULT_SAMPLE(HTTPResultData)
%ignore API::HTTPResultData::TimeFirstSnapshotCreated;
%ignore API::HTTPResultData::TimeSnapshotRequested;
%ignore API::HTTPResultData::getRxDuration;
%ignore API::HTTPResultData::getTxDuration;
%include "api/results/HTTPResultData.h"

LW_RESULT_HISTORY_SPELLED(HTTPResultHistory, HTTPResultData, std::size_t, std::int64_t)
%ignore API::HTTPResultHistory::GetHTTPSessionInfo;
%include "api/results/HTTPResultHistory.h"

#endif

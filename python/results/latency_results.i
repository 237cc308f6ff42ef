/* The results of the basic latency analysers: the snapshot, the history and
 * its samples. LatencyBasic_ResultGet and LatencyBasic_ResultHistoryGet
 * hand them out borrowed. */

#ifndef LW_LATENCY_RESULTS_I
#define LW_LATENCY_RESULTS_I

%{
#include "api/results/LatencyBasicResultData.h"
#include "api/results/LatencyBasicResultHistory.h"
#include "api/results/LatencyBasicResultSnapshot.h"
%}

%include "results/families.i"
%include "docs/results/latency_results_docs.i"

LW_RESULT_SNAPSHOT(LatencyBasicResultSnapshot)
%include "api/results/LatencyBasicResultSnapshot.h"

LW_RESULT_SAMPLE(LatencyBasicResultData)
%include "api/results/LatencyBasicResultData.h"

LW_RESULT_HISTORY_SPELLED(LatencyBasicResultHistory, LatencyBasicResultData, std::size_t, std::int64_t)
%include "api/results/LatencyBasicResultHistory.h"

#endif

/* The results of multi-session flows and servers: the snapshot, the
 * history and its samples. HTTPMultiClient_ResultGet, _ResultHistoryGet
 * and those of HTTPMultiServer hand them out borrowed; the history's lists
 * come as HTTPMultiDataList containers of borrowed samples. The getters
 * with a default value take it always: the module fills in none. */

#ifndef LW_HTTP_MULTI_RESULTS_I
#define LW_HTTP_MULTI_RESULTS_I

%{
#include "api/results/HTTPMultiResultData.h"
#include "api/results/HTTPMultiResultHistory.h"
#include "api/results/HTTPMultiResultSnapshot.h"
%}

%include "results/families.i"
%include "docs/results/http_multi_results_docs.i"
/* The getters both classes declare. */
%include "api/results/HTTPMultiResultCounterGetters.h"

LW_API_CLASS(HTTPMultiResultSnapshot)
%ignore API::HTTPMultiResultSnapshot::Create;
%ignore API::HTTPMultiResultSnapshot::CounterMap;
%ignore API::HTTPMultiResultSnapshot::setResult;
%ignore API::HTTPMultiResultSnapshot::ClockSet;
%include "api/results/HTTPMultiResultSnapshot.h"

LW_API_CLASS(HTTPMultiResultData)
%ignore API::HTTPMultiResultData::CounterMap;
%include "api/results/HTTPMultiResultData.h"

LW_RESULT_HISTORY_LISTED(HTTPMultiResultHistory, HTTPMultiResultData, std::size_t)
%include "api/results/HTTPMultiResultHistory.h"

#endif

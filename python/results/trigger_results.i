/* The results of the basic triggers: the snapshot, the history and the
 * samples of both (the snapshot's current sample stays inside it).
 * TriggerBasic_ResultGet and TriggerBasic_ResultHistoryGet hand them out
 * borrowed. TriggerBasicResultData_TypeGet answers ResultDataType_Cumulative
 * or ResultDataType_Interval. */

#ifndef LW_TRIGGER_RESULTS_I
#define LW_TRIGGER_RESULTS_I

%{
#include "api/results/TriggerBasicResultData.h"
#include "api/results/TriggerBasicResultHistory.h"
#include "api/results/TriggerBasicResultSnapshot.h"
%}

%include "results/families.i"
%include "docs/results/trigger_results_docs.i"

LW_RESULT_SNAPSHOT(TriggerBasicResultSnapshot)
%include "api/results/TriggerBasicResultSnapshot.h"

LW_RESULT_SAMPLE(TriggerBasicResultData)
%ignore API::TriggerBasicResultData::ResultHistoryGet;
%include "api/results/TriggerBasicResultData.h"

LW_RESULT_HISTORY_SPELLED(TriggerBasicResultHistory, TriggerBasicResultData, std::size_t, std::int64_t)
%include "api/results/TriggerBasicResultHistory.h"

#endif

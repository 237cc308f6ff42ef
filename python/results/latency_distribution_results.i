/* The results of the latency distribution analyser: its result snapshot,
 * its result history and the history's samples. The bucket counts come
 * back as an owned Int64List, a copy. Every LatencyDistribution_ResultGet
 * makes a new snapshot and deletes the previous one, whose handles then
 * raise ReferenceError. */

#ifndef LW_LATENCY_DISTRIBUTION_RESULTS_I
#define LW_LATENCY_DISTRIBUTION_RESULTS_I

%{
#include "api/results/LatencyDistributionResultData.h"
#include "api/results/LatencyDistributionResultHistory.h"
#include "api/results/LatencyDistributionResultSnapshot.h"
%}

%include "results/families.i"
%include "docs/results/latency_distribution_results_docs.i"

LW_RESULT_SNAPSHOT(LatencyDistributionResultSnapshot)
%include "api/results/LatencyDistributionResultSnapshot.h"

LW_RESULT_SAMPLE(LatencyDistributionResultData)
%ignore API::LatencyDistributionResultData::BucketCounts;
%include "api/results/LatencyDistributionResultData.h"

LW_RESULT_HISTORY_SPELLED(LatencyDistributionResultHistory, LatencyDistributionResultData, std::size_t, std::int64_t)
LW_TUPLE_RESULT_VALUE(CumulativeCompletedGet, LatencyDistributionResultData)
LW_TUPLE_RESULT_VALUE(IntervalCompletedGet, LatencyDistributionResultData)
%include "api/results/LatencyDistributionResultHistory.h"

#endif

/* The results of the out-of-sequence analyser: its result snapshot, its
 * result history and the history's samples. OutOfSequence_ResultGet and
 * OutOfSequence_ResultHistoryGet hand them out borrowed. */

#ifndef LW_OUT_OF_SEQUENCE_RESULTS_I
#define LW_OUT_OF_SEQUENCE_RESULTS_I

%{
#include "api/results/OutOfSequenceResultData.h"
#include "api/results/OutOfSequenceResultHistory.h"
#include "api/results/OutOfSequenceResultSnapshot.h"
%}

%include "results/families.i"
%include "docs/results/out_of_sequence_results_docs.i"

LW_RESULT_SNAPSHOT(OutOfSequenceResultSnapshot)
%include "api/results/OutOfSequenceResultSnapshot.h"

LW_RESULT_SAMPLE(OutOfSequenceResultData)
%include "api/results/OutOfSequenceResultData.h"

LW_RESULT_HISTORY_SPELLED(OutOfSequenceResultHistory, OutOfSequenceResultData, std::size_t, std::int64_t)
%include "api/results/OutOfSequenceResultHistory.h"

#endif

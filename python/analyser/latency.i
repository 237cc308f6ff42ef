/* The latency analysers: basic latency and latency distribution. The
 * distribution's range comes back as an owned Int64Pair (first the minimum,
 * second the maximum, in nanoseconds), a copy: changing it changes nothing
 * on the analyser. LatencyDistribution_FrameTagSet is the analyser's own
 * operation, which compares no tag types; TaggedRx_FrameTagSet on the same
 * object runs the tagged base's, which does. Included by
 * analyser/analyser.i. */

#ifndef LW_ANALYSER_LATENCY_I
#define LW_ANALYSER_LATENCY_I

LW_API_CLASS(LatencyBasic)
LW_RECEIVE_TAG_OPERATIONS_HIDDEN(LatencyBasic)
%include "api/analyser/LatencyBasic.h"

LW_API_CLASS(LatencyDistribution)
LW_RECEIVE_TAG_OPERATIONS_HIDDEN(LatencyDistribution)
%include "api/analyser/LatencyDistribution.h"

#endif

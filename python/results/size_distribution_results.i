/* The result of the size-distribution triggers: one snapshot, handed out
 * borrowed by TriggerSizeDistribution_ResultGet. Its PacketCountGet is
 * overloaded: all packets, or those of one frame size. */

#ifndef LW_SIZE_DISTRIBUTION_RESULTS_I
#define LW_SIZE_DISTRIBUTION_RESULTS_I

%{
#include "api/results/TriggerSizeDistributionResultSnapshot.h"
%}

%include "results/families.i"
%include "docs/results/size_distribution_results_docs.i"

LW_RESULT_SNAPSHOT(TriggerSizeDistributionResultSnapshot)
%include "api/results/TriggerSizeDistributionResultSnapshot.h"

#endif

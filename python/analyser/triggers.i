/* The counting analysers: the basic trigger and the size-distribution
 * trigger. Included by analyser/analyser.i. */

#ifndef LW_ANALYSER_TRIGGERS_I
#define LW_ANALYSER_TRIGGERS_I

LW_API_CLASS(TriggerBasic)
%include "api/analyser/TriggerBasic.h"

LW_API_CLASS(TriggerSizeDistribution)
%include "api/analyser/TriggerSizeDistribution.h"

#endif

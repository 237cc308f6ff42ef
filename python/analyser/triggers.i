/* The counting analysers: the basic trigger and the size-distribution
 * trigger. Included by analyser/analyser.i. */

#ifndef LW_ANALYSER_TRIGGERS_I
#define LW_ANALYSER_TRIGGERS_I

LW_API_CLASS(TriggerBasic)
%ignore API::TriggerBasic::ResultGet;
%ignore API::TriggerBasic::ResultHistoryGet;
%include "api/analyser/TriggerBasic.h"

LW_API_CLASS(TriggerSizeDistribution)
%ignore API::TriggerSizeDistribution::ResultGet;
%include "api/analyser/TriggerSizeDistribution.h"

#endif

/* The receive analysers of a port: the receive-filter base (Rx), the
 * counting base (Trigger), the tagged base (TaggedRx) and its time-stamp
 * form (Latency), and the five analysers the port's families hand out.
 * Python never creates or deletes one: LoadweaverPort_RxTriggerBasicAdd and
 * its four siblings hand them out borrowed, and a removed one's handle
 * raises ReferenceError.
 *
 * Rx_ functions accept every receive object and run its own kind's filter
 * operations; TaggedRx_ functions every tagged analyser. Trigger and Latency
 * have no functions of their own. The nine operations through which a
 * receive tag reaches its analyser stay with the library: a script reaches
 * them through the FrameTagRx_ functions on the tag from
 * TaggedRx_FrameTagGet. The result objects of the basic trigger, the
 * size-distribution trigger and the basic latency analyser are in
 * results/ (trigger_results.i, size_distribution_results.i,
 * latency_results.i). */

#ifndef LW_ANALYSER_I
#define LW_ANALYSER_I

%{
#include "api/analyser/Latency.h"
#include "api/analyser/LatencyBasic.h"
#include "api/analyser/LatencyDistribution.h"
#include "api/analyser/OutOfSequence.h"
#include "api/analyser/Rx.h"
#include "api/analyser/TaggedRx.h"
#include "api/analyser/Trigger.h"
#include "api/analyser/TriggerBasic.h"
#include "api/analyser/TriggerSizeDistribution.h"
%}

%include "docs/analyser/triggers_docs.i"
%include "docs/analyser/latency_docs.i"
%include "docs/analyser/outofsequence_docs.i"

/* The receive tag's way to its analyser, hidden on every class that
 * declares it. */
%define LW_RECEIVE_TAG_OPERATIONS_HIDDEN(Name)
%ignore API::Name::SetTagFormat;
%ignore API::Name::SetTagMetrics;
%ignore API::Name::SetTagPosition;
%ignore API::Name::SetDefaultTagFormat;
%ignore API::Name::SetDefaultTagMetrics;
%ignore API::Name::SetDefaultTagPosition;
%ignore API::Name::GetTagFormat;
%ignore API::Name::GetTagMetrics;
%ignore API::Name::GetTagPosition;
%enddef

LW_API_CLASS(Rx)
%include "api/analyser/Rx.h"

LW_API_CLASS(Trigger)
%include "api/analyser/Trigger.h"

LW_API_CLASS(TaggedRx)
LW_RECEIVE_TAG_OPERATIONS_HIDDEN(TaggedRx)
%include "api/analyser/TaggedRx.h"

LW_API_CLASS(Latency)
%include "api/analyser/Latency.h"

%include "analyser/triggers.i"
%include "analyser/latency.i"
%include "analyser/outofsequence.i"

#endif

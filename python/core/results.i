/* The base of every result object, so that lists of results can be handed
 * to the batched refresh (Loadweaver_ResultsRefresh). It has no operations of
 * its own; a single result is refreshed with AbstractObject_Refresh. */

#ifndef LW_RESULTS_I
#define LW_RESULTS_I

%{
#include "api/core/AbstractRefreshableResult.h"
%}

LW_API_CLASS_DELETE(AbstractRefreshableResult)

%include "api/core/AbstractRefreshableResult.h"

#endif

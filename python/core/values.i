/* Value types: sizes, durations and rates. Python constructs and owns these;
 * every value returned by an operation is an owned copy. */

#ifndef LW_VALUES_I
#define LW_VALUES_I

%{
#include "api/core/DataRate.h"
#include "api/core/DataSize.h"
#include "api/core/Duration.h"
%}

%include "docs/core/values_docs.i"

/* Comparison and stream operators are for C++ callers. */
%ignore API::operator<;
%ignore API::operator==;
%ignore API::operator<<;

%include "api/core/DataSize.h"
%include "api/core/Duration.h"
%include "api/core/DataRate.h"

#endif

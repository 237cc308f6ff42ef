/* Value types: sizes, durations and rates. Python constructs and owns these;
 * every value returned by an operation is an owned copy. */

#ifndef LW_VALUES_I
#define LW_VALUES_I

%{
#include "api/DataRate.h"
#include "api/DataSize.h"
#include "api/Duration.h"
%}

%include "docs/values_docs.i"

/* Comparison and stream operators are for C++ callers. */
%ignore API::operator<;
%ignore API::operator==;
%ignore API::operator<<;

%include "api/DataSize.h"
%include "api/Duration.h"
%include "api/DataRate.h"

#endif

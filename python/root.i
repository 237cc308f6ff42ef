/* The root object: the entry point of every script. */

#ifndef LW_ROOT_I
#define LW_ROOT_I

%{
#include "api/Loadweaver.h"
%}

%include "docs/root_docs.i"

/* The observer base is not exposed. */
%warnfilter(401) API::Loadweaver;
LW_API_CLASS(Loadweaver)
%ignore API::Loadweaver::Initialize;
%ignore API::Loadweaver::Finalize;
/* Installed with the other constants (constants.i). */
%ignore API::Loadweaver::DefaultTimeout;

%include "api/Loadweaver.h"

#endif

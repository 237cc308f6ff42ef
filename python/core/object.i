/* The object base every API object derives from: its parent, its refresh and
 * its textual description. */

#ifndef LW_OBJECT_I
#define LW_OBJECT_I

%{
#include "api/core/AbstractObject.h"
%}

%include "docs/core/object_docs.i"

LW_API_CLASS(AbstractObject)
%ignore API::AbstractObject::ParentGet() const;
%ignore API::DescriptionFormat::PlainText;

%include "api/core/AbstractObject.h"

#endif

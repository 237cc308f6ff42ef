/* The object base every API object derives from: its parent, its refresh and
 * its textual description. */

#ifndef LW_OBJECT_I
#define LW_OBJECT_I

%{
#include "api/core/AbstractObject.h"
%}

%include "docs/core/object_docs.i"

/* The description tree, back references and live-object records behind the
 * base are not exposed. */
%warnfilter(401) API::AbstractObject;
LW_API_CLASS(AbstractObject)
%ignore API::AbstractObject::Initialize;
%ignore API::AbstractObject::Finalize;
%ignore API::AbstractObject::RefreshImpl;
%ignore API::AbstractObject::ParentGet() const;
%ignore API::DescriptionFormat::PlainText;

%include "api/core/AbstractObject.h"

#endif

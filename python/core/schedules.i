/* Schedule groups: members prepared, started and stopped together. The root
 * creates and owns the groups (Loadweaver_ScheduleGroupCreate); Python never
 * creates or deletes one. */

#ifndef LW_SCHEDULES_I
#define LW_SCHEDULES_I

%{
#include "api/core/GroupSchedulableObject.h"
#include "api/core/ScheduleGroup.h"
#include "api/core/ScheduleGroupStatus.h"
%}

%include "docs/core/schedules_docs.i"

/* The group-membership base of streams, schedules and HTTP clients: no
 * object of the tree by itself, so it has no liveness record; its delete_
 * only drops Python's claim. */
%warnfilter(401) API::GroupSchedulableObject;
%nodefaultctor API::GroupSchedulableObject;
%ignore API::GroupSchedulableObject::GroupSchedulableObject;
%feature("unref") API::GroupSchedulableObject "(void)$this;";
%include "api/core/GroupSchedulableObject.h"

LW_API_CLASS(ScheduleGroup)

/* The members as a tuple of AbstractObject proxies, none owning. */
%typemap(out) std::vector< API::AbstractObject * > MembersGet {
  static swig_type_info* lw_element = SWIG_TypeQuery("API::AbstractObject *");
  $result = PyTuple_New((Py_ssize_t)$1.size());
  if (!$result) SWIG_fail;
  for (std::size_t i = 0; i < $1.size(); ++i) {
    PyObject* item = SWIG_NewPointerObj(%as_voidptr(($1)[i]), lw_element, 0);
    if (!item) { Py_DECREF($result); $result = 0; SWIG_fail; }
    PyTuple_SET_ITEM($result, (Py_ssize_t)i, item);
  }
}

%ignore API::ScheduleGroup::ServerOrder;

%include "api/core/ScheduleGroup.h"

#endif

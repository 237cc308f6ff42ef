/* Schedule groups: members prepared, started and stopped together. The root
 * creates and owns the groups (Loadweaver_ScheduleGroupCreate); Python never
 * creates or deletes one. */

#ifndef LW_SCHEDULES_I
#define LW_SCHEDULES_I

%{
#include "api/core/GroupSchedulableObject.h"
#include "api/core/SchedulableObject.h"
#include "api/core/Schedule.h"
#include "api/core/ScheduleGroup.h"
#include "api/core/ScheduleGroupStatus.h"
#include "api/server/LoadweaverServer.h"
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

/* Protocol objects that own server-side schedules. Their schedules come
 * from the owner's own operations (an HTTP client's request start type, a
 * multicast session's join); Python never makes one directly. */
LW_API_CLASS_DELETE(SchedulableObject)
%ignore API::SchedulableObject::createSchedule;
%ignore API::SchedulableObject::addSchedule;
%ignore API::SchedulableObject::createTypedSchedule;
%include "api/core/SchedulableObject.h"

LW_API_CLASS(Schedule)
/* The read-only form has no function of its own. */
%ignore API::Schedule::GetSchedulableObject() const;
%ignore API::Schedule::RequireOwner;
%include "api/core/Schedule.h"

LW_API_CLASS(ScheduleGroup)

/* None for a member is a null reference (ValueError), as for every other
 * reference argument, not "no overload matches": the overloads' type tests
 * let it through to the first form, whose conversion reports it. */
%define LW_MEMBER_TYPECHECK(Class)
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER, noblock=1) API::Class & {
  void *vptr = 0;
  int res = ($input == Py_None) ? SWIG_OK : SWIG_ConvertPtr($input, &vptr, $descriptor, SWIG_POINTER_NO_NULL | LW_POINTER_TYPECHECK);
  $1 = SWIG_CheckState(res);
}
%enddef
LW_MEMBER_TYPECHECK(Schedule)

/* The members as a tuple of AbstractObject proxies, none owning. */
LW_TUPLE_RESULT_VALUE(MembersGet, AbstractObject)

%ignore API::ScheduleGroup::ServerOrder;

%include "api/core/ScheduleGroup.h"
%typemap(typecheck) API::Schedule &;

#endif

/*
 * Tracks which ScheduleGroup the object belongs to. Joining a new group first removes the object
 * from the previous one, and unsetting only clears the link without telling the group.
 */
#include "api/core/GroupSchedulableObject.h"

#include "api/core/ScheduleGroup.h"

namespace API {

GroupSchedulableObject::GroupSchedulableObject() = default;

GroupSchedulableObject::~GroupSchedulableObject() = default;

void GroupSchedulableObject::SetScheduleGroup(ScheduleGroup& group) {
    // The early return keeps the group being joined from having MembersRemove called on it.
    if (fGroup.get() == &group) return;
    if (ScheduleGroup* previous = fGroup.get()) previous->MembersRemove(*this);
    fGroup.reset(&group);
}

void GroupSchedulableObject::UnsetScheduleGroup() { fGroup.clear(); }

}  // namespace API

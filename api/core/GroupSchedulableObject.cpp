#include "api/core/GroupSchedulableObject.h"

namespace API {

GroupSchedulableObject::GroupSchedulableObject() = default;

GroupSchedulableObject::~GroupSchedulableObject() = default;

void GroupSchedulableObject::UnsetScheduleGroup() { fGroup.clear(); }

}  // namespace API

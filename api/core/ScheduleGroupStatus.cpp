/*
 * Maps each ScheduleGroupStatus to the lower-case text used for the group's "Status" attribute,
 * with Configuration written as "configure". The conversion looks the status up in the table
 * through Detail::EnumToText.
 */
#include "api/core/ScheduleGroupStatus.h"

#include "api/detail/EnumTexts.h"

namespace API {

namespace {
const Detail::EnumText<ScheduleGroupStatus> kScheduleGroupStatusTexts[] = {
    {ScheduleGroupStatus::Configuration, "configure"},
    {ScheduleGroupStatus::Prepared, "prepared"},
    {ScheduleGroupStatus::Started, "started"},
    {ScheduleGroupStatus::Stopped, "stopped"},
    {ScheduleGroupStatus::Error, "error"},
};
}  // namespace

std::string ConvertScheduleGroupStatusToString(ScheduleGroupStatus status) {
    return Detail::EnumToText(kScheduleGroupStatusTexts, status);
}

}  // namespace API

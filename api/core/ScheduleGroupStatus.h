#pragma once
// Where a schedule group stands in the order prepare, start, stop.
//
// Stateless converter; any thread.
#include <string>

namespace API {

// Error is never set by a group; it exists for its text and its constant.
enum class ScheduleGroupStatus { Configuration = 0, Prepared = 1, Started = 2, Stopped = 3, Error = 4 };

// "configure", "prepared", "started", "stopped" or "error"; any other value
// raises InvalidEnumException<ScheduleGroupStatus>.
std::string ConvertScheduleGroupStatusToString(ScheduleGroupStatus status);

}  // namespace API

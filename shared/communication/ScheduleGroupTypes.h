#pragma once
// The wire vocabulary of a schedule group (area "ScheduleGroup"): one request
// per traffic server carrying the remote identifiers of the group's members
// on that server (its streams, then its HTTP clients, then its schedules).
#include <vector>

#include "rpc/Command.h"
#include "rpc/RemoteId.h"

namespace Quandrel {
namespace Communication {
namespace ScheduleGroup {

struct Prepare : Command<void, std::vector<RPC::RemoteId>> {};
struct Start : Command<void, std::vector<RPC::RemoteId>> {};
struct Stop : Command<void, std::vector<RPC::RemoteId>> {};

}  // namespace ScheduleGroup
}  // namespace Communication
}  // namespace Quandrel

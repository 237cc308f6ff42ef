#pragma once
// The wire vocabulary of a schedule (area "Schedule"): an action a traffic
// server carries out by itself once the schedule's initial time to wait has
// passed. The owner's area creates schedules (for example
// "HTTP.Client.CreatePageRequestSchedule"); these commands act on one.
#include <tuple>

#include "rpc/RemoteId.h"

namespace Quandrel {
namespace Communication {
namespace Schedule {

// The delay, nanoseconds, after which the action is carried out.
struct SetInitialTimeToWait {
    using argument_type = std::tuple<RPC::RemoteId, long long>;
    using result_type = void;
};

struct Prepare {
    using argument_type = std::tuple<RPC::RemoteId>;
    using result_type = void;
};

struct Start {
    using argument_type = std::tuple<RPC::RemoteId>;
    using result_type = void;
};

// Stopping a schedule that is not running is the server's to judge.
struct Stop {
    using argument_type = std::tuple<RPC::RemoteId>;
    using result_type = void;
};

// Destroys the schedule; sent without waiting for the reply.
struct Destroy {
    using argument_type = std::tuple<RPC::RemoteId>;
    using result_type = void;
};

}  // namespace Schedule
}  // namespace Communication
}  // namespace Quandrel

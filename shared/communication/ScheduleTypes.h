#pragma once
// The wire vocabulary of a schedule (area "Schedule"): an action a traffic
// server carries out by itself once the schedule's initial time to wait has
// passed. The owner's area creates schedules (for example
// "HTTP.Client.CreatePageRequestSchedule"); these commands act on one.

#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace Schedule {

// The delay, nanoseconds, after which the action is carried out.
struct SetInitialTimeToWait : OnObject<void, long long> {};

struct Prepare : OnObject<void> {};

struct Start : OnObject<void> {};

// Stopping a schedule that is not running is the server's to judge.
struct Stop : OnObject<void> {};

// Destroys the schedule; sent without waiting for the reply.
struct Destroy : OnObject<void> {};

}  // namespace Schedule
}  // namespace Communication
}  // namespace Quandrel

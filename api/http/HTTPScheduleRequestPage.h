#pragma once
// The page-request schedule of an HTTP client whose start type is
// Scheduled: the server starts the client's request when the schedule fires
// (the port's start, or the schedule's own or its group's, plus the initial
// time to wait) instead of on RequestStart.
//
// Mirrors the server-side schedule "HTTP.Client.CreatePageRequestSchedule"
// made for the client; the client makes it (createSchedule) and keeps it in
// its schedule list, whose release sends "Schedule.Destroy" unawaited.
// Everything else is a Schedule's (initial time to wait, prepare, start,
// stop, group membership).
//
// Threads: the thread that runs API calls; each command blocks it.
#include "api/core/ScheduleHelper.h"

namespace API {

class HTTPClient;

class HTTPScheduleRequestPage : public ScheduleHelper<HTTPScheduleRequestPage> {
public:
    // Sends "HTTP.Client.CreatePageRequestSchedule" with the client's
    // identifier; neither initialises nor adopts the schedule.
    explicit HTTPScheduleRequestPage(HTTPClient& client);
    ~HTTPScheduleRequestPage() override;

    bool Initialize() override;
    bool Finalize() override;
};

}  // namespace API

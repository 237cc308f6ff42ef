#pragma once
// The scheduled counterpart of an IGMP version 3 session's MulticastListen:
// the server listens to the session's group through the schedule's source
// filter when it fires.
//
// Mirrors the server schedule "IGMP.CreateIPMulticastListenSchedule" made
// for the session; only the session's createSchedule makes one, and its
// caller owns it. Named "IpMulticastListen" in descriptions. The
// constructor tells the server the filter mode Exclude; the mode and the
// caller's source texts are kept once the server accepted them (neither
// shown in the description). Once the session is gone every sending
// operation raises NullPointerException and sends nothing
// (Schedule::RequireOwner). Deleting it sends nothing.
//
// Threads: the thread that runs API calls; each command blocks it.
#include <string>
#include <vector>

#include "api/core/ScheduleHelper.h"
#include "api/multicast/MulticastCore.h"
#include "api/multicast/MulticastSourceFilter.h"

namespace API {

class IGMPv3MemberSession;

class IGMPIPMulticastListen : public ScheduleHelper<IGMPIPMulticastListen> {
public:
    // Sends "IGMP.CreateIPMulticastListenSchedule", then
    // "IGMP.Schedule.SetFilterMode" 0, each awaited; should the second
    // fail, the new server schedule is destroyed (not awaited) and the
    // error propagates.
    explicit IGMPIPMulticastListen(IGMPv3MemberSession& session);
    ~IGMPIPMulticastListen() override;

    bool Initialize() override;
    bool Finalize() override;

    // "IGMP.Schedule.SetFilterMode", sent also for the kept value; a mode
    // other than Exclude or Include raises PrivateExceptions::
    // ParseEnumException with its number and sends nothing.
    void SourceFilterSet(MulticastSourceFilter mode);
    MulticastSourceFilter SourceFilterGet() const;
    // "IGMP.Schedule.SetSourceList" with every text parsed first (the first
    // that is no IPv4 address raises Quandrel::IPv4Address::ParseError and
    // sends nothing), sent normalised, kept as written.
    void MulticastSourcesSet(std::vector<std::string> sources);
    std::vector<std::string> MulticastSourcesGet() const;

private:
    Detail::ListenScheduleState fListen;
};

}  // namespace API

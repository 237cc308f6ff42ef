#pragma once
// A set of schedules, transmit streams and HTTP clients that are prepared,
// started and stopped together: one request per traffic server, carrying the
// remote identifiers of the members on that server (its streams, then its
// HTTP clients, then its schedules), each awaited before the next.
//
// The group owns none of its members. Each member is watched through its
// GroupSchedulableObject base, so a member destroyed elsewhere (its port
// removed the stream, its owner the schedule, a server went with everything
// below it) drops out of the group by itself and is never touched again.
// Members are kept in the order they were added, each at most once per kind;
// the servers are visited in the order the root lists them.
//
// The status follows prepare, start, stop: Start needs a prepared group,
// Stop a started one, and a started group takes no new member; each refusal
// raises PrivateExceptions::ScheduleNotPrepared and changes nothing.
//
// Threads: the thread that runs API calls; every request blocks on its reply.
#include <functional>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/core/ScheduleGroupStatus.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"

namespace API {

class GroupSchedulableObject;
class HTTPClient;
class LoadweaverServer;
class Schedule;
class Stream;

class ScheduleGroup : public AbstractObject, public proxy::Proxiable<ScheduleGroup> {
public:
    // The servers in the order requests go out (the root's server list).
    using ServerOrder = std::function<std::vector<LoadweaverServer*>()>;

    // A node "ScheduleGroup" below `root`; no members, status Configuration,
    // no traffic. Servers missing from `order` are visited after the listed
    // ones, in the order their members come.
    ScheduleGroup(AbstractObject& root, ServerOrder order);
    // Leaves the group record of the members still held when Finalize did
    // not run.
    ~ScheduleGroup() override;

    // Registers "Number of members" and "Status".
    bool Initialize() override;
    // Clears the group record of every member still alive and drops the
    // members; the group is not used afterwards.
    bool Finalize() override;

    // Adds to the set of the object's kind (once); the status becomes
    // Configuration, also for a member already there. A started group
    // refuses.
    void MembersAdd(Schedule& schedule);
    void MembersAdd(HTTPClient& client);
    void MembersAdd(Stream& stream);
    // Takes the object out of the set of its kind and clears its group
    // record; an object that is no member is left as it is. The status stays.
    void MembersRemove(Schedule& schedule);
    void MembersRemove(HTTPClient& client);
    void MembersRemove(Stream& stream);
    // The same for whichever kind the object is; a kind no group holds (a
    // mobile stream) is ignored.
    void MembersRemove(GroupSchedulableObject& object);
    // Clears every member's group record and empties the sets; the status
    // stays.
    void MembersClear();

    // The HTTP clients, then the streams, each in the order of adding;
    // schedules are not listed. Not owning.
    std::vector<AbstractObject*> MembersGet() const;
    long long MembersLengthGet() const;
    ScheduleGroupStatus StatusGet() const;

    // "ScheduleGroup.Prepare" (any status), "ScheduleGroup.Start" (from
    // Prepared), "ScheduleGroup.Stop" (from Started), once per server with
    // members; the status changes only when every request succeeded. An
    // empty group sends nothing and still changes its status.
    void Prepare();
    void Start();
    void Stop();

private:
    struct Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

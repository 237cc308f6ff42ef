#pragma once
// A protocol object that owns server-side schedules: an HTTP client's page
// requests, an IGMP member session's joins, leaves and listens, an MLD
// listener session's starts, stops and listens.
//
// It makes the schedules of the kinds its class supports (createSchedule),
// adopts them into an ordered list that owns them (addSchedule), and starts,
// stops and removes them. A schedule removed from the list, or left in it
// when the owner is finalised or destroyed, is finalised ("Schedule.Destroy")
// and deleted; pointers handed out stay owned by the list.
//
// A concrete class also derives from Quandrel::RPC::ClientObject of itself,
// which provides the connection its schedules are created on.
//
// Threads: the thread that runs API calls; every command blocks on its reply.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/ChildList.h"
#include "rpc/ClientObject.h"

namespace API {

class LoadweaverServer;
class Schedule;

class SchedulableObject : public AbstractObject, public virtual Quandrel::RPC::ClientGetter {
public:
    // A node named `name` below `parent`, with no schedules; no traffic.
    SchedulableObject(AbstractObject& parent, const std::string& name);
    // Releases the schedules still listed, front to back.
    ~SchedulableObject() override;

    bool Initialize() override;
    // Releases every schedule as ScheduleRemoveAll does.
    bool Finalize() override;

    // Start() (Stop()) on each schedule in list order, each awaited; the
    // first error ends the walk and leaves the later schedules untouched.
    virtual void ScheduleStart();
    virtual void ScheduleStop();
    // Finalises and deletes `schedule` when the list holds it; a schedule it
    // does not hold is left alone.
    virtual void ScheduleRemove(Schedule& schedule);
    virtual void ScheduleRemoveAll();
    // The schedules in list order; a copy, the objects stay owned here.
    virtual std::vector<Schedule*> ScheduleGet();
    // The nearest traffic server among the ancestors; std::runtime_error
    // "There is no server" when there is none.
    virtual LoadweaverServer* ServerGet();

    // A new schedule of class `type` on this object: its server object
    // exists, it is not initialised, the caller owns it. A class this object
    // does not make raises std::runtime_error.
    virtual Schedule* createSchedule(const std::type_info& type) = 0;

    // Takes ownership of `schedule`, initialises it and appends it. Should
    // Initialize fail, the schedule is finalised and deleted, the list stays
    // as it was, and the error propagates.
    Schedule* addSchedule(Schedule* schedule);

    // createSchedule of T, adopted by addSchedule, as a T (std::bad_cast when
    // the class made something else).
    template <class T>
    T& createTypedSchedule() {
        return dynamic_cast<T&>(*addSchedule(createSchedule(typeid(T))));
    }

private:
    std::unique_ptr<ChildList<Schedule>> fSchedules;
};

}  // namespace API

/*
 * Keeps the schedules an object owns in a ChildList and passes start, stop, removal and listing
 * through to that list. Each schedule is adopted through addSchedule after createSchedule has made
 * it. Schedules are released in three places: the destructor, Finalize, and the remove calls. The
 * server is found by walking up the parent chain.
 */
#include "api/core/SchedulableObject.h"

#include <stdexcept>

#include "api/server/LoadweaverServer.h"
#include "api/core/Schedule.h"
#include "api/detail/ChildList.h"

namespace API {

SchedulableObject::SchedulableObject(AbstractObject& parent, const std::string& name)
    : AbstractObject(parent, name), fSchedules(new ChildList<Schedule>()) {}

SchedulableObject::~SchedulableObject() { ScheduleRemoveAll(); }

bool SchedulableObject::Initialize() { return AbstractObject::Initialize(); }

bool SchedulableObject::Finalize() {
    // Releasing the schedules before the base Finalize means each schedule still sees its parent,
    // so its Destroy is still sent.
    ScheduleRemoveAll();
    return AbstractObject::Finalize();
}

void SchedulableObject::ScheduleStart() {
    // The length is read again after each call.
    for (std::size_t i = 0; i < fSchedules->size(); ++i) fSchedules->at(i)->Start();
}

void SchedulableObject::ScheduleStop() {
    for (std::size_t i = 0; i < fSchedules->size(); ++i) fSchedules->at(i)->Stop();
}

void SchedulableObject::ScheduleRemove(Schedule& schedule) { fSchedules->Release(schedule); }

void SchedulableObject::ScheduleRemoveAll() { fSchedules->ReleaseAll(); }

std::vector<Schedule*> SchedulableObject::ScheduleGet() { return fSchedules->Objects(); }

LoadweaverServer* SchedulableObject::ServerGet() {
    // The nearest ancestor that is a LoadweaverServer wins. Any objects between this one and the
    // server are just passed over.
    for (AbstractObject* ancestor = ParentGet(); ancestor != nullptr; ancestor = ancestor->ParentGet())
        if (auto* server = dynamic_cast<LoadweaverServer*>(ancestor)) return server;
    throw std::runtime_error("There is no server");
}

Schedule* SchedulableObject::addSchedule(Schedule* schedule) { return fSchedules->Adopt(schedule); }

}  // namespace API

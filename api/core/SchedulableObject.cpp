#include "api/core/SchedulableObject.h"

#include <stdexcept>

#include "api/server/LoadweaverServer.h"
#include "api/core/Schedule.h"

namespace API {

SchedulableObject::SchedulableObject(AbstractObject& parent, const std::string& name)
    : AbstractObject(parent, name), fSchedules(new ChildObjects<Schedule>()) {}

SchedulableObject::~SchedulableObject() { ScheduleRemoveAll(); }

bool SchedulableObject::Initialize() { return AbstractObject::Initialize(); }

bool SchedulableObject::Finalize() {
    ScheduleRemoveAll();
    return AbstractObject::Finalize();
}

void SchedulableObject::ScheduleStart() {
    // The length is read again after each call.
    for (std::size_t i = 0; i < fSchedules->size(); ++i) (*fSchedules)[i].Get()->Start();
}

void SchedulableObject::ScheduleStop() {
    for (std::size_t i = 0; i < fSchedules->size(); ++i) (*fSchedules)[i].Get()->Stop();
}

void SchedulableObject::ScheduleRemove(Schedule& schedule) {
    for (auto holder = fSchedules->begin(); holder != fSchedules->end(); ++holder) {
        if (holder->Get() == &schedule) {
            ChildObject<Schedule> released = *holder;
            fSchedules->erase(holder);
            return;  // `released` goes here: the schedule is finalised and deleted
        }
    }
}

void SchedulableObject::ScheduleRemoveAll() {
    // Front to back; the list is empty before any schedule is released, so a
    // release never meets a half-emptied list.
    ChildObjects<Schedule> released;
    released.swap(*fSchedules);
    for (auto& holder : released) holder.reset();
}

std::vector<Schedule*> SchedulableObject::ScheduleGet() {
    std::vector<Schedule*> schedules;
    schedules.reserve(fSchedules->size());
    for (const auto& holder : *fSchedules) schedules.push_back(holder.Get());
    return schedules;
}

LoadweaverServer* SchedulableObject::ServerGet() {
    for (AbstractObject* ancestor = ParentGet(); ancestor != nullptr; ancestor = ancestor->ParentGet())
        if (auto* server = dynamic_cast<LoadweaverServer*>(ancestor)) return server;
    throw std::runtime_error("There is no server");
}

Schedule* SchedulableObject::addSchedule(Schedule* schedule) {
    ChildObject<Schedule> holder(schedule);
    holder.Get()->Initialize();
    fSchedules->push_back(holder);
    return fSchedules->back().Get();
}

}  // namespace API

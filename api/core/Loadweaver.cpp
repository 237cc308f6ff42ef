#include "api/core/Loadweaver.h"

#include <stdexcept>

#include "api/core/ScheduleGroup.h"
#include "api/detail/ChildList.h"
#include "api/detail/ResultsRefresh.h"
#include "api/detail/ServerRegistry.h"
#include "api/relay/RelayRegistry.h"

namespace API {

namespace {
// The project version, from the build (CMakeLists.txt, project()).
const std::string VERSION = LW_VERSION;

// Builds the root: constructed, held, initialised. Should a step fail, the
// holder releases what was made and the error propagates.
std::shared_ptr<ChildObject<Loadweaver>> MakeRoot(Loadweaver* root) {
    return std::make_shared<ChildObject<Loadweaver>>(AdoptChild(root));
}
}  // namespace

// The root's private record, where its children are kept by kind, each kind
// in the order its objects were added. Teardown (PrivateRecord.h) releases
// the kinds in the reverse of their declaration order.
struct Loadweaver::Impl {
    static constexpr const char* kFinalized = "Loadweaver: the root has been finalized";

    // Released after the servers: by then every member a group held is
    // gone, which the groups notice through their observers.
    ChildList<ScheduleGroup> scheduleGroups;
    // Released after the traffic servers, before the schedule groups.
    Detail::RendoraRegistry relays;
    // Other kinds of children are declared above: the traffic-server
    // connections are declared last, so they go first, while everything
    // they might refer to still exists.
    Detail::ServerRegistry servers;
};

namespace Detail {
std::shared_ptr<ChildObject<Loadweaver>>& GetLWPtr() {
    // Guarded initialisation: one root even when threads race; a failed
    // creation is retried by the next call. Destroyed at process exit, which
    // finalises a root that is still alive.
    static std::shared_ptr<ChildObject<Loadweaver>> fLWPtr = MakeRoot(new Loadweaver());
    return fLWPtr;
}
}  // namespace Detail

Loadweaver::Loadweaver() : AbstractObject(nullptr, "Loadweaver") {}

Loadweaver::~Loadweaver() = default;

Loadweaver* Loadweaver::InstanceGet() {
    // Taken once; empty if DestroyInstance ran first. Registered for exit
    // after fLWPtr, so it goes first.
    static std::weak_ptr<ChildObject<Loadweaver>> fWeakPtr = Detail::GetLWPtr();
    std::shared_ptr<ChildObject<Loadweaver>> holder = fWeakPtr.lock();
    if (!holder) throw std::runtime_error("LW Instance already destroyed.");
    return holder->Get();
}

void Loadweaver::DestroyInstance() { Detail::GetLWPtr().reset(); }

std::string Loadweaver::APIVersionGet() const { return VERSION; }

bool Loadweaver::Initialize() { return AbstractObject::Initialize(); }

LoadweaverServer* Loadweaver::ServerAdd(const std::string& host, int port, int64_t timeout) {
    return fImpl->servers.ServerAdd(*this, host, port, timeout);
}

std::vector<LoadweaverServer*> Loadweaver::ServerGet() { return fImpl->servers.ServerGet(); }

void Loadweaver::ServerRemove(LoadweaverServer& server) { fImpl->servers.ServerRemove(server); }

void Loadweaver::ServerRemoveAll() { fImpl->servers.ServerRemoveAll(); }

int Loadweaver::ServerCount() const { return fImpl->servers.ServerCount(); }

void Loadweaver::PortsStart(const std::vector<LoadweaverPort*>& ports) { fImpl->servers.PortsStart(ports); }

void Loadweaver::PortsStop(const std::vector<LoadweaverPort*>& ports) { fImpl->servers.PortsStop(ports); }

void Loadweaver::PortsStartAll() { fImpl->servers.PortsStartAll(); }

void Loadweaver::PortsStopAll() { fImpl->servers.PortsStopAll(); }

void Loadweaver::SchedulesStart(const std::vector<Schedule*>& schedules) {
    if (schedules.empty()) return;
    fImpl->servers.SchedulesStart(schedules);
}

void Loadweaver::SchedulesStop(const std::vector<Schedule*>& schedules) {
    if (schedules.empty()) return;
    fImpl->servers.SchedulesStop(schedules);
}

Rendora* Loadweaver::RendoraAdd(const std::string& host, int port, int64_t timeout) {
    return fImpl->relays.Add(*this, host, port, timeout);
}

std::vector<Rendora*> Loadweaver::RendoraGet() { return fImpl->relays.Get(); }

void Loadweaver::RendoraRemove(Rendora& relay) { fImpl->relays.Remove(relay); }

void Loadweaver::RendoraRemoveAll() { fImpl->relays.RemoveAll(); }

void Loadweaver::RoamletsPrepare(const std::vector<Roamlet*>& roamlets) { Detail::RoamletsPrepare(roamlets, false); }

void Loadweaver::RoamletsPrepareAsync(const std::vector<Roamlet*>& roamlets) {
    Detail::RoamletsPrepare(roamlets, true);
}

int64_t Loadweaver::RoamletsStart(const std::vector<Roamlet*>& roamlets) { return Detail::RoamletsStart(roamlets); }

void Loadweaver::RoamletsStartAndWait(const std::vector<Roamlet*>& roamlets) { Detail::RoamletsStartAndWait(roamlets); }

ScheduleGroup* Loadweaver::ScheduleGroupCreate() {
    Impl& impl = fImpl.Get();
    return impl.scheduleGroups.Create(*this, [&impl] { return impl.servers.ServerGet(); });
}

std::vector<ScheduleGroup*> Loadweaver::ScheduleGroupGet() { return fImpl->scheduleGroups.Objects(); }

void Loadweaver::ResultsRefresh(const std::vector<AbstractRefreshableResult*>& results) {
    Detail::ResultsRefresh(results);
}

bool Loadweaver::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

}  // namespace API

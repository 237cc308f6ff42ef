#include "api/core/Loadweaver.h"

#include <stdexcept>

#include "api/detail/ChildObject.h"
#include "api/detail/ResultsRefresh.h"
#include "api/detail/ServerRegistry.h"

namespace API {

namespace {
// The project version, from the build (CMakeLists.txt, project()).
const std::string VERSION = LW_VERSION;

// Builds the root: constructed, held, initialised. Should a step fail, the
// holder releases what was made and the error propagates.
std::shared_ptr<ChildObject<Loadweaver>> MakeRoot(Loadweaver* root) {
    ChildObject<Loadweaver> holder(root);
    holder.Get()->Initialize();
    return std::make_shared<ChildObject<Loadweaver>>(holder);
}
}  // namespace

// The root's private record, where its children are kept by kind, each kind
// in the order its objects were added; deleting the record releases whatever
// it still holds. Finalize deletes it.
struct Loadweaver::Impl {
    // The traffic-server connections, first: the other kinds of children
    // come after them.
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

Loadweaver::Loadweaver() : AbstractObject(nullptr, "Loadweaver"), fImpl(new Impl()) {}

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
    return impl().servers.ServerAdd(*this, host, port, timeout);
}

std::vector<LoadweaverServer*> Loadweaver::ServerGet() { return impl().servers.ServerGet(); }

void Loadweaver::ServerRemove(LoadweaverServer& server) { impl().servers.ServerRemove(server); }

void Loadweaver::ServerRemoveAll() { impl().servers.ServerRemoveAll(); }

int Loadweaver::ServerCount() const { return impl().servers.ServerCount(); }

void Loadweaver::PortsStart(const std::vector<LoadweaverPort*>& ports) { impl().servers.PortsStart(ports); }

void Loadweaver::PortsStop(const std::vector<LoadweaverPort*>& ports) { impl().servers.PortsStop(ports); }

void Loadweaver::PortsStartAll() { impl().servers.PortsStartAll(); }

void Loadweaver::PortsStopAll() { impl().servers.PortsStopAll(); }

void Loadweaver::SchedulesStart(const std::vector<Schedule*>& schedules) {
    if (schedules.empty()) return;
    impl().servers.SchedulesStart(schedules);
}

void Loadweaver::SchedulesStop(const std::vector<Schedule*>& schedules) {
    if (schedules.empty()) return;
    impl().servers.SchedulesStop(schedules);
}

void Loadweaver::ResultsRefresh(const std::vector<AbstractRefreshableResult*>& results) {
    Detail::ResultsRefresh(results);
}

Loadweaver::Impl& Loadweaver::impl() const {
    if (!fImpl) throw std::runtime_error("Loadweaver: the root has been finalized");
    return *fImpl;
}

bool Loadweaver::Finalize() {
    // Servers go first, while everything they might refer to still exists.
    if (fImpl) fImpl->servers.ServerRemoveAll();
    fImpl.reset();
    return AbstractObject::Finalize();
}

}  // namespace API

/*
 * Client-side mirror of a single server schedule. Every sending operation checks with RequireOwner
 * that the owner is still present, then sends one command with the remote id over the owner's
 * connection. The owner and the server are captured at construction. The server is held in a Proxy
 * that turns null when the server is gone. The initial wait is kept locally and reported as a
 * description attribute.
 */
#include "api/core/Schedule.h"

#include "api/core/Duration.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/Utilities.h"
#include "api/server/LoadweaverServer.h"
#include "api/core/SchedulableObject.h"
#include "communication/ScheduleTypes.h"

namespace API {

namespace Commands = Quandrel::Communication::Schedule;

namespace {

// Used only to name the owner's class in RequireOwner's error.
std::string ScheduleOwnerClassName(const SchedulableObject& owner) {
    const std::string name = Demangle(typeid(owner).name());
    // "API::HTTPClient" becomes "HTTPClient". A name without that prefix, or one shorter than five
    // characters, is kept as it is.
    return name.compare(0, 5, "API::") == 0 ? name.substr(5) : name;
}

}  // namespace

Schedule::Schedule(SchedulableObject& owner, const Quandrel::RPC::RemoteId& id, const std::string& typeName)
    : AbstractObject(owner, typeName),
      fOwner(&owner),
      fServer(owner.ServerGet()),
      fInitialTimeToWait(0),
      fRemoteId(id),
      fOwnerClass(ScheduleOwnerClassName(owner)) {}

// Takes the schedule out of any group that recorded it, so the group's record does not keep
// pointing at it.
Schedule::~Schedule() { UnsetScheduleGroup(); }

bool Schedule::Initialize() {
    RegisterAttribute("InitialTimeToWait", [this] { return Duration(fInitialTimeToWait).toString(); });
    return AbstractObject::Initialize();
}

bool Schedule::Finalize() {
    // Without an owner there is no connection to send on, so Destroy is skipped and only the local
    // finalisation runs.
    if (GetSchedulableObject() != nullptr) getClient().send_no_return<Commands::Destroy>(fRemoteId);
    return AbstractObject::Finalize();
}

void Schedule::InitialTimeToWaitSet(long long nanoseconds) {
    RequireOwner();
    getClient().send<Commands::SetInitialTimeToWait>(fRemoteId, nanoseconds);
    // The value is stored only after send returns. A refusal throws first and leaves the old value
    // in place.
    fInitialTimeToWait = nanoseconds;
}

long long Schedule::InitialTimeToWaitGet() const { return fInitialTimeToWait; }

void Schedule::Prepare() {
    RequireOwner();
    getClient().send<Commands::Prepare>(fRemoteId);
}

void Schedule::Start() {
    RequireOwner();
    getClient().send<Commands::Start>(fRemoteId);
}

void Schedule::Stop() {
    RequireOwner();
    getClient().send<Commands::Stop>(fRemoteId);
}

// The owner is the parent in the description tree, whose link turns null
// when the parent goes: the owner is asked for only while that link holds.
SchedulableObject* Schedule::GetSchedulableObject() { return ParentGet() != nullptr ? fOwner : nullptr; }

const SchedulableObject* Schedule::GetSchedulableObject() const { return ParentGet() != nullptr ? fOwner : nullptr; }

LoadweaverServer* Schedule::ServerGet() { return fServer.get(); }

// Used by the const and non-const senders alike, so it reads the const form of the owner link.
void Schedule::RequireOwner() const {
    if (GetSchedulableObject() == nullptr) throw PrivateExceptions::NullPointerException(fOwnerClass);
}

}  // namespace API

#pragma once
// An action a traffic server carries out by itself once its initial time to
// wait has passed (an HTTP page request, an IGMP join, an MLD listen, ...).
//
// Mirrors one server-side schedule by its remote identifier and forwards
// each operation as one command on its owner's connection. Its owner, a
// SchedulableObject, is its parent, creates it and keeps it in its schedule
// list; releasing it there sends "Schedule.Destroy" without waiting. The
// client keeps no record of whether a schedule is prepared, started or
// stopped: the server decides and refuses with an error.
//
// Concrete classes derive from ScheduleHelper of themselves
// (api/ScheduleHelper.h), which supplies the connection and the identifier.
//
// Threads: the thread that runs API calls; every command blocks on its reply.
#include <cstdint>
#include <string>

#include "api/core/AbstractObject.h"
#include "api/core/GroupSchedulableObject.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class LoadweaverServer;
class SchedulableObject;

class Schedule : public AbstractObject,
                 public GroupSchedulableObject,
                 public virtual Quandrel::RPC::ClientGetter,
                 public virtual Quandrel::RPC::RemoteIdGetter {
public:
    // A node named `typeName` below `owner`, mirroring the server object
    // `id`; its server is the owner's ServerGet(), whose error (no server
    // above the owner) fails the construction. Waits 0 ns until told.
    Schedule(SchedulableObject& owner, const Quandrel::RPC::RemoteId& id, const std::string& typeName);
    // Leaves any group it recorded.
    ~Schedule() override;

    // Registers the "InitialTimeToWait" description attribute.
    bool Initialize() override;
    // Sends "Schedule.Destroy" without waiting; errors of the sending are
    // swallowed.
    bool Finalize() override;

    // "Schedule.SetInitialTimeToWait"; the value is kept once the server
    // accepted it, so a refused one leaves the previous value.
    void InitialTimeToWaitSet(long long nanoseconds);
    // The kept value; no traffic.
    long long InitialTimeToWaitGet() const;

    // "Schedule.Prepare", "Schedule.Start", "Schedule.Stop", each awaited.
    void Prepare();
    void Start();
    void Stop();

    // The owner; null once the owner is gone (a schedule its owner's list
    // does not hold may outlive it). No traffic.
    SchedulableObject* GetSchedulableObject();
    const SchedulableObject* GetSchedulableObject() const;
    // The server found at construction; null once it is gone. No traffic.
    LoadweaverServer* ServerGet();

    // A schedule its owner's list does not hold may outlive the owner, and
    // with it the connection it would send on: every sending operation
    // first calls this, which raises PrivateExceptions::NullPointerException
    // naming the owner's class once the owner is gone (and Finalize then
    // sends nothing).
    void RequireOwner() const;

private:
    SchedulableObject* fOwner;
    proxy::Proxy<LoadweaverServer> fServer;
    long long fInitialTimeToWait;
    Quandrel::RPC::RemoteId fRemoteId;
    // The owner's class without "API::", for RequireOwner's error.
    std::string fOwnerClass;
};

}  // namespace API

#pragma once
// The root of the API object tree and the entry point of every script. It
// mirrors no server object: it is a process-wide singleton, created on first
// use (InstanceGet) and owned by one holder that DestroyInstance, or the end
// of the process, releases; releasing it finalises and deletes the whole tree
// below it. After that the root cannot be created again in the same process.
//
// Pointers it hands out are borrowed: the root keeps ownership.
//
// Threads: used by the thread that runs API calls; its creation is guarded,
// so threads racing for the first InstanceGet get one root.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"

namespace API {

class AbstractRefreshableResult;
class Loadweaver;
class LoadweaverPort;
class LoadweaverServer;
class Rendora;
class Roamlet;
class Schedule;
class ScheduleGroup;
template <class T>
class ChildObject;

namespace Detail {
// The owner of the root: the root is created, wrapped in its holder and
// initialised by the first call; empty once DestroyInstance has run.
std::shared_ptr<ChildObject<Loadweaver>>& GetLWPtr();
}  // namespace Detail

class Loadweaver : public AbstractObject, public proxy::Proxiable<Loadweaver> {
public:
    // Connect time-out (nanoseconds) that the Python functions ServerAdd and
    // RendoraAdd apply when none is given.
    static constexpr int64_t DefaultTimeout = 10000000000LL;

    // The root, created by the first call of the process. Every call after
    // DestroyInstance raises std::runtime_error "LW Instance already
    // destroyed.".
    static Loadweaver* InstanceGet();
    // Finalises and deletes the root and everything below it, for good (the
    // root is created first if it never existed). A second call does nothing.
    static void DestroyInstance();

    // The library version, "2.21.0".
    std::string APIVersionGet() const;

    // Connects to a traffic server at host:port within `timeout` nanoseconds
    // (taken in whole seconds), discovers its interfaces and lists it. The
    // operation has no defaults; the Python function applies port 9002 and
    // DefaultTimeout. A connection time-out raises
    // LoadweaverServerUnreachable; any other connection error
    // LoadweaverServerIncompatible when a server of the previous generation
    // answers on the host, else LoadweaverServerUnreachable; other errors
    // pass unchanged. A failed server is gone before the error leaves.
    LoadweaverServer* ServerAdd(const std::string& host, int port, int64_t timeout);
    // The servers in the order they were added.
    std::vector<LoadweaverServer*> ServerGet();
    // Finalises (closing its connection) and deletes the server before
    // returning; one not listed is ignored.
    void ServerRemove(LoadweaverServer& server);
    void ServerRemoveAll();
    int ServerCount() const;

    // One start (stop) request per server of the given ports, each with that
    // server's ports in list order. The first error ends the operation.
    void PortsStart(const std::vector<LoadweaverPort*>& ports);
    void PortsStop(const std::vector<LoadweaverPort*>& ports);
    // Every port of every server, server by server.
    void PortsStartAll();
    void PortsStopAll();

    // Groups the schedules per server of their owner and has each server
    // start (stop) its group, one schedule after the other in list order.
    // The first error ends the operation; an empty list does nothing.
    void SchedulesStart(const std::vector<Schedule*>& schedules);
    void SchedulesStop(const std::vector<Schedule*>& schedules);

    // Connects to a relay server at host:port within `timeout` nanoseconds
    // (taken in whole seconds) and lists it. The operation has no defaults;
    // the Python function applies port 9101 and DefaultTimeout. Every
    // connection error, a time-out included, raises RendoraUnreachable;
    // other errors pass unchanged. A failed relay is gone before the error
    // leaves.
    Rendora* RendoraAdd(const std::string& host, int port, int64_t timeout);
    // The relays in the order they were added.
    std::vector<Rendora*> RendoraGet();
    // Finalises (closing its connection) and deletes the relay before
    // returning; one not listed is ignored.
    void RendoraRemove(Rendora& relay);
    void RendoraRemoveAll();

    // Prepare (PrepareAsync) of each Roamlet in list order, whatever relays
    // they belong to; the first error ends the walk.
    void RoamletsPrepare(const std::vector<Roamlet*>& roamlets);
    void RoamletsPrepareAsync(const std::vector<Roamlet*>& roamlets);
    // Starts Roamlets of one relay together; the local wall-clock time (ns
    // since the epoch) at which they start. Roamlets of several relays
    // raise TechnicalError before anything is sent; an empty list sends
    // nothing and answers now.
    int64_t RoamletsStart(const std::vector<Roamlet*>& roamlets);
    // RoamletsStart, then sleeps until that time (not when it has passed).
    void RoamletsStartAndWait(const std::vector<Roamlet*>& roamlets);

    // A new schedule group, initialised and listed; it lives until the root
    // is finalised (there is no removal of one group).
    ScheduleGroup* ScheduleGroupCreate();
    // The groups in creation order; a copy, the root keeps them.
    std::vector<ScheduleGroup*> ScheduleGroupGet();

    // Refreshes the results in one batched request per connection and result
    // class where the server offers it, one by one otherwise. Results found
    // below no server are skipped.
    void ResultsRefresh(const std::vector<AbstractRefreshableResult*>& results);

    bool Initialize() override;
    // Releases the root's children (the servers first, in the order they
    // were added, then the relays likewise, then the schedule groups in
    // creation order); the root keeps no record afterwards, and every operation
    // raises std::runtime_error "Loadweaver: the root has been finalized".
    bool Finalize() override;

    ~Loadweaver() override;

private:
    friend std::shared_ptr<ChildObject<Loadweaver>>& Detail::GetLWPtr();
    Loadweaver();
    Loadweaver(const Loadweaver&) = delete;
    Loadweaver& operator=(const Loadweaver&) = delete;

    struct Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

/*
 * Keeps the root's server connections in a ConnectionRegistry that turns failed connections into
 * API errors through ServerAddErrors, and forwards adding, listing and removing to it. Batch
 * starts and stops of ports or schedules go through PerServer, which first finds every object's
 * server and then makes one call per server with that server's objects. The whole-server
 * operations walk a copy of the current server list.
 */
#include "api/detail/ServerRegistry.h"

#include <map>
#include <stdexcept>

#include "api/server/CommunicationCompatibility.h"
#include "api/core/Exception.h"
#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverServer.h"
#include "api/core/SchedulableObject.h"
#include "api/core/Schedule.h"
#include "rpc/Client.h"

namespace API {
namespace Detail {

namespace {

// A LoadweaverServer member taking one server's group of objects; it lets PerServer drive ports
// and schedules alike.
template <class T>
using Starter = void (LoadweaverServer::*)(const std::vector<T*>&);

LoadweaverServer* ServerOf(LoadweaverPort& port) { return port.ServerGet(); }

// Schedules reach their server through their owning object; ports ask directly.
LoadweaverServer* ServerOf(Schedule& schedule) {
    SchedulableObject* owner = schedule.GetSchedulableObject();
    // Thrown while grouping, so no server has been called yet when it leaves.
    if (owner == nullptr) throw std::runtime_error("There is no server");
    return owner->ServerGet();
}

// Groups the objects by server (ordered by the server object's address),
// before anything is sent, and hands each group to `start` of its server,
// one after the other.
template <class T>
void PerServer(const std::vector<T*>& objects, Starter<T> start) {
    // Keyed by pointer, so servers come in ascending address order; each vector keeps the input
    // order, and a duplicate entry stays duplicated.
    std::map<LoadweaverServer*, std::vector<T*>> groups;
    for (T* object : objects)
        if (object != nullptr) groups[ServerOf(*object)].push_back(object);
    // Example: ports [a on S2, b on S1, c on S2] with S1 below S2 give S1(b), then S2(a, c). A
    // throw from one server's call ends the loop, so later servers get nothing.
    for (const auto& group : groups) (group.first->*start)(group.second);
}

}  // namespace

ServerRegistry::ServerRegistry() : ServerRegistry(&CommunicationCompatibility::CheckServer1x) {}

// ConnectionTimeout is caught before ConnectionError, so a time-out never reaches the probe.
LoadweaverServer* ServerAddErrors::operator()(const std::function<LoadweaverServer*()>& make,
                                               const std::string& host) const {
    try {
        return make();
    } catch (const Quandrel::RPC::Client::ConnectionTimeout& e) {
        throw LoadweaverServerUnreachable(e.getMessage());
    } catch (const Quandrel::RPC::Client::ConnectionError& e) {
        // The probe runs only for a non-time-out connection error; an error it raises itself
        // leaves in place of both translations.
        if (probe(host)) throw LoadweaverServerIncompatible(host);
        throw LoadweaverServerUnreachable(e.getMessage());
    }
}

// The probe is moved into the ServerAddErrors that fServers applies to every add.
ServerRegistry::ServerRegistry(Probe probe) : fServers(ServerAddErrors{std::move(probe)}) {}

LoadweaverServer* ServerRegistry::ServerAdd(AbstractObject& root, const std::string& host, int port,
                                            int64_t timeout) {
    return fServers.Add(root, host, port, timeout);
}

std::vector<LoadweaverServer*> ServerRegistry::ServerGet() const { return fServers.Get(); }

void ServerRegistry::ServerRemove(LoadweaverServer& server) { fServers.Remove(server); }

void ServerRegistry::ServerRemoveAll() { fServers.RemoveAll(); }

int ServerRegistry::ServerCount() const { return fServers.Count(); }

void ServerRegistry::PortsStart(const std::vector<LoadweaverPort*>& ports) { PerServer(ports, &LoadweaverServer::PortsStart); }

void ServerRegistry::PortsStop(const std::vector<LoadweaverPort*>& ports) { PerServer(ports, &LoadweaverServer::PortsStop); }

void ServerRegistry::SchedulesStart(const std::vector<Schedule*>& schedules) {
    PerServer(schedules, &LoadweaverServer::SchedulesStart);
}

void ServerRegistry::SchedulesStop(const std::vector<Schedule*>& schedules) {
    PerServer(schedules, &LoadweaverServer::SchedulesStop);
}

void ServerRegistry::PortsStartAll() {
    // ServerGet returns its vector by value, so this loop walks a copy; the first server that
    // throws ends the loop.
    for (LoadweaverServer* server : ServerGet()) server->PortsStartAll();
}

void ServerRegistry::PortsStopAll() {
    for (LoadweaverServer* server : ServerGet()) server->PortsStopAll();
}

}  // namespace Detail
}  // namespace API

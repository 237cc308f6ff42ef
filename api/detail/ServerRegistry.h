#pragma once
// The root's traffic-server connections: adding (connect, discover, install
// the error translation), listing and removing them, and the operations that
// act on ports or schedules of several servers at once, grouped per server.
//
// The root keeps one ServerRegistry in its private record, in the place of
// its list of servers, and forwards its server operations to it; its
// Finalize calls ServerRemoveAll first. Servers are released in the order
// they were added.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "api/detail/ConnectionRegistry.h"

namespace API {

class AbstractObject;
class LoadweaverPort;
class LoadweaverServer;
class Schedule;

namespace Detail {

// How adding a traffic server reports a connection that failed: a
// connection time-out raises LoadweaverServerUnreachable (the error's
// "host:port" as information); any other connection error
// LoadweaverServerIncompatible (the host) when the probe finds a server of
// the previous generation, LoadweaverServerUnreachable otherwise; any other
// error passes unchanged.
struct ServerAddErrors {
    // Asks whether a server of the previous generation answers on the host.
    using Probe = std::function<bool(const std::string& host)>;
    Probe probe;

    LoadweaverServer* operator()(const std::function<LoadweaverServer*()>& make, const std::string& host) const;
};

class ServerRegistry {
public:
    // CommunicationCompatibility::CheckServer1x unless a test says otherwise.
    using Probe = ServerAddErrors::Probe;

    ServerRegistry();
    explicit ServerRegistry(Probe probe);
    ServerRegistry(const ServerRegistry&) = delete;
    ServerRegistry& operator=(const ServerRegistry&) = delete;

    // Connects to host:port, initialises the server below `root` and lists
    // it. A connection time-out raises LoadweaverServerUnreachable (the
    // error's "host:port" as information); any other connection error
    // LoadweaverServerIncompatible (the host) when the probe finds a server
    // of the previous generation, LoadweaverServerUnreachable otherwise; any
    // other error passes unchanged. A server that fails is finalised and
    // deleted before the error leaves, and the list is unchanged.
    LoadweaverServer* ServerAdd(AbstractObject& root, const std::string& host, int port, int64_t timeout);
    // In the order added.
    std::vector<LoadweaverServer*> ServerGet() const;
    // Finalises and deletes that server before returning; a server not
    // listed is ignored.
    void ServerRemove(LoadweaverServer& server);
    void ServerRemoveAll();
    int ServerCount() const;

    // One "Server.StartPorts" ("Server.StopPorts") per server of the given
    // ports, each with that server's ports in list order, servers by
    // ascending object address. The first error ends the operation. Null
    // entries name no port and are skipped.
    void PortsStart(const std::vector<LoadweaverPort*>& ports);
    void PortsStop(const std::vector<LoadweaverPort*>& ports);
    // Every port of every server, server by server in list order.
    void PortsStartAll();
    void PortsStopAll();

    // Groups the schedules by the server of their owner (servers by
    // ascending object address) and hands each group, in list order, to
    // that server's SchedulesStart (SchedulesStop). The first error ends the
    // operation. Null entries are skipped; a schedule whose owner is gone
    // has no server and raises std::runtime_error "There is no server"
    // before anything is sent.
    void SchedulesStart(const std::vector<Schedule*>& schedules);
    void SchedulesStop(const std::vector<Schedule*>& schedules);

private:
    ConnectionRegistry<LoadweaverServer, ServerAddErrors> fServers;
};

}  // namespace Detail
}  // namespace API

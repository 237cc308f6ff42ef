#pragma once
// One connection to one traffic server, and everything the server offers
// directly below it.
//
// Mirrors the server as a whole. It owns the messaging client of the
// connection (the TCP connection and its I/O thread), the translation of the
// server's errors into API errors, and the object tree of the server: the
// service information, the physical interfaces in discovery order (each with
// its port-creation interfaces, which own the ports and packet dumps created
// on them), and the users of the last UsersGet. The root creates servers
// (ServerAdd) and owns them; every pointer handed out here stays owned by the
// tree.
//
// Lifecycle: the constructor connects and performs the command handshake;
// Initialize discovers the interfaces and then installs the error
// translation, so a server error in that first discovery reaches ServerAdd
// untranslated; Finalize (or the destructor, when Finalize never ran) puts
// the default exception mapper back, releases users, physical interfaces
// (whose ports send their destroy commands over the still open connection)
// and the service information, and closes the connection last. From then on
// every operation raises std::runtime_error "LoadweaverServer: the
// connection has been closed.". A lost connection is never re-established.
//
// Threads: every operation runs on the thread that runs API calls and blocks
// on its replies; the object holds no lock. Packet-dump download and tunnel
// threads share the messaging client, never this object.
#include <cstdint>
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/server/PhysicalInterfaceType.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"

namespace Quandrel {
namespace RPC {
class Client;
class Exception;
}  // namespace RPC
}  // namespace Quandrel

namespace API {

class AbstractRefreshableResult;
class LoadweaverInterface;
class LoadweaverPort;
class LoadweaverServerServiceInfo;
class PacketDump;
class PhysicalInterface;
class Schedule;
class User;

class LoadweaverServer : public AbstractObject, public proxy::Proxiable<LoadweaverServer> {
public:
    // Connects to host:port (the low 16 bits of `port`) within `timeout`
    // nanoseconds taken in whole seconds (under one second: the client's own
    // 10 seconds) and performs the handshake. The messaging client's
    // connection errors leave unchanged; the root maps them. `root` is the
    // root object, the server's parent.
    LoadweaverServer(AbstractObject& root, const std::string& host, int port, int64_t timeout);
    ~LoadweaverServer() override;

    // Interface discovery, the "Timestamp" description attribute, then the
    // error translation.
    bool Initialize() override;
    bool Finalize() override;

    // The messaging client of the connection. Raises std::runtime_error once
    // the server has been finalized, like every operation below.
    Quandrel::RPC::Client& getClient();
    const Quandrel::RPC::Client& getClient() const;
    // Raises the API error that the connection's translation gives `error`;
    // for callers that raise a messaging-side error themselves.
    [[noreturn]] void HandleError(Quandrel::RPC::Exception& error);

    // Asks the server for its interfaces ("Server.GetInterfaces"): new ones
    // are named and added, known ones (same MAC address text) take the new
    // descriptor, missing ones stay as they are.
    void Update();

    // Creates a port on the port-creation interface of that name
    // ("trunk-1-2", "nontrunk-1"); PrivateExceptions::UnknownLoadweaverInterface
    // when no interface has it.
    LoadweaverPort* PortCreate(const std::string& interfaceName);
    LoadweaverPort* PortCreate(LoadweaverInterface& interface);
    // On member `index` of a trunk (its name and "-index"); on the single
    // interface of any other physical interface, whatever the index.
    LoadweaverPort* PortCreate(PhysicalInterface& physical, int index);
    // The ports of this connection, physical interface by physical
    // interface, interface by interface, in creation order.
    std::vector<LoadweaverPort*> PortGet();
    // The port's own interface destroys it; a port it no longer lists is
    // ignored.
    void PortDestroy(LoadweaverPort& port);

    PacketDump* PacketDumpCreate(const std::string& interfaceName);
    PacketDump* PacketDumpCreate(LoadweaverInterface& interface);
    void PacketDumpDestroy(PacketDump& dump);

    // In discovery order.
    std::vector<PhysicalInterface*> PhysicalInterfacesGet();
    std::vector<PhysicalInterface*> PhysicalInterfacesGetByType(PhysicalInterfaceType type);
    // The names of the port-creation interfaces, physical interface by
    // physical interface.
    std::vector<std::string> InterfaceNamesGet();
    // The one port-creation interface with exactly this name.
    LoadweaverInterface* InterfaceGetByName(const std::string& name);

    // Which client identities have ports on which interfaces
    // ("Server.GetUsers"). The users of the previous call are deleted first.
    std::vector<User*> UsersGet();

    // The server's current time, nanoseconds ("Server.GetCurrentTimestamp").
    int64_t TimestampGet() const;

    // Starts (stops) the given ports with one request, in the given order,
    // repeats included; null entries name no port and are left out.
    void PortsStart(const std::vector<LoadweaverPort*>& ports);
    void PortsStop(const std::vector<LoadweaverPort*>& ports);
    // The same with every port of PortGet (an empty list is still sent).
    void PortsStartAll();
    void PortsStopAll();

    // Start() (Stop()) on each schedule in list order, each awaited; the
    // first error ends the walk, schedules before it stay started (stopped).
    // Null entries name no schedule and are skipped.
    void SchedulesStart(const std::vector<Schedule*>& schedules);
    void SchedulesStop(const std::vector<Schedule*>& schedules);

    LoadweaverServerServiceInfo* ServiceInfoGet();

    // Refreshes every result object below the server in batched requests.
    void ResultsRefreshAll();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

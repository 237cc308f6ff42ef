#pragma once
// The service description of a traffic server, and how its connection was
// made: the host text given to ServerAdd, the IPv4 address it resolved to
// (once, at construction) and the TCP port.
//
// Created by the server connection's constructor and owned by it. Its texts
// come from "Server." commands; for servers that lack some of them it falls
// back to older commands ("Server.GetType" for type and series together) or
// to the connection itself (machine id: the address; service id: type, ":"
// and the address).
//
// Threads: the thread that runs API calls; nothing is locked.
#include <string>
#include <vector>

#include "api/server/ServiceInfo.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"

namespace Quandrel {
namespace RPC {
class Client;
}  // namespace RPC
}  // namespace Quandrel

namespace API {

class LoadweaverServer;

class LoadweaverServerServiceInfo : public ServiceInfo, public proxy::Proxiable<LoadweaverServerServiceInfo> {
public:
    // Resolves the host; sends nothing.
    LoadweaverServerServiceInfo(LoadweaverServer& server, std::string host, int port);
    ~LoadweaverServerServiceInfo() override;

    // Adds "Management.IPAddress", "Connection.Host", "Connection.IPAddress"
    // and "Connection.PortNumber" to the attributes of the base.
    bool Initialize() override;
    // From then on every operation raises std::runtime_error
    // "LoadweaverServerServiceInfo: the service information has been
    // finalized.".
    bool Finalize() override;

    std::string ConnectionHostGet() const;
    // The resolved address, or the host text when it resolved to none.
    std::string ConnectionIPAddressGet() const;
    int ConnectionPortNumberGet() const;
    // One element: the connection's address (servers report no other).
    std::vector<std::string> ManagementIPAddressGet() const;

    Quandrel::RPC::Client& getClient();
    const Quandrel::RPC::Client& getClient() const;

protected:
    std::string TypeGetImpl() const override;
    std::string SeriesGetImpl() const override;
    std::string VersionGetImpl() const override;
    std::string MachineIDGetImpl() const override;
    std::string ServiceIDGetImpl() const override;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

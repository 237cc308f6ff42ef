#pragma once
// The service description of a relay server, and how its connection was
// made: the host text given to RendoraAdd, the IPv4 address it resolved to
// (once, at construction) and the TCP port.
//
// Created by the relay connection's constructor and owned by it. Its texts
// come from "RDDaemon." commands; a relay without "RDDaemon.GetSeries"
// sends series and type in one text (the type is what follows the first
// run of blanks) and has a fixed series; one without
// "RDDaemon.GetServiceID" has the type, ":" and the address as service id.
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

class Rendora;

namespace Detail {
// The type in the one text of a relay that reports series and type
// together: everything after the first run of blanks (only ' ' counts). A
// text without a blank, or with nothing after its blanks, is the type
// whole, after a WARNING log record.
std::string RendoraTypeOfCombined(const std::string& combined);
}  // namespace Detail

class RendoraServiceInfo : public ServiceInfo, public proxy::Proxiable<RendoraServiceInfo> {
public:
    // The series of a relay that does not report one.
    static constexpr const char* kDefaultSeries = "RD-100";

    // Resolves the host; sends nothing.
    RendoraServiceInfo(Rendora& owner, std::string host, int port);
    ~RendoraServiceInfo() override;

    // Adds "Management.IPAddress", "Connection.Host", "Connection.IPAddress"
    // and "Connection.PortNumber" to the attributes of the base.
    bool Initialize() override;
    // From then on every operation raises std::runtime_error
    // "RendoraServiceInfo: the service information has been finalized.".
    bool Finalize() override;

    std::string ConnectionHostGet() const;
    // The resolved address, or the host text when it resolved to none.
    std::string ConnectionIPAddressGet() const;
    int ConnectionPortNumberGet() const;
    // Asked of the relay at every call.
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

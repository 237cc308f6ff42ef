/*
 * Implements the service information. Connection facts (host, port and the address resolved once
 * at construction) are read from the Impl record, while type, series, version and ids are
 * requested over the server's client. Type and series are fetched together the first time either
 * is needed and cached in mutable fields. They come from the newer pair of commands when the
 * client offers both, and otherwise from the single older combined text.
 */
#include "api/server/LoadweaverServerServiceInfo.h"

#include <stdexcept>

#include "api/detail/OptionalCommand.h"
#include "api/server/LoadweaverServer.h"
#include "communication/ServerTypes.h"
#include "rpc/Client.h"
#include "rpc/Logging.h"

namespace API {

namespace Server = Quandrel::Communication::Server;
using Quandrel::Logging::WARNING;

class LoadweaverServerServiceInfo::Impl {
public:
    static constexpr const char* kFinalized =
        "LoadweaverServerServiceInfo: the service information has been finalized.";

    Impl(LoadweaverServer& owner, std::string h, int p, std::string address)
        : server(owner), host(std::move(h)), port(p), ipAddress(std::move(address)) {}

    // Every request goes through the owning server's getClient, which raises once the server has
    // been finalized.
    const Quandrel::RPC::Client& client() const { return server.getClient(); }

    // Type and series from the one text of older servers: the type up to the
    // first blank, the series from the next non-blank on.
    void InitializeTypeAndSeriesCompat() const {
        const std::string combined = client().send<Server::GetType>();
        const auto blank = combined.find(' ');
        // For example "ABC  XYZ" gives type "ABC" and series "XYZ", since runs of blanks are
        // skipped; "ABC" with no blank sets both to "ABC".
        if (blank == std::string::npos) {
            QLOG(WARNING) << "Unable to parse Server type and series '" << combined << "'";
            type = combined;
            series = combined;
            return;
        }
        type = combined.substr(0, blank);
        const auto start = combined.find_first_not_of(' ', blank);
        // For example "ABC " gives type "ABC" and series "UNKNOWN".
        if (start == std::string::npos) {
            QLOG(WARNING) << "Server series unavailable in type string '" << combined << "'";
            series = "UNKNOWN";
        } else {
            series = combined.substr(start);
        }
    }

    // Type or series (`field`), determined together with the other one.
    std::string TypeOrSeries(std::string& field) const {
        // A field that is still empty, including after an empty reply, makes the next call ask the
        // server again.
        if (!field.empty()) return field;
        // Both commands must be offered; when only one is, the older combined text supplies both
        // fields.
        if (client().offers<Server::GetServiceType>() && client().offers<Server::GetSeries>()) {
            type = client().send<Server::GetServiceType>();
            series = client().send<Server::GetSeries>();
        } else {
            InitializeTypeAndSeriesCompat();
        }
        // Returns the field that was just filled through the reference, so the other field is
        // cached for its own later call.
        return field;
    }

    LoadweaverServer& server;
    std::string host;
    int port;
    std::string ipAddress;
    // Empty: not determined yet.
    mutable std::string type;
    mutable std::string series;
};

LoadweaverServerServiceInfo::LoadweaverServerServiceInfo(LoadweaverServer& server, std::string host, int port)
    : ServiceInfo(server, "LoadweaverServerServiceInfo"), fImpl(server, host, port, ResolveHostname(host)) {}

LoadweaverServerServiceInfo::~LoadweaverServerServiceInfo() = default;

bool LoadweaverServerServiceInfo::Initialize() {
    const bool result = ServiceInfo::Initialize();
    if (result) {
        RegisterAttribute("Management.IPAddress", &LoadweaverServerServiceInfo::ManagementIPAddressGet);
        RegisterAttribute("Connection.Host", &LoadweaverServerServiceInfo::ConnectionHostGet);
        RegisterAttribute("Connection.IPAddress", &LoadweaverServerServiceInfo::ConnectionIPAddressGet);
        // These attributes are added only when the base Initialize succeeds.
        RegisterAttribute("Connection.PortNumber", &LoadweaverServerServiceInfo::ConnectionPortNumberGet);
    }
    return result;
}

bool LoadweaverServerServiceInfo::Finalize() {
    // The record is released before the base Finalize, so later getters raise the finalized error.
    fImpl.Release();
    return ServiceInfo::Finalize();
}

std::string LoadweaverServerServiceInfo::ConnectionHostGet() const { return fImpl->host; }

std::string LoadweaverServerServiceInfo::ConnectionIPAddressGet() const { return fImpl->ipAddress; }

int LoadweaverServerServiceInfo::ConnectionPortNumberGet() const { return fImpl->port; }

std::vector<std::string> LoadweaverServerServiceInfo::ManagementIPAddressGet() const { return {fImpl->ipAddress}; }

Quandrel::RPC::Client& LoadweaverServerServiceInfo::getClient() { return fImpl->server.getClient(); }

const Quandrel::RPC::Client& LoadweaverServerServiceInfo::getClient() const { return fImpl->client(); }

std::string LoadweaverServerServiceInfo::TypeGetImpl() const { return fImpl->TypeOrSeries(fImpl->type); }

std::string LoadweaverServerServiceInfo::SeriesGetImpl() const { return fImpl->TypeOrSeries(fImpl->series); }

// Not cached: each call sends a request.
std::string LoadweaverServerServiceInfo::VersionGetImpl() const { return getClient().send<Server::GetVersion>(); }

std::string LoadweaverServerServiceInfo::MachineIDGetImpl() const {
    // When the server lacks the command, the connection's address stands in as the machine id.
    return Detail::SendOr<Server::GetMachineId>(getClient(), fImpl->ipAddress);
}

std::string LoadweaverServerServiceInfo::ServiceIDGetImpl() const {
    return Detail::SendOr<Server::GetServiceID>(getClient(), [this] { return TypeGet() + ":" + fImpl->ipAddress; });
}

}  // namespace API

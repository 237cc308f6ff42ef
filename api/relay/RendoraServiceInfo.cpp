/*
 * Describes one relay server and the connection made to it. Host, port and the address resolved
 * once in the constructor live in Impl; type, series, version, machine id, service id and
 * management addresses are asked of the relay through its owner's RPC client at each call.
 * Initialize adds four attributes only after the base succeeds, and Finalize releases Impl before
 * the base finalizes, so the connection fields are gone from then on.
 */
#include "api/relay/RendoraServiceInfo.h"

#include "api/detail/OptionalCommand.h"
#include "api/relay/Rendora.h"
#include "communication/RDDaemonTypes.h"
#include "rpc/Client.h"
#include "rpc/Logging.h"

namespace API {

namespace RDDaemon = Quandrel::Communication::RDDaemon;
using Quandrel::Logging::WARNING;

class RendoraServiceInfo::Impl {
public:
    // The text of the error raised by any use of Impl after Finalize released it.
    static constexpr const char* kFinalized = "RendoraServiceInfo: the service information has been finalized.";

    Impl(Rendora& relay, std::string h, int p, std::string address)
        : owner(relay), host(std::move(h)), port(p), ipAddress(std::move(address)) {}

    // Not owned: every query goes through this relay's client, so the relay must outlive this
    // object.
    Rendora& owner;
    std::string host;
    int port;
    // Resolved once in the constructor and never refreshed, even if the host's address changes
    // later.
    std::string ipAddress;
};

namespace Detail {

// Only ' ' separates; a tab does not, so "RD-100\tRendora" has no blank and is returned whole.
std::string RendoraTypeOfCombined(const std::string& combined) {
    const auto blank = combined.find(' ');
    if (blank == std::string::npos) {
        QLOG(WARNING) << "Unable to parse Server type and series '" << combined << "'";
        return combined;
    }
    // Searching from the first blank skips the whole run: in "RD-100   Rendora Relay" the blank is
    // at 6, start is 9, and the result is "Rendora Relay". Only trailing blanks, as in "Rendora ",
    // give npos.
    const auto start = combined.find_first_not_of(' ', blank);
    if (start == std::string::npos) {
        QLOG(WARNING) << "Rendora type unavailable in type string '" << combined << "'";
        return combined;
    }
    return combined.substr(start);
}

}  // namespace Detail

RendoraServiceInfo::RendoraServiceInfo(Rendora& owner, std::string host, int port)
    : ServiceInfo(owner, "RendoraServiceInfo"), fImpl(owner, host, port, ResolveHostname(host)) {}

RendoraServiceInfo::~RendoraServiceInfo() = default;

bool RendoraServiceInfo::Initialize() {
    const bool result = ServiceInfo::Initialize();
    // Attributes are added only when the base succeeded, so a failed Initialize exposes none of
    // them.
    if (result) {
        RegisterAttribute("Management.IPAddress", &RendoraServiceInfo::ManagementIPAddressGet);
        RegisterAttribute("Connection.Host", &RendoraServiceInfo::ConnectionHostGet);
        RegisterAttribute("Connection.IPAddress", &RendoraServiceInfo::ConnectionIPAddressGet);
        RegisterAttribute("Connection.PortNumber", &RendoraServiceInfo::ConnectionPortNumberGet);
    }
    return result;
}

bool RendoraServiceInfo::Finalize() {
    // Released first, so the base's finalization cannot reach the connection fields through Impl.
    fImpl.Release();
    return ServiceInfo::Finalize();
}

std::string RendoraServiceInfo::ConnectionHostGet() const { return fImpl->host; }

std::string RendoraServiceInfo::ConnectionIPAddressGet() const { return fImpl->ipAddress; }

int RendoraServiceInfo::ConnectionPortNumberGet() const { return fImpl->port; }

std::vector<std::string> RendoraServiceInfo::ManagementIPAddressGet() const {
    // Nothing is cached: each read is a round trip to the relay.
    return getClient().send<RDDaemon::GetManagementIPAddresses>();
}

Quandrel::RPC::Client& RendoraServiceInfo::getClient() { return fImpl->owner.getClient(); }

const Quandrel::RPC::Client& RendoraServiceInfo::getClient() const {
    // Binding owner as const selects Rendora's const getClient overload.
    const Rendora& owner = fImpl->owner;
    return owner.getClient();
}

std::string RendoraServiceInfo::TypeGetImpl() const {
    const std::string type = getClient().send<RDDaemon::GetType>();
    // A relay offering GetSeries sends the type alone; without it the text also holds the series
    // and must be split.
    return getClient().offers<RDDaemon::GetSeries>() ? type : Detail::RendoraTypeOfCombined(type);
}

std::string RendoraServiceInfo::SeriesGetImpl() const {
    // Falls back to kDefaultSeries when the relay cannot be asked for a series.
    return Detail::SendOr<RDDaemon::GetSeries>(getClient(), std::string(kDefaultSeries));
}

std::string RendoraServiceInfo::VersionGetImpl() const { return getClient().send<RDDaemon::GetVersion>(); }

std::string RendoraServiceInfo::MachineIDGetImpl() const { return getClient().send<RDDaemon::GetMachineId>(); }

std::string RendoraServiceInfo::ServiceIDGetImpl() const {
    // Without GetServiceID the id is built locally from TypeGet, ":" and the resolved address,
    // such as "Rendora:" followed by that address.
    return Detail::SendOr<RDDaemon::GetServiceID>(getClient(), [this] { return TypeGet() + ":" + fImpl->ipAddress; });
}

}  // namespace API

#include "api/port/IPv6Configuration.h"

#include <optional>
#include <tuple>
#include <utility>

#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/detail/CreatedId.h"
#include "api/dhcp/DHCPv6Protocol.h"
#include "api/icmp/ICMPv6Protocol.h"
#include "api/multicast/MLDProtocol.h"
#include "api/port/Layer3AddressForms.h"
#include "api/port/LoadweaverPort.h"
#include "communication/DHCPv6Types.h"
#include "communication/IPv6Types.h"

namespace API {

namespace IPv6 = Quandrel::Communication::IPv6;

// Teardown (PrivateRecord.h) runs bottom-up: the started autoconfiguration
// is dropped first, unawaited, then the MLD, DHCPv6 and ICMPv6 objects go in
// that order, each sending what its own class sends.
//
// Invariants: at most one autoconfiguration is pending; a filled holder
// keeps its object until teardown.
class IPv6Configuration::Impl {
public:
    static constexpr const char* kFinalized = "IPv6Configuration: the configuration has been removed.";

    Impl(LoadweaverPort& p, IPv6Configuration& o) : port(p), owner(o) {}

    // What the protocol objects are made with: the port's client and
    // identifier carry "DHCPv6.Create"; the configuration is their parent.
    LoadweaverPort& port;
    IPv6Configuration& owner;

    ChildObject<ICMPv6Protocol> icmp;
    ChildObject<DHCPv6Protocol> dhcp;
    ChildObject<MLDProtocol> mld;

    // A started "IPv6.StatelessAutoconfiguration" nobody has collected yet
    // (its reply may have arrived). Dropping it discards the reply: the I/O
    // thread then fulfils a promise nobody waits on.
    std::optional<Quandrel::RPC::Future<void>> pendingAutoconfiguration;
};

namespace {

// The unspecified address in full form, for a server without a gateway.
const char* const kUnspecifiedAddress = "0000:0000:0000:0000:0000:0000:0000:0000";

}  // namespace

IPv6Configuration::IPv6Configuration(LoadweaverPort& port)
    : Layer3Configuration(port, "IPv6Configuration"),
      Quandrel::RPC::ClientObject<IPv6Configuration>(port.getClient(), Detail::CreateOn<IPv6::AddIPv6Protocol>(port)),
      fImpl(port, *this) {}

// Without Finalize the record goes with fImpl, in the same order; then the
// observers are cleared and the identifier released with the bases.
IPv6Configuration::~IPv6Configuration() = default;

bool IPv6Configuration::Initialize() {
    RegisterAttribute("LinkLocalIP", &IPv6Configuration::IpLinkLocalGet);
    RegisterAttribute("ManualIP", &IPv6Configuration::IpManualGet);
    RegisterAttribute("StatelessIP", &IPv6Configuration::IpStatelessGet);
    RegisterAttribute("DHCPIP", &IPv6Configuration::IpDhcpGet);
    RegisterAttribute("ManualGateway", &IPv6Configuration::GatewayGet);
    RegisterAttribute("AdvertisedGateways", &IPv6Configuration::GatewayAdvertisedGet);
    return Layer3Configuration::Initialize();
}

bool IPv6Configuration::Finalize() {
    fImpl.Release();
    return Layer3Configuration::Finalize();
}

void IPv6Configuration::IpManualAdd(const std::string& address) {
    int32_t prefix = 0;
    const std::string part = GetIPv6AddressWithoutNetmask(address, prefix);
    getClient().send<IPv6::AddManualIP>(getRemoteId(), part, prefix);
}

void IPv6Configuration::IpManualRemove(const std::string& address) {
    getClient().send<IPv6::RemoveManualIP>(getRemoteId(), address);
}

void IPv6Configuration::IpManualClear() { getClient().send<IPv6::ClearManualIPs>(getRemoteId()); }

std::vector<std::string> IPv6Configuration::IpManualGet() const {
    return getClient().send<IPv6::GetManualIPs>(getRemoteId());
}

std::vector<std::string> IPv6Configuration::IpStatelessGet() const {
    return getClient().send<IPv6::GetStatelessIPs>(getRemoteId());
}

std::vector<std::string> IPv6Configuration::IpDhcpGet() const {
    return getClient().send<IPv6::GetDHCPIPs>(getRemoteId());
}

std::string IPv6Configuration::IpLinkLocalGet() const { return getClient().send<IPv6::GetLinkLocalIP>(getRemoteId()); }

void IPv6Configuration::GatewaySet(const std::string& gateway) {
    Detail::RequireIPv6Address(gateway);
    getClient().send<IPv6::SetGateway>(getRemoteId(), gateway);
}

std::string IPv6Configuration::GatewayGet() const {
    std::string gateway = getClient().send<IPv6::GetGateway>(getRemoteId());
    return gateway.empty() ? kUnspecifiedAddress : gateway;
}

std::vector<std::string> IPv6Configuration::GatewayAdvertisedGet() const {
    return getClient().send<IPv6::GetRouters>(getRemoteId());
}

void IPv6Configuration::StatelessAutoconfiguration() {
    Impl& impl = fImpl.Get();
    if (impl.pendingAutoconfiguration) {
        // Out of the record before the wait: whatever the outcome, the next
        // call sends afresh.
        Quandrel::RPC::Future<void> pending = std::move(*impl.pendingAutoconfiguration);
        impl.pendingAutoconfiguration.reset();
        pending.get();
        return;
    }
    getClient().send<IPv6::StatelessAutoconfiguration>(getRemoteId());
}

void IPv6Configuration::StatelessAutoconfigurationAsync() {
    Impl& impl = fImpl.Get();
    if (impl.pendingAutoconfiguration) return;
    impl.pendingAutoconfiguration.emplace(
        getClient().do_send_async<IPv6::StatelessAutoconfiguration>(std::make_tuple(getRemoteId())));
}

std::string IPv6Configuration::NeighborDiscovery(const std::string& address) {
    return getClient().send<IPv6::NeighborDiscovery>(getRemoteId(), address);
}

std::string IPv6Configuration::Resolve(const std::string& address) {
    return getClient().send<IPv6::Resolve>(getRemoteId(), address);
}

std::string IPv6Configuration::SelectSourceAddressFor(const std::string& destination) {
    return getClient().send<IPv6::SelectSourceAddress>(getRemoteId(), destination);
}

std::string IPv6Configuration::GetIPv6AddressWithoutNetmask(const std::string& address, int32_t& prefix) const {
    Detail::IPv6AddressAndPrefix split = Detail::SplitIPv6Prefix(address);
    prefix = split.prefixLength;
    return std::move(split.address);
}

bool IPv6Configuration::IsValidLayer3Address(const std::string& address) {
    return Detail::IsValidIPv6Address(address);
}

ICMPv6Protocol* IPv6Configuration::ProtocolIcmpGet() {
    Impl& impl = fImpl.Get();
    if (!impl.icmp.IsSet()) impl.icmp = AdoptChild(new ICMPv6Protocol(*this));
    return impl.icmp.Get();
}

}  // namespace API

namespace API {

// The server's client is made on the port; nothing is kept should that fail.
DHCPv6Protocol* IPv6Configuration::ProtocolDhcpGet() {
    Impl& impl = fImpl.Get();
    if (!impl.dhcp.IsSet()) {
        const Quandrel::RPC::RemoteId id = Detail::CreateOn<Quandrel::Communication::DHCPv6::Create>(impl.port);
        impl.dhcp = AdoptChild(new DHCPv6Protocol(*this, id));
    }
    return impl.dhcp.Get();
}

}  // namespace API

namespace API {

MLDProtocol* IPv6Configuration::ProtocolMldGet() {
    Impl& impl = fImpl.Get();
    if (!impl.mld.IsSet()) impl.mld = AdoptChild(new MLDProtocol(*this));
    return impl.mld.Get();
}

}  // namespace API

#include "api/port/IPv4Configuration.h"

#include <utility>

#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/detail/CreatedId.h"
#include "api/detail/PendingReplies.h"
#include "api/detail/SendTo.h"
#include "api/dhcp/DHCPv4Protocol.h"
#include "api/icmp/ICMPProtocol.h"
#include "api/multicast/IGMPProtocol.h"
#include "api/port/Layer3AddressForms.h"
#include "api/port/LoadweaverPort.h"
#include "communication/DHCPv4Types.h"
#include "communication/IPv4Address.h"
#include "communication/IPv4Types.h"

namespace API {

namespace IPv4 = Quandrel::Communication::IPv4;

// Teardown (PrivateRecord.h) runs bottom-up: the started resolutions are
// dropped unread first, then the IGMP host (which sends its own destroy
// command), the DHCP client and the ICMP container.
//
// Invariants: a protocol slot, once filled, keeps its object until teardown;
// a resolution key has at most one pending request.
class IPv4Configuration::Impl {
public:
    static constexpr const char* kFinalized = "IPv4Configuration: the configuration has been removed.";

    // The address text exactly as the caller wrote it (10.0.0.1 and
    // 10.0.0.01 are two keys), and whether the server may answer from its
    // ARP cache (the Resolve forms) or not (the ProtocolArp forms).
    using ResolutionKey = std::pair<std::string, bool>;

    Impl(LoadweaverPort& p, IPv4Configuration& o) : port(p), owner(o) {}

    LoadweaverPort& port;
    IPv4Configuration& owner;

    ChildObject<ICMPProtocol> icmp;
    ChildObject<DHCPv4Protocol> dhcp;
    ChildObject<IGMPProtocol> igmp;

    Detail::PendingReplies<ResolutionKey, std::string> resolutions;

    // Resolve (useCache) and ProtocolArp; the started forms.
    std::string arp(const std::string& address, bool useCache);
    void arpAsync(const std::string& address, bool useCache);
};

std::string IPv4Configuration::Impl::arp(const std::string& address, bool useCache) {
    Detail::RequireIPv4Address(address);
    return resolutions.Collect({address, useCache},
                               [&] { return Detail::SendTo<IPv4::ResolveIP>(owner, address, useCache ? 1 : 0); });
}

void IPv4Configuration::Impl::arpAsync(const std::string& address, bool useCache) {
    Detail::RequireIPv4Address(address);
    resolutions.Start({address, useCache},
                      [&] { return Detail::SendAsyncTo<IPv4::ResolveIP>(owner, address, useCache ? 1 : 0); });
}

IPv4Configuration::IPv4Configuration(LoadweaverPort& port)
    : Layer3Configuration(port, "IPv4Configuration"),
      Quandrel::RPC::ClientObject<IPv4Configuration>(port.getClient(), Detail::CreateOn<IPv4::AddIPv4Protocol>(port)),
      fImpl(port, *this) {}

// Without Finalize the record goes with fImpl, in the same order.
IPv4Configuration::~IPv4Configuration() = default;

bool IPv4Configuration::Initialize() {
    RegisterAttribute("IP", &IPv4Configuration::IpGet);
    RegisterAttribute("Gateway", &IPv4Configuration::GatewayGet);
    RegisterAttribute("Netmask", &IPv4Configuration::NetmaskGet);
    return Layer3Configuration::Initialize();
}

bool IPv4Configuration::Finalize() {
    fImpl.Release();
    return Layer3Configuration::Finalize();
}

void IPv4Configuration::IpSet(const std::string& address) {
    const Detail::IPv4AddressSetting setting = Detail::ReadIPv4AddressSetting(address);
    Detail::SendTo<IPv4::SetIP>(fImpl->owner, setting.address);
    if (setting.netmask) Detail::SendTo<IPv4::SetNetmask>(fImpl->owner, *setting.netmask);
}

std::string IPv4Configuration::IpGet() const { return Detail::SendTo<IPv4::GetIP>(fImpl->owner); }

void IPv4Configuration::NetmaskSet(const std::string& netmask) {
    Detail::SendTo<IPv4::SetNetmask>(fImpl->owner, netmask);
}

std::string IPv4Configuration::NetmaskGet() const { return Detail::SendTo<IPv4::GetNetmask>(fImpl->owner); }

void IPv4Configuration::GatewaySet(const std::string& gateway) {
    Detail::RequireIPv4Address(gateway);
    Detail::SendTo<IPv4::SetGateway>(fImpl->owner, gateway);
}

std::string IPv4Configuration::GatewayGet() const { return Detail::SendTo<IPv4::GetGateway>(fImpl->owner); }

std::string IPv4Configuration::Resolve(const std::string& address) { return fImpl->arp(address, true); }

void IPv4Configuration::ResolveAsync(const std::string& address) { fImpl->arpAsync(address, true); }

std::string IPv4Configuration::ProtocolArp(const std::string& address) { return fImpl->arp(address, false); }

void IPv4Configuration::ProtocolArpAsync(const std::string& address) { fImpl->arpAsync(address, false); }

void IPv4Configuration::ProtocolGratuitousArpRequest() { Detail::SendTo<IPv4::SendGratuitousARPRequest>(fImpl->owner); }

void IPv4Configuration::ProtocolGratuitousArpReply() { Detail::SendTo<IPv4::SendGratuitousARPReply>(fImpl->owner); }

LoadweaverPort* IPv4Configuration::GetLoadweaverPort() { return &fImpl->port; }

const LoadweaverPort* IPv4Configuration::GetLoadweaverPort() const { return &fImpl->port; }

LoadweaverServer* IPv4Configuration::ServerGet() { return fImpl->port.ServerGet(); }

bool IPv4Configuration::IsValidLayer3Address(const std::string& address) {
    return Quandrel::IPv4Address::IsValidAddress(address);
}

ICMPProtocol* IPv4Configuration::ProtocolIcmpGet() {
    Impl& impl = fImpl.Get();
    if (!impl.icmp.IsSet()) impl.icmp = AdoptChild(new ICMPProtocol(*this));
    return impl.icmp.Get();
}

}  // namespace API

namespace API {

// The server's client is made on the port; nothing is kept should that fail.
DHCPv4Protocol* IPv4Configuration::ProtocolDhcpGet() {
    Impl& impl = fImpl.Get();
    if (!impl.dhcp.IsSet()) {
        const Quandrel::RPC::RemoteId id = Detail::CreateOn<Quandrel::Communication::DHCPv4::Create>(impl.port);
        impl.dhcp = AdoptChild(new DHCPv4Protocol(*this, id));
    }
    return impl.dhcp.Get();
}

}  // namespace API

namespace API {

IGMPProtocol* IPv4Configuration::ProtocolIgmpGet() {
    Impl& impl = fImpl.Get();
    if (!impl.igmp.IsSet()) impl.igmp = AdoptChild(new IGMPProtocol(*this));
    return impl.igmp.Get();
}

}  // namespace API

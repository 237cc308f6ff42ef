#pragma once
// The port's IPv6 layer 3: the proxy of the IPv6 host the traffic server
// keeps for the port, with its manual, autoconfigured, DHCPv6 and link-local
// addresses, its gateway, the routers it learnt, neighbour resolution and
// source-address selection.
//
// Mirrors the server object "IPv6.AddIPv6Protocol" created; that object has
// no destroy command and goes with the port's "Port.Destroy". The port owns
// the configuration through its layer 3 slot for the port's whole life;
// scripts get borrowed pointers.
//
// Nothing it configures is kept locally: every setter sends and stores
// nothing, every getter asks the server. The only client-side state is the
// holders of the protocol objects reached through it (DHCPv6, ICMPv6, MLD,
// filled on first request and kept until teardown) and at most one started,
// uncollected autoconfiguration.
//
// Threads: the thread that runs API calls. A started autoconfiguration's
// reply is delivered by the connection's I/O thread into its handle only;
// the record is never touched there, so nothing is locked.
#include <cstdint>
#include <string>
#include <vector>

#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/port/Layer3Configuration.h"
#include "rpc/ClientObject.h"

namespace API {

class DHCPv6Protocol;
class ICMPv6Protocol;
class MLDProtocol;

class IPv6Configuration : public Layer3Configuration,
                          public Quandrel::RPC::ClientObject<IPv6Configuration>,
                          public proxy::Proxiable<IPv6Configuration> {
public:
    // Sends "IPv6.AddIPv6Protocol" with the port's identifier on the port's
    // client; a server error, or a reply that is no identifier
    // (std::bad_cast), leaves no object behind.
    explicit IPv6Configuration(LoadweaverPort& port);
    ~IPv6Configuration() override;

    // Registers the description attributes "LinkLocalIP", "ManualIP",
    // "StatelessIP", "DHCPIP", "ManualGateway", "AdvertisedGateways"; each
    // asks the server when printed.
    bool Initialize() override;
    // Drops a started autoconfiguration unawaited (its reply, when it comes,
    // is discarded), then releases the MLD, DHCPv6 and ICMPv6 objects in
    // that order. Sends nothing of its own.
    bool Finalize() override;

    // "2001:db8::1/48" goes as the address "2001:db8::1" with the prefix
    // length 48; a text without a suffix the split accepts goes whole, with
    // 64. No local check: the server judges the address.
    void IpManualAdd(const std::string& address);
    // The text goes exactly as given (a suffix is not split off).
    void IpManualRemove(const std::string& address);
    void IpManualClear();
    // Addresses in full, uncompressed form with "/<prefix length>", in the
    // server's order.
    std::vector<std::string> IpManualGet() const;
    std::vector<std::string> IpStatelessGet() const;
    std::vector<std::string> IpDhcpGet() const;
    // fe80::/64 with the modified EUI-64 of the MAC, full form, no suffix.
    std::string IpLinkLocalGet() const;

    // PrivateExceptions::BadIPAddress, nothing sent, unless the text is an
    // IPv6 address (a prefix suffix is refused); sent as written.
    void GatewaySet(const std::string& gateway);
    // The server's text; the unspecified address in full form
    // ("0000:...:0000") when the server has none.
    std::string GatewayGet() const;
    // The routers learnt from router advertisements.
    std::vector<std::string> GatewayAdvertisedGet() const;

    // Collects the started request when there is one (raising its error),
    // else sends "IPv6.StatelessAutoconfiguration" and waits.
    void StatelessAutoconfiguration();
    // Sends "IPv6.StatelessAutoconfiguration" without waiting, unless a
    // started request is still uncollected; never raises about the outcome.
    void StatelessAutoconfigurationAsync();

    // The MAC address of a neighbour: always by neighbour discovery, or from
    // the server's neighbour cache first. Texts go unchecked.
    std::string NeighborDiscovery(const std::string& address);
    std::string Resolve(const std::string& address);
    // The source address the server would use towards `destination`.
    std::string SelectSourceAddressFor(const std::string& destination);

    // Splits an optional "/<one or two digits>" suffix off a text of hex
    // digits and colons; anything else is returned whole with `prefix` 64.
    // Reads no state of the object and never raises.
    std::string GetIPv6AddressWithoutNetmask(const std::string& address, int32_t& prefix) const;

    // An IPv6 address (an IPv4 text is not); never raises.
    static bool IsValidLayer3Address(const std::string& address);

    // The echo host, made on the first call (nothing sent) and kept.
    ICMPv6Protocol* ProtocolIcmpGet();
    // The DHCPv6 client, made on the first call ("DHCPv6.Create" on the
    // port) and kept; a refused creation keeps nothing.
    DHCPv6Protocol* ProtocolDhcpGet();
    // The MLD host, made on the first call ("MLD.Create" on this
    // configuration) and kept; a refused creation keeps nothing.
    MLDProtocol* ProtocolMldGet();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

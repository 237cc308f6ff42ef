#pragma once
// The IPv4 layer 3 of a port: its address, netmask and default gateway,
// address resolution (ARP), gratuitous ARP.
//
// Mirrors the IPv4 object the server keeps for the port, created by the
// constructor ("IPv4.AddIPv4Protocol"); that object has no destroy command
// and goes with the port. The port owns the configuration through its
// layer 3 slot for the port's whole life; scripts get borrowed pointers.
//
// Nothing is kept locally: every setter sends and stores nothing, every
// getter asks the server. The one local state is the table of started
// resolutions (ResolveAsync, ProtocolArpAsync) whose replies nobody has
// collected yet; Finalize drops it without waiting.
//
// Threads: the thread that runs API calls; the connection's I/O thread only
// fulfils the started requests' handles. Nothing is locked.
#include <string>

#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/port/Layer3Configuration.h"
#include "rpc/ClientObject.h"

namespace API {

class LoadweaverServer;
class DHCPv4Protocol;
class ICMPProtocol;
class IGMPProtocol;

class IPv4Configuration : public Layer3Configuration,
                          public Quandrel::RPC::ClientObject<IPv4Configuration>,
                          public proxy::Proxiable<IPv4Configuration> {
public:
    // Sends "IPv4.AddIPv4Protocol" with the port's identifier and waits; a
    // server error, or a reply that is no identifier (std::bad_cast), leaves
    // no configuration behind.
    explicit IPv4Configuration(LoadweaverPort& port);
    ~IPv4Configuration() override;

    // Registers the description attributes "IP", "Gateway", "Netmask" (each
    // printed description asks the server for all three).
    bool Initialize() override;
    // Drops the started resolutions unread, then the protocol children;
    // sends nothing of its own.
    bool Finalize() override;

    // "10.1.1.2/24" (four octets without leading zeros, a prefix length 0
    // to 32 of one or two digits) sends "IPv4.SetIP" with the address, then
    // "IPv4.SetNetmask" with the prefix's netmask; should the netmask be
    // refused, the address stays set on the server. Any other text must be
    // a plain address and is sent unchanged, the netmask left alone.
    // PrivateExceptions::BadIPAddress with the whole text otherwise, before
    // anything is sent.
    void IpSet(const std::string& address);
    std::string IpGet() const;
    // Sent unchecked; the server judges it.
    void NetmaskSet(const std::string& netmask);
    std::string NetmaskGet() const;
    // PrivateExceptions::BadIPAddress, nothing sent, unless the text is an
    // IPv4 address.
    void GatewaySet(const std::string& gateway);
    std::string GatewayGet() const;

    // The MAC address of an IPv4 address: Resolve lets the server answer
    // from its per-port ARP cache, ProtocolArp always asks the link. Each
    // collects the request its Async form started for the same address text
    // (the error of that request included) instead of sending; with none
    // pending it sends and waits. The Async forms send without waiting, and
    // nothing while a request of theirs for that text is pending. Every
    // form raises PrivateExceptions::BadIPAddress, nothing sent, for a text
    // that is no IPv4 address.
    std::string Resolve(const std::string& address);
    void ResolveAsync(const std::string& address);
    std::string ProtocolArp(const std::string& address);
    void ProtocolArpAsync(const std::string& address);

    // Announce the port's MAC and IPv4 addresses to the link.
    void ProtocolGratuitousArpRequest();
    void ProtocolGratuitousArpReply();

    LoadweaverPort* GetLoadweaverPort();
    const LoadweaverPort* GetLoadweaverPort() const;
    // The port's server connection.
    LoadweaverServer* ServerGet();

    // An IPv4 address (unlike the base's test, an IPv6 text is not valid).
    // Never raises.
    static bool IsValidLayer3Address(const std::string& address);

    // The echo host, made on the first call (nothing sent) and kept.
    ICMPProtocol* ProtocolIcmpGet();
    // The DHCPv4 client, made on the first call ("DHCPv4.Create" on the
    // port) and kept; a refused creation keeps nothing.
    DHCPv4Protocol* ProtocolDhcpGet();
    // The IGMP host, made on the first call ("IGMP.Create" on this
    // configuration) and kept; a refused creation keeps nothing.
    IGMPProtocol* ProtocolIgmpGet();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

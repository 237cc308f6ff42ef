#pragma once
// The DHCPv4 client of a port's IPv4 configuration: obtains and releases the
// port's address and carries the client's settings to the server.
//
// Mirrors the server's client that IPv4Configuration::ProtocolDhcpGet makes
// ("DHCPv4.Create" with the port's identifier); the configuration owns it
// and scripts get borrowed pointers. Every setting lives on the server: each
// setter is one request, each getter asks again (times in nanoseconds). The
// server has no destroy command for it, so Finalize sends nothing.
//
// PerformAsync sends "DHCPv4.Perform" without waiting and keeps its reply;
// while that is pending a second PerformAsync sends nothing, and Perform
// collects it (raising its error once, DHCPFailed for a failed exchange)
// instead of sending. Finalize drops it unawaited.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/dhcp/RetransmissionPolicy.h"
#include "rpc/ClientObject.h"

namespace API {

class DHCPv4SessionInfo;
class IPv4Configuration;

class DHCPv4Protocol : public AbstractObject,
                       public Quandrel::RPC::ClientObject<DHCPv4Protocol>,
                       public proxy::Proxiable<DHCPv4Protocol> {
public:
    // Sends nothing.
    DHCPv4Protocol(IPv4Configuration& configuration, const Quandrel::RPC::RemoteId& id);
    ~DHCPv4Protocol() override;

    bool Initialize() override;
    bool Finalize() override;

    void Perform();
    void PerformAsync();
    void Release();

    void ReleaseEnable(bool enable);
    bool ReleaseIsEnabled() const;
    // UnsupportedFeature, nothing sent, from a server without the command.
    void BroadcastFlagEnable(bool enable);
    // True without a request from a server without the read command.
    bool BroadcastFlagIsEnabled() const;

    void DiscoverInitialTimeoutSet(int64_t ns);
    int64_t DiscoverInitialTimeoutGet() const;
    void DiscoverMaxRetriesSet(int32_t retries);
    int32_t DiscoverMaxRetriesGet() const;
    void RequestInitialTimeoutSet(int64_t ns);
    int64_t RequestInitialTimeoutGet() const;
    void RequestMaxRetriesSet(int retries);
    int32_t RequestMaxRetriesGet() const;

    // RfcSuggested or FixedTiming; any other value raises
    // PrivateExceptions::InvalidArgumentException and sends nothing.
    void RetransmissionPolicySet(RetransmissionPolicy policy);
    // Unknown for a wire value other than the two known ones.
    RetransmissionPolicy RetransmissionPolicyGet() const;

    // Made on the first call and kept; a failed creation keeps nothing.
    DHCPv4SessionInfo* DHCPv4SessionInfoGet();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

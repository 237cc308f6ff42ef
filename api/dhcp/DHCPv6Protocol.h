#pragma once
// The DHCPv6 client of a port's IPv6 configuration: obtains and releases the
// port's addresses (read on the configuration, IpDhcpGet) and carries the
// retransmission settings of its five message stages to the server.
//
// Mirrors the server's client that IPv6Configuration::ProtocolDhcpGet makes
// ("DHCPv6.Create" with the port's identifier); the configuration owns it
// and scripts get borrowed pointers. Every setting lives on the server: each
// setter is one request, each getter asks again (times in nanoseconds). The
// server has no destroy command for it, so Finalize sends nothing.
//
// PerformAsync sends "DHCPv6.Perform" on every call and keeps only the last
// reply: one still pending is dropped unread. Perform collects the kept
// reply (raising its error once) instead of sending. Finalize drops it
// unawaited.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/dhcp/RetransmissionPolicy.h"
#include "rpc/ClientObject.h"

namespace API {

class DHCPv6SessionInfo;
class IPv6Configuration;

class DHCPv6Protocol : public AbstractObject,
                       public Quandrel::RPC::ClientObject<DHCPv6Protocol>,
                       public proxy::Proxiable<DHCPv6Protocol> {
public:
    // Sends nothing.
    DHCPv6Protocol(IPv6Configuration& configuration, const Quandrel::RPC::RemoteId& id);
    ~DHCPv6Protocol() override;

    bool Initialize() override;
    bool Finalize() override;

    void Perform();
    void PerformAsync();
    void Release();

    void ReleaseEnable(bool enable);
    bool ReleaseIsEnabled() const;

    // RfcSuggested or FixedTiming; any other value raises
    // PrivateExceptions::InvalidArgumentException and sends nothing.
    void RetransmissionPolicySet(RetransmissionPolicy policy);
    // Unknown for a wire value other than the two known ones.
    RetransmissionPolicy RetransmissionPolicyGet() const;

    // The retransmission settings of each stage: initial, maximum time-out
    // and maximum duration in nanoseconds, the number of retries.
    void SolicitInitialTimeoutSet(int64_t ns);
    int64_t SolicitInitialTimeoutGet() const;
    void SolicitMaxTimeoutSet(int64_t ns);
    int64_t SolicitMaxTimeoutGet() const;
    void SolicitMaxRetriesSet(int32_t retries);
    int32_t SolicitMaxRetriesGet() const;
    void SolicitMaxDurationSet(int64_t ns);
    int64_t SolicitMaxDurationGet() const;

    void RequestInitialTimeoutSet(int64_t ns);
    int64_t RequestInitialTimeoutGet() const;
    void RequestMaxTimeoutSet(int64_t ns);
    int64_t RequestMaxTimeoutGet() const;
    void RequestMaxRetriesSet(int32_t retries);
    int32_t RequestMaxRetriesGet() const;
    void RequestMaxDurationSet(int64_t ns);
    int64_t RequestMaxDurationGet() const;

    void ConfirmInitialTimeoutSet(int64_t ns);
    int64_t ConfirmInitialTimeoutGet() const;
    void ConfirmMaxTimeoutSet(int64_t ns);
    int64_t ConfirmMaxTimeoutGet() const;
    void ConfirmMaxRetriesSet(int32_t retries);
    int32_t ConfirmMaxRetriesGet() const;
    void ConfirmMaxDurationSet(int64_t ns);
    int64_t ConfirmMaxDurationGet() const;

    void RenewInitialTimeoutSet(int64_t ns);
    int64_t RenewInitialTimeoutGet() const;
    void RenewMaxTimeoutSet(int64_t ns);
    int64_t RenewMaxTimeoutGet() const;
    void RenewMaxRetriesSet(int32_t retries);
    int32_t RenewMaxRetriesGet() const;
    void RenewMaxDurationSet(int64_t ns);
    int64_t RenewMaxDurationGet() const;

    void InformInitialTimeoutSet(int64_t ns);
    int64_t InformInitialTimeoutGet() const;
    void InformMaxTimeoutSet(int64_t ns);
    int64_t InformMaxTimeoutGet() const;
    void InformMaxRetriesSet(int32_t retries);
    int32_t InformMaxRetriesGet() const;
    void InformMaxDurationSet(int64_t ns);
    int64_t InformMaxDurationGet() const;

    // Made on the first call and kept; a failed creation keeps nothing.
    DHCPv6SessionInfo* DHCPv6SessionInfoGet();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

#pragma once
// What the DHCPv4 client of a port has done and the lease it holds: message
// counters and last-message time stamps from one snapshot, lease values
// asked afresh on every call.
//
// Mirrors the server object its constructor makes for the client
// ("DHCPv4.SessionInfo.CreateSessionInfo"), then reads the counters once;
// only DHCPv4Protocol::DHCPv4SessionInfoGet makes one, and the client owns
// it. The snapshot changes only on Refresh (directly, or through an
// ancestor's Refresh or DescriptionGet) and is replaced whole: a counter
// the last reply lacked raises PrivateExceptions::CounterUnavailable with
// its key. It is no result of the batched refresh. The server has no
// destroy command for it, so Finalize sends nothing.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <map>
#include <string>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class DHCPv4Protocol;

class DHCPv4SessionInfo : public AbstractObject,
                          public Quandrel::RPC::ClientObject<DHCPv4SessionInfo>,
                          public proxy::Proxiable<DHCPv4SessionInfo> {
public:
    // Sends the create command, then the first read; either failing leaves
    // nothing behind on the client.
    explicit DHCPv4SessionInfo(DHCPv4Protocol& protocol);
    ~DHCPv4SessionInfo() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    // From the snapshot; no request.
    int64_t TxGet() const;
    int64_t RxGet() const;
    int64_t DiscoverTimestampLastGet() const;
    int64_t OfferTimestampLastGet() const;
    int64_t RequestTimestampLastGet() const;
    int64_t AckTimestampLastGet() const;
    // The server's time stamp of the snapshot; never raises.
    int64_t RefreshTimestampGet() const;

    // One request each, answered as the server sent it.
    int64_t LeaseTimeGet() const;
    // The server's 32-bit value widened with its sign.
    int64_t TransactionIDGet() const;
    std::string SiAddrGet() const;
    std::string GiAddrGet() const;
    std::string DHCPServerAddrGet() const;
    // The received options by number; a new map on every call.
    std::map<int64_t, std::string> DHCPOptionGet() const;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

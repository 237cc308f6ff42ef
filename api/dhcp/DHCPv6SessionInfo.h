#pragma once
// What the DHCPv6 client of a port has done: message counters and
// last-message time stamps from one snapshot.
//
// Mirrors the server object its constructor makes for the client
// ("DHCPv6.SessionInfo.CreateSessionInfo"), then reads the counters once;
// only DHCPv6Protocol::DHCPv6SessionInfoGet makes one, and the client owns
// it. The snapshot changes only on Refresh (directly, or through an
// ancestor's Refresh or DescriptionGet) and is replaced whole: a counter
// the last reply lacked raises PrivateExceptions::CounterUnavailable with
// its key. It is no result of the batched refresh. The server has no
// destroy command for it, so Finalize sends nothing.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class DHCPv6Protocol;

class DHCPv6SessionInfo : public AbstractObject,
                          public Quandrel::RPC::ClientObject<DHCPv6SessionInfo>,
                          public proxy::Proxiable<DHCPv6SessionInfo> {
public:
    // Sends the create command, then the first read; either failing leaves
    // nothing behind on the client.
    explicit DHCPv6SessionInfo(DHCPv6Protocol& protocol);
    ~DHCPv6SessionInfo() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    // From the snapshot; no request.
    int64_t TxGet() const;
    int64_t RxGet() const;
    int64_t SolicitTimestampLastGet() const;
    int64_t AdvertiseTimestampLastGet() const;
    int64_t RequestTimestampLastGet() const;
    int64_t ReplyTimestampLastGet() const;
    // The server's time stamp of the snapshot; never raises.
    int64_t RefreshTimestampGet() const;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

#pragma once
// The TCP connection that carries one HTTP exchange, as the traffic server
// sees it: its live state, its maximum segment size and its
// congestion-avoidance algorithm, and the owner of its TCP counters (a
// cumulative snapshot and a sampled history).
//
// Mirrors the server object "TCP.SessionInfo.Create" made for the
// exchange's HTTPSessionInfo, which makes this object on its first
// TcpSessionInfoGet and owns it. The state is asked on every call; the
// segment size and the algorithm once, and kept once a call succeeded. The
// snapshot is made while this object is initialised (so a failing first
// read of it fails TcpSessionInfoGet), the history on its first get.
//
// The area has no destroy command: Finalize releases the history, then the
// snapshot, and sends nothing; the server object goes with the HTTP
// session information.
//
// Threads: the thread that runs API calls; each command blocks it.
#include <cstdint>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/http/TCPCongestionAvoidanceAlgorithm.h"
#include "api/tcp/TCPConnectionState.h"
#include "rpc/ClientObject.h"

namespace API {

class HTTPSessionInfo;
class TCPResultHistory;
class TCPResultSnapshot;

class TCPSessionInfo : public AbstractObject,
                       public Quandrel::RPC::ClientObject<TCPSessionInfo>,
                       public proxy::Proxiable<TCPSessionInfo> {
public:
    explicit TCPSessionInfo(HTTPSessionInfo& sessionInfo);
    ~TCPSessionInfo() override;

    // Registers "CongestionAvoidanceAlgorithm", "ConnectionState" and
    // "MaximumSegmentSize", then makes the snapshot.
    bool Initialize() override;
    bool Finalize() override;
    // Nothing of its own: a refresh reaches the snapshot and the history.
    void RefreshImpl() override;
    void RegisterAttributes();

    // A state number outside 1 to 11 is logged at ERROR ("Invalid connection
    // state: <n>") and read as CLOSED.
    TCPConnectionState ConnectionStateGet() const;
    int MaximumSegmentSizeGet() const;
    // A text that names no algorithm raises
    // PrivateExceptions::InvalidCongestionAvoider carrying it.
    TCPCongestionAvoidanceAlgorithm CongestionAvoidanceAlgorithmGet() const;

    TCPResultSnapshot* ResultGet();
    TCPResultHistory* ResultHistoryGet();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

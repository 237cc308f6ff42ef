#pragma once
// A port's multi-session HTTP server: it answers the many concurrent
// requests of multi-session HTTP clients on other ports.
//
// Mirrors the server-side object "HTTP.MultiServer.Create" made under the
// port. The port owns it (ProtocolHttpMultiServerAdd, ...Get, ...Remove).
//
// Every setting is asked at most once over the object's life and then kept;
// an accepted set replaces it, a refused one leaves it. The status is the
// object's own (Stopped until a Start is accepted, Started until a Stop is):
// the area has no status command, so a server that stopped by itself still
// shows Started.
//
// Finalize sends "HTTP.MultiServer.Destroy" without waiting.
//
// Threads: the thread that runs API calls; each command blocks it.
#include <cstdint>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/http/HTTPMultiServerStatus.h"
#include "api/http/TCPCongestionAvoidanceAlgorithm.h"
#include "rpc/ClientObject.h"

namespace API {

class HTTPMultiResultHistory;
class HTTPMultiResultSnapshot;
class LoadweaverPort;
class LoadweaverServer;

class HTTPMultiServer : public AbstractObject,
                        public Quandrel::RPC::ClientObject<HTTPMultiServer>,
                        public proxy::Proxiable<HTTPMultiServer> {
public:
    // Sends "HTTP.MultiServer.Create" with the port's identifier; a server
    // error leaves no server behind.
    explicit HTTPMultiServer(LoadweaverPort& port);
    ~HTTPMultiServer() override;

    // Registers "Status" and "Port" (the port asked for once when not known).
    bool Initialize() override;
    bool Finalize() override;

    LoadweaverServer* LoadweaverServerGet();
    LoadweaverPort* LoadweaverPortGet();

    // Never asks the server.
    HTTPMultiServerStatus StatusGet() const;
    void Start();
    void Stop();

    // A port below 1 is refused before anything is sent
    // (PrivateExceptions::InvalidConfig, through the server connection's
    // error translation); above 65535 the server judges.
    void PortSet(int32_t port);
    int PortGet() const;
    void MaximumSegmentSizeSet(int32_t size);
    int MaximumSegmentSizeGet() const;
    void ReceiveWindowInitialSizeSet(int32_t size);
    int ReceiveWindowInitialSizeGet() const;
    void ReceiveWindowScalingEnable(bool enable);
    bool ReceiveWindowScalingIsEnabled() const;
    void ReceiveWindowScalingValueSet(int32_t shift);
    int ReceiveWindowScalingValueGet() const;
    void SlowStartThresholdSet(int32_t threshold);
    int SlowStartThresholdGet() const;
    void TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm algorithm);
    TCPCongestionAvoidanceAlgorithm TcpCongestionAvoidanceAlgorithmGet() const;

    // The sampling of the server's result history.
    int64_t SamplingIntervalDurationGet() const;
    void SamplingIntervalDurationSet(int64_t nanoseconds);
    int64_t SamplingBufferLengthGet() const;
    void SamplingBufferLengthSet(int64_t length);

    // The counters of the flow as a snapshot and a history, each made on
    // first use (with its first read) and kept.
    HTTPMultiResultSnapshot* ResultGet();
    HTTPMultiResultHistory* ResultHistoryGet();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

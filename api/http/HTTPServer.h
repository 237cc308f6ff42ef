#pragma once
// A port's HTTP server: the traffic server listens on a TCP port of the
// port's host and answers the requests of HTTP clients, keeping the data of
// each client's exchange under the client's key.
//
// Mirrors the server-side server "HTTP.Server.Create" made under the port.
// The port owns it (ProtocolHttpServerAdd, ...Get, ...Remove); it owns one
// session information per client key asked for (made on first use, kept
// until HttpSessionInfoDestroy).
//
// Kept locally (RemoteSetting.h): the segment size and the four history
// defaults, asked once and kept; the session-storage switch, kept from the
// start (true) and never asked. Everything else (the listening port, the
// window, the threshold, the algorithm, the status, the client keys) is
// asked on every call. A setter keeps its value only once the server
// accepted it.
//
// Finalize releases the session information, every one sending its own
// destroy command, then sends "HTTP.Server.Destroy" without waiting; after
// that every operation raises std::runtime_error "HTTPServer: the server
// has been removed.".
//
// Threads: the thread that runs API calls; each command blocks it.
#include <cstdint>
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/http/HTTPServerStatus.h"
#include "api/http/TCPCongestionAvoidanceAlgorithm.h"
#include "rpc/ClientObject.h"

namespace API {

class HTTPResultHistory;
class HTTPResultSnapshot;
class HTTPSessionInfo;
class LoadweaverPort;
class LoadweaverServer;

class HTTPServer : public AbstractObject,
                   public Quandrel::RPC::ClientObject<HTTPServer>,
                   public proxy::Proxiable<HTTPServer> {
public:
    // Sends "HTTP.Server.Create" with the port's identifier; a server error
    // leaves no server behind.
    explicit HTTPServer(LoadweaverPort& port);
    ~HTTPServer() override;

    // Registers the twelve description attributes; sends nothing.
    bool Initialize() override;
    bool Finalize() override;

    LoadweaverServer* LoadweaverServerGet();
    LoadweaverPort* LoadweaverPortGet();

    void Start();
    void Stop();
    // 100 Running, 110 Stopped, 900 Error, any other code Unknown.
    HTTPServerStatus StatusGet() const;
    // The keys of the clients that reached the server, in its order.
    std::vector<std::string> ClientIdentifiersGet() const;
    // Whether ClientIdentifiersGet holds `clientId`, byte for byte.
    bool HasSession(const std::string& clientId) const;

    // The session information of `clientId`: made on the first call for the
    // key (the server refuses a key it set up no session for, and nothing
    // is kept), the same object after.
    HTTPSessionInfo* HttpSessionInfoGet(const std::string& clientId);
    // Releases the key's session information; nothing for a key without.
    void HttpSessionInfoDestroy(const std::string& clientId);
    // The results of the key's session information (made on first use).
    HTTPResultSnapshot* ResultGet(const std::string& clientId);
    HTTPResultHistory* ResultHistoryGet(const std::string& clientId);

    // A port below 1 is refused before anything is sent
    // (PrivateExceptions::InvalidConfig, through the server connection's
    // error translation).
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
    // Tells the server whether to store its sessions; the getter answers
    // what this object last had accepted (true at first).
    void SessionStorageEnable(bool enable);
    bool SessionStorageIsEnabled();

    // Defaults of the served exchanges' HTTP and TCP histories, for the
    // sessions that start afterwards.
    void HistorySamplingIntervalDurationSet(int64_t nanoseconds);
    int64_t HistorySamplingIntervalDurationGet() const;
    void HistorySamplingBufferLengthSet(int64_t length);
    int64_t HistorySamplingBufferLengthGet() const;
    void TcpHistorySamplingIntervalDurationSet(int64_t nanoseconds);
    int64_t TcpHistorySamplingIntervalDurationGet() const;
    void TcpHistorySamplingBufferLengthSet(int64_t length);
    int64_t TcpHistorySamplingBufferLengthGet() const;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

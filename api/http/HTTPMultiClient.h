#pragma once
// A port's multi-session HTTP client: one flow that keeps a number of HTTP
// requests running at once towards a multi-session HTTP server (usually on
// another port), each over its own TCP connection, starting a new request
// whenever one ends, until its duration, size or connection limit ends the
// flow.
//
// Mirrors the server-side flow "HTTP.MultiClient.Create" made under the
// port. The port owns it (ProtocolHttpMultiClientAdd, ...Get, ...Remove).
//
// Kept locally (RemoteSetting.h): the destination, the limits, the request
// count, the type of service and flow label and the initial wait (the
// flow's documented defaults from the start, never asked); the connection
// attempt limit, the window scale, the method and the sampling settings
// (asked once, then kept); the segment size (asked until the server answers
// something else than 0); the local port range (asked while empty). The
// window, its switch, the threshold, the algorithm and the status are asked
// on every call. No value is checked here: the server judges every one. A
// setter keeps its value only once the server accepted it.
//
// Finalize sends "HTTP.MultiClient.Destroy" without waiting.
//
// Threads: the thread that runs API calls; each command blocks it.
#include <cstdint>
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/http/HTTPMultiClientStatus.h"
#include "api/http/HTTPRequestMethod.h"
#include "api/http/TCPCongestionAvoidanceAlgorithm.h"
#include "rpc/ClientObject.h"

namespace API {

class HTTPMultiResultHistory;
class HTTPMultiResultSnapshot;
class LoadweaverPort;

class HTTPMultiClient : public AbstractObject,
                        public Quandrel::RPC::ClientObject<HTTPMultiClient>,
                        public proxy::Proxiable<HTTPMultiClient> {
public:
    // Sends "HTTP.MultiClient.Create" with the port's identifier; a server
    // error leaves no client behind.
    explicit HTTPMultiClient(LoadweaverPort& port);
    ~HTTPMultiClient() override;

    // Registers the eight description attributes, all local: describing the
    // client sends nothing.
    bool Initialize() override;
    bool Finalize() override;

    // Asked on every call; a wire status outside the five raises
    // InvalidEnumException.
    HTTPMultiClientStatus StatusGet() const;
    bool FinishedGet() const;
    // Sent in any state: the server decides (a start without destination is
    // refused with ConfigError).
    void Start();
    void Stop();

    void DurationSet(int64_t nanoseconds);
    int64_t DurationGet();
    void SizeSet(int64_t bytes);
    int64_t SizeGet();
    void SessionDurationSet(int64_t nanoseconds);
    int64_t SessionDurationGet() const;
    void SessionSizeSet(int64_t bytes);
    int64_t SessionSizeGet() const;
    void SessionRateLimitSet(int64_t rate);
    int64_t SessionRateLimitGet() const;
    int MaximumConcurrentRequestsGet();
    void MaximumConcurrentRequestsSet(int32_t count);
    int CumulativeConnectionLimitGet();
    void CumulativeConnectionLimitSet(int32_t limit);
    int MaximumConcurrentConnectionAttemptsGet();
    void MaximumConcurrentConnectionAttemptsSet(int32_t count);

    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    void RemotePortSet(int32_t port);
    int RemotePortGet() const;
    // Sent and kept as given (min, max), neither checked nor ordered.
    void LocalPortRangeSet(int32_t min, int32_t max);
    // Asked while nothing is kept; an empty answer is asked for again.
    std::vector<int> LocalPortRangeGet() const;

    void MaximumSegmentSizeSet(int32_t size);
    int MaximumSegmentSizeGet() const;
    void ReceiveWindowInitialSizeSet(int32_t size);
    int ReceiveWindowInitialSizeGet() const;
    bool ReceiveWindowScalingIsEnabled() const;
    void ReceiveWindowScalingEnable(bool enable);
    void ReceiveWindowScalingValueSet(int32_t shift);
    int ReceiveWindowScalingValueGet() const;
    void SlowStartThresholdSet(int32_t threshold);
    int SlowStartThresholdGet() const;
    void TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm algorithm);
    TCPCongestionAvoidanceAlgorithm TcpCongestionAvoidanceAlgorithmGet() const;
    void TypeOfServiceSet(int32_t tos);
    int TypeOfServiceGet() const;
    void FlowLabelSet(int32_t label);
    int FlowLabelGet() const;
    // Any method is sent (by its name); the server accepts GET and PUT. The
    // text form takes a method's name in any case.
    void HttpMethodSet(HTTPRequestMethod method);
    void HttpMethodSet(const std::string& method);
    HTTPRequestMethod HttpMethodGet() const;
    void InitialTimeToWaitSet(int64_t nanoseconds);
    int64_t InitialTimeToWaitGet() const;

    // The sampling of the flow's result history.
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

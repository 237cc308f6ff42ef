#pragma once
// A port's single-session HTTP client: the traffic server opens one TCP
// connection from the port's host to an HTTP server, sends one request for
// a page (bounded by a size or a duration, with a method and a rate limit)
// and receives the answer.
//
// Mirrors the server-side client "HTTP.Client.Create" made under the port.
// The port owns it (ProtocolHttpClientAdd, ...Get, ...Remove); it owns its
// session information (made on first use, one at a time), the newest
// captured data (every CaptureGet replaces it) and, while its start type is
// Scheduled, its page-request schedule. A schedule group may hold it as a
// member; its group record and the groups drop it when it is destroyed.
//
// What is kept locally, per setting (RemoteSetting.h): the request (type and
// value, page, method, rate limit), the capture and latency switches, the
// type of service and the flow label are kept from the start; the remote
// address (once not empty), the remote port, the segment size, the window
// scale, the four history defaults and the server-client id are asked once
// and kept; the local port, the initial window, the window-scaling switch,
// the slow-start threshold, the algorithm, the identities, the URI and the
// request's state are asked on every call. A setter keeps its value only
// once the server accepted it.
//
// Finalize releases the captured data and the session information, destroys
// the schedules, then sends "HTTP.Client.Destroy" without waiting; after
// that every operation raises std::runtime_error "HTTPClient: the client
// has been removed.".
//
// Threads: the thread that runs API calls; each command blocks it. The
// waits sleep on that thread between their polls (Detail::SleepFor).
#include <cstdint>
#include <string>
#include <typeinfo>

#include "api/core/GroupSchedulableObject.h"
#include "api/core/SchedulableObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/http/HTTPRequestMethod.h"
#include "api/http/HTTPRequestStatus.h"
#include "api/http/TCPCongestionAvoidanceAlgorithm.h"
#include "rpc/ClientObject.h"

namespace API {

class CapturedHTTPData;
class HTTPResultHistory;
class HTTPResultSnapshot;
class HTTPSessionInfo;
class LoadweaverPort;
class Schedule;

class HTTPClient : public SchedulableObject,
                   public GroupSchedulableObject,
                   public Quandrel::RPC::ClientObject<HTTPClient>,
                   public proxy::Proxiable<HTTPClient> {
public:
    // Direct: the request goes out on RequestStart; Scheduled: when the
    // page-request schedule fires (the port's start plus its wait).
    enum class RequestStartType { Direct = 0, Scheduled = 1 };

    // Sends "HTTP.Client.Create" with the port's identifier; a server error
    // leaves no client behind.
    explicit HTTPClient(LoadweaverPort& port);
    ~HTTPClient() override;

    // Registers the 26 description attributes; sends nothing (printing the
    // description asks what the getters ask).
    bool Initialize() override;
    bool Finalize() override;

    // The page-request schedule (HTTPScheduleRequestPage), not yet adopted;
    // any other type raises std::runtime_error "Invalid schedule type".
    Schedule* createSchedule(const std::type_info& type) override;

    // The request: a size in bytes or a duration in ns, one replacing the
    // other (the other getter answers 0).
    void RequestSizeSet(int64_t bytes);
    int64_t RequestSizeGet() const;
    void RequestDurationSet(int64_t nanoseconds);
    int64_t RequestDurationGet() const;
    void RequestRateLimitSet(int64_t bytesPerSecond);
    int64_t RequestRateLimitGet() const;
    void RequestPageSet(const std::string& page);
    std::string RequestPageGet() const;
    // "HTTP.Client.SetRequestURI": the server takes the URI apart and
    // answers its address, port and page, each kept when present. A port
    // text that is no int raises boost::bad_lexical_cast with the address
    // already kept and the port and page not.
    void RequestUriSet(const std::string& uri);
    std::string RequestUriGet() const;

    // The TCP connection. The two port setters refuse a value below 1
    // before anything is sent (PrivateExceptions::InvalidConfig, through the
    // server connection's error translation).
    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;
    void LocalPortSet(int32_t port);
    int LocalPortGet() const;
    void RemotePortSet(int32_t port);
    int RemotePortGet() const;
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
    // Sent as the algorithm's text; a value outside the enumeration raises
    // InvalidEnumException before anything is sent.
    void TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm algorithm);
    TCPCongestionAvoidanceAlgorithm TcpCongestionAvoidanceAlgorithmGet() const;

    // Sent as the method's name; the text form parses the name in any case
    // first (PrivateExceptions::ParseEnumException for none).
    void HttpMethodSet(HTTPRequestMethod method);
    void HttpMethodSet(const std::string& method);
    HTTPRequestMethod HttpMethodGet() const;

    void CaptureEnable(bool enable = true);
    bool IsCaptureEnabled() const;
    // A new copy of the captured bytes ("HTTP.Client.GetCapture"), which
    // replaces (finalises) the one kept before; a failing fetch keeps it.
    CapturedHTTPData* CaptureGet();
    void CaptureClear();
    void LatencyEnable(bool enable = true);
    bool IsLatencyEnabled() const;

    // Defaults of the exchange's HTTP and TCP histories.
    void HistorySamplingIntervalDurationSet(int64_t nanoseconds);
    int64_t HistorySamplingIntervalDurationGet() const;
    void HistorySamplingBufferLengthSet(int64_t length);
    int64_t HistorySamplingBufferLengthGet() const;
    void TcpHistorySamplingIntervalDurationSet(int64_t nanoseconds);
    int64_t TcpHistorySamplingIntervalDurationGet() const;
    void TcpHistorySamplingBufferLengthSet(int64_t length);
    int64_t TcpHistorySamplingBufferLengthGet() const;

    void TypeOfServiceSet(int32_t typeOfService);
    int TypeOfServiceGet() const;
    void FlowLabelSet(int32_t flowLabel);
    int FlowLabelGet() const;

    std::string ClientIdGet() const;
    std::string ServerIdGet() const;
    // The key under which an HTTP server knows this client's exchange;
    // asked once (an empty answer is kept too).
    std::string ServerClientIdGet() const;

    // Made on first use and kept until HttpSessionInfoDestroy.
    HTTPSessionInfo* HttpSessionInfoGet();
    void HttpSessionInfoDestroy();
    // The results of the session information (made on first use).
    HTTPResultSnapshot* ResultGet();
    HTTPResultHistory* ResultHistoryGet();

    // Control and state of the request.
    void RequestStart();
    void RequestStop();
    RequestStartType RequestStartTypeGet() const;
    // The current type again sends nothing. Scheduled makes the
    // page-request schedule when there is none, tells the server, then
    // applies the kept initial time to wait to the schedules; Direct
    // destroys the schedules, then tells the server. Another value raises
    // InvalidEnumException and sends nothing.
    void RequestStartTypeSet(RequestStartType type);
    int64_t RequestInitialTimeToWaitGet();
    // Kept; while Scheduled also set on every schedule first.
    void RequestInitialTimeToWaitSet(int64_t nanoseconds);
    HTTPRequestStatus RequestStatusGet() const;
    bool HasError() const;
    bool FinishedGet() const;
    bool HasSession() const;
    // "" when the server answers "HTTP.Client.RethrowException" with
    // success; the message of the domain error it answers, or "No error
    // message available." for a technical one.
    std::string ErrorMessageGet() const;

    // Poll the request's status until it is connected (Running or
    // Finished) or finished (Finished), sleeping between polls; false once
    // the time-out (ns; only the sleeps count) is used up. A state the
    // wait cannot leave raises: Configuration (and Stopped for
    // WaitUntilFinished) PrivateExceptions::InvalidActionForState, Stopped
    // ConfigError for WaitUntilConnected; Error a TechnicalError, or for
    // WaitUntilFinished the request's own error as the server reports it
    // (TechnicalError "Error" when it reports none).
    bool WaitUntilConnected(int64_t timeout);
    bool WaitUntilFinished(int64_t timeout);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

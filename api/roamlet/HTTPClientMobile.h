#pragma once
// The HTTP client of a Roamlet: the agent requests data for a duration from
// a remote address and port, with a method, an initial wait, a rate limit,
// a type-of-service byte, latency measurement and TCP restart. It mirrors
// the relay's "HTTP.Client" object made under the Roamlet
// ("HTTP.Client.Create") and reads its results through an HTTPSessionInfo,
// made on first use, as a port's HTTP client does.
//
// Nothing is pushed at creation. Three ways to read a value:
//   local      the request's duration, initial wait, rate limit and method,
//              the restart flag, the type of service: the kept copy (set
//              only once the relay accepted a value);
//   lazy       the remote port (while -1), the remote address (while
//              empty), the history interval (while unset): asked of the
//              relay and kept; the server-client identifier: asked once,
//              whatever the answer;
//   every call the local port, the client and server identifiers and the
//              request status.
// Ports below 1 raise Quandrel::Communication::InvalidConfig (untranslated)
// before anything is sent; an unknown method (text or value) raises the
// converter's error before anything is sent.
//
// Made and owned by its Roamlet; Finalize sends "HTTP.Client.Destroy"
// without waiting; the session information goes after (its own destroy
// command, not awaited either). After that every operation raises
// std::runtime_error "HTTPClientMobile: the client has been removed.".
//
// Threads: the thread that runs API calls; each command blocks it.
#include <cstdint>
#include <string>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/http/HTTPRequestMethod.h"
#include "api/http/HTTPRequestStatus.h"
#include "rpc/ClientObject.h"

namespace API {

class HTTPResultHistory;
class HTTPResultSnapshot;
class HTTPSessionInfo;
class Roamlet;

class HTTPClientMobile : public AbstractObject,
                         public Quandrel::RPC::ClientObject<HTTPClientMobile>,
                         public proxy::Proxiable<HTTPClientMobile> {
public:
    // Sends "HTTP.Client.Create" with the Roamlet's identifier and nothing
    // else.
    explicit HTTPClientMobile(Roamlet& roamlet);
    ~HTTPClientMobile() override;

    // Registers the description attributes; sends nothing.
    bool Initialize() override;
    bool Finalize() override;

    void RequestDurationSet(int64_t requestDuration);
    long long RequestDurationGet() const;
    void RequestInitialTimeToWaitSet(int64_t timetowait);
    long long RequestInitialTimeToWaitGet();
    // Bytes per second; 0: no limit.
    void RequestRateLimitSet(int64_t ratelimit);
    long long RequestRateLimitGet() const;

    // A value outside the enumeration raises InvalidEnumException; a text is
    // parsed without regard to case (ParseEnumException when unknown).
    void HttpMethodSet(HTTPRequestMethod method);
    void HttpMethodSet(const std::string& method);
    HTTPRequestMethod HttpMethodGet() const;

    // Nothing kept: there is no reading it back.
    void LatencyEnable(bool enable = true);
    void RestartEnable(bool enable);
    bool RestartIsEnabled() const;
    // No local range check.
    void TypeOfServiceSet(int32_t tos);
    int TypeOfServiceGet() const;
    void HistorySamplingIntervalDurationSet(int64_t interval);
    long long HistorySamplingIntervalDurationGet() const;

    void LocalPortSet(int32_t port);
    int LocalPortGet() const;
    void RemotePortSet(int32_t port);
    int RemotePortGet() const;
    // The text as given; no validation.
    void RemoteAddressSet(const std::string& address);
    std::string RemoteAddressGet() const;

    std::string ClientIdGet() const;
    std::string ServerIdGet() const;
    std::string ServerClientIdGet() const;
    // A wire code outside 100..160 (steps of ten) raises
    // InvalidEnumException<Quandrel::Communication::HTTP::RequestStatus>.
    HTTPRequestStatus RequestStatusGet() const;
    // Always "": the relay reports no error text.
    std::string ErrorMessageGet() const;

    // Made (with its result snapshot) on first use and kept until destroyed;
    // the next get makes a new one.
    HTTPSessionInfo* HttpSessionInfoGet();
    void HttpSessionInfoDestroy();
    HTTPResultSnapshot* ResultGet();
    HTTPResultHistory* ResultHistoryGet();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API

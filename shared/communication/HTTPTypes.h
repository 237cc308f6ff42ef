#pragma once
// The wire vocabulary of a port's HTTP traffic objects: the single-session
// client (area "HTTP.Client"), the server (area "HTTP.Server") and the
// information on one exchange, seen from the client or from the server for
// one of its clients (area "HTTP.SessionInfo"), and the multi-session
// flows: a client keeping many requests running (area "HTTP.MultiClient")
// towards a multi-session server (area "HTTP.MultiServer").
//
// Every command but the three create commands carries the object's
// identifier first. A client's request runs on the server: the client reads
// its status as RequestStatus codes and the error that ended it through
// "HTTP.Client.RethrowException", which answers that error (or success).
// The congestion-avoidance algorithm and the request method travel as texts.
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "communication/RangedValue.h"
#include "communication/ResultRecords.h"
#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace HTTP {

// A TCP port number as the client checks it before sending: at least 1; the
// server judges the upper bound.
using PortNumber = RangedValue<int, 1, INT_MAX>;

// The progress of a request.
enum class RequestStatus {
    Configuration = 100,
    Scheduled = 110,
    Connecting = 120,
    Running = 130,
    Finished = 140,
    Stopped = 150,
    Error = 160
};

// Whether a request goes out when started (Direct) or when its page-request
// schedule fires (Scheduled).
enum class RequestStartType { Direct = 1, Scheduled = 2 };

// Whether a request is bounded by a size in bytes or a duration in ns.
enum class RequestType { Size = 1, Duration = 2 };

namespace Client {

// The parts of a URI the server took apart for "SetRequestURI".
enum class UriInfoId { Address = 10, Port = 20, Page = 30 };

// Creates a client on the port whose identifier it is sent on; replies with
// the new client's identifier.
struct Create : OnObject<RPC::RemoteId> {};
// Destroys the client; sent without waiting for the reply.
struct Destroy : OnObject<void> {};

// The request: bytes or nanoseconds, the rate limit in bytes per second
// (0: none), the page, the method's name.
struct SetRequestSize : OnObject<void, long long> {};
struct SetRequestDuration : OnObject<void, long long> {};
struct SetRateLimit : OnObject<void, long long> {};
struct SetRequestPage : OnObject<void, std::string> {};
struct SetMethod : OnObject<void, std::string> {};
// A Roamlet's client: its initial wait (ns), and whether it restarts the
// TCP connection after losing it.
struct SetRequestInitialTimeToWait : OnObject<void, long long> {};
struct EnableTcpRestart : OnObject<void, bool> {};
// The server parses the URI and answers the parts it found.
struct SetRequestURI : OnObject<std::map<UriInfoId, std::string>, std::string> {};
struct GetRequestURI : OnObject<std::string> {};

// The TCP connection.
struct SetRemoteAddress : OnObject<void, std::string> {};
struct GetRemoteAddress : OnObject<std::string> {};
struct SetLocalPort : OnObject<void, PortNumber> {};
struct GetLocalPort : OnObject<int> {};
struct SetRemotePort : OnObject<void, PortNumber> {};
struct GetRemotePort : OnObject<int> {};
struct SetMaximumSegmentSize : OnObject<void, int> {};
struct GetMaximumSegmentSize : OnObject<int> {};
struct SetInitialWindowSize : OnObject<void, int> {};
struct GetInitialWindowSize : OnObject<int> {};
struct SetWindowScaleEnabled : OnObject<void, bool> {};
struct IsWindowScaleEnabled : OnObject<bool> {};
struct SetReceiveWindowScale : OnObject<void, int> {};
struct GetReceiveWindowScale : OnObject<int> {};
struct SetSlowStartThreshold : OnObject<void, int> {};
struct GetSlowStartThreshold : OnObject<int> {};
struct SetCongestionAvoidanceAlgorithm : OnObject<void, std::string> {};
struct GetCongestionAvoidanceAlgorithm : OnObject<std::string> {};

// IP quality of service: the type-of-service (traffic-class) byte and the
// IPv6 flow label.
struct SetTypeOfService : OnObject<void, int> {};
struct SetFlowLabel : OnObject<void, int> {};

// Capture of the received HTTP data, and latency measurement (1 or 0).
struct SetCaptureEnabled : OnObject<void, bool> {};
struct GetCapture : OnObject<std::string> {};
struct SetLatencyEnabled : OnObject<void, int> {};

// Defaults of the exchange's HTTP and TCP histories (ns; samples kept). The
// buffer-length reads lack the word "Interval" that their writes carry.
struct SetHistoryIntervalDuration : OnObject<void, long long> {};
struct GetHistoryIntervalDuration : OnObject<long long> {};
struct SetHistoryIntervalBufferLength : OnObject<void, long long> {};
struct GetHistoryBufferLength : OnObject<long long> {};
struct SetTcpHistoryIntervalDuration : OnObject<void, long long> {};
struct GetTcpHistoryIntervalDuration : OnObject<long long> {};
struct SetTcpHistoryIntervalBufferLength : OnObject<void, long long> {};
struct GetTcpHistoryBufferLength : OnObject<long long> {};

// Identity: the client's, the traffic server's, and the two joined, the key
// under which an HTTP server knows this client's exchange.
struct GetClientId : OnObject<std::string> {};
struct GetServerId : OnObject<std::string> {};
struct GetServerClientId : OnObject<std::string> {};

// Control and state of the request.
struct StartRequest : OnObject<void> {};
struct StopRequest : OnObject<void> {};
struct SetRequestStartType : OnObject<void, RequestStartType> {};
// Replies with the new page-request schedule's identifier (area "Schedule").
struct CreatePageRequestSchedule : OnObject<RPC::RemoteId> {};
struct GetRequestStatus : OnObject<RequestStatus> {};
struct IsFinished : OnObject<bool> {};
struct HasSession : OnObject<bool> {};
// Answers the error that ended the request as a server error, or success.
struct RethrowException : OnObject<void> {};

}  // namespace Client

namespace Server {

// Creates a server on the port whose identifier it is sent on; replies with
// the new server's identifier.
struct Create : OnObject<RPC::RemoteId> {};
// Destroys the server; sent without waiting for the reply.
struct Destroy : OnObject<void> {};

struct Start : OnObject<void> {};
struct Stop : OnObject<void> {};
// 100 running, 110 stopped, 900 error.
struct GetStatus : OnObject<int> {};
// The keys of the clients that reached the server.
struct GetClientIdentifiers : OnObject<std::vector<std::string>> {};

struct SetPort : OnObject<void, PortNumber> {};
struct GetPort : OnObject<int> {};
struct SetMaximumSegmentSize : OnObject<void, int> {};
struct GetMaximumSegmentSize : OnObject<int> {};
struct SetInitialWindowSize : OnObject<void, int> {};
struct GetInitialWindowSize : OnObject<int> {};
struct EnableWindowScaling : OnObject<void, bool> {};
// Non-zero: enabled.
struct GetWindowScaling : OnObject<int> {};
struct SetReceiveWindowScale : OnObject<void, int> {};
struct GetReceiveWindowScale : OnObject<int> {};
struct SetSlowStartThreshold : OnObject<void, int> {};
struct GetSlowStartThreshold : OnObject<int> {};
struct SetCongestionAvoidanceAlgorithm : OnObject<void, std::string> {};
struct GetCongestionAvoidanceAlgorithm : OnObject<std::string> {};
struct StoreSessions : OnObject<void, bool> {};

// Defaults of the served exchanges' histories, as for the client.
struct SetHistoryIntervalDuration : OnObject<void, long long> {};
struct GetHistoryIntervalDuration : OnObject<long long> {};
struct SetHistoryIntervalBufferLength : OnObject<void, long long> {};
struct GetHistoryBufferLength : OnObject<long long> {};
struct SetTcpHistoryIntervalDuration : OnObject<void, long long> {};
struct GetTcpHistoryIntervalDuration : OnObject<long long> {};
struct SetTcpHistoryIntervalBufferLength : OnObject<void, long long> {};
struct GetTcpHistoryBufferLength : OnObject<long long> {};

}  // namespace Server

namespace MultiClient {

// The run state of a multi-session flow.
enum class Status { Configuration = 100, Scheduled = 110, Running = 120, Finished = 130, Stopped = 140 };

// Creates a flow on the port whose identifier it is sent on; replies with
// the new flow's identifier.
struct Create : OnObject<RPC::RemoteId> {};
// Destroys the flow; sent without waiting for the reply.
struct Destroy : OnObject<void> {};

struct Start : OnObject<void> {};
struct Stop : OnObject<void> {};
struct GetStatus : OnObject<Status> {};
struct IsFinished : OnObject<bool> {};

// Limits of the flow and of each request (ns, bytes, bytes per second;
// 0: none), the number of requests kept running and the connection limit.
struct SetTotalDuration : OnObject<void, long long> {};
struct SetTotalSize : OnObject<void, long long> {};
struct SetSessionDuration : OnObject<void, long long> {};
struct SetSessionSize : OnObject<void, long long> {};
struct SetSessionRateLimit : OnObject<void, long long> {};
struct SetInitialTimeToWait : OnObject<void, long long> {};
struct SetMaximumConcurrentRequests : OnObject<void, int> {};
struct SetCumulativeConnectionLimit : OnObject<void, int> {};
struct SetMaximumConcurrentConnectionAttempts : OnObject<void, int> {};
struct GetMaximumConcurrentConnectionAttempts : OnObject<int> {};

// The destination, sent as given (neither address nor port is checked).
struct SetRemoteAddress : OnObject<void, std::string> {};
struct SetRemotePort : OnObject<void, int> {};
// The local TCP port range, min then max as given; read as a list.
struct SetLocalPortRange : OnObject<void, int, int> {};
struct GetLocalPortRange : OnObject<std::vector<int>> {};

// TCP and IP options of the connections.
struct SetMaximumSegmentSize : OnObject<void, int> {};
struct GetMaximumSegmentSize : OnObject<int> {};
struct SetInitialWindowSize : OnObject<void, int> {};
struct GetInitialWindowSize : OnObject<int> {};
struct SetWindowScaleEnabled : OnObject<void, bool> {};
struct IsWindowScaleEnabled : OnObject<bool> {};
struct SetReceiveWindowScale : OnObject<void, int> {};
struct GetReceiveWindowScale : OnObject<int> {};
struct SetSlowStartThreshold : OnObject<void, int> {};
struct GetSlowStartThreshold : OnObject<int> {};
struct SetCongestionAvoidanceAlgorithm : OnObject<void, std::string> {};
struct GetCongestionAvoidanceAlgorithm : OnObject<std::string> {};
struct SetTypeOfService : OnObject<void, int> {};
struct SetFlowLabel : OnObject<void, int> {};
struct SetHTTPMethod : OnObject<void, std::string> {};
struct GetHTTPMethod : OnObject<std::string> {};

// The sampling of the result history (ns; samples kept by the server).
struct SetSnapshotInterval : OnObject<void, long long> {};
struct GetSnapshotInterval : OnObject<long long> {};
struct SetSnapshotBufferLength : OnObject<void, long long> {};
struct GetSnapshotBufferLength : OnObject<long long> {};

// The flow's counters (batched: "/Batch", one map per id): the current ones
// as one bare map, and the samples the server buffered since the last read
// (a circular buffer that the read drains).
struct GetCumulativeSnapshot : OnObject<CounterMap> {};
struct GetHistory : OnObject<History> {};

}  // namespace MultiClient

namespace MultiServer {

// Creates a multi-session server on the port whose identifier it is sent
// on; replies with its identifier. The area has no status command.
struct Create : OnObject<RPC::RemoteId> {};
// Destroys the server; sent without waiting for the reply.
struct Destroy : OnObject<void> {};

struct Start : OnObject<void> {};
struct Stop : OnObject<void> {};

// The port is checked (at least 1) before it is sent.
struct SetPort : OnObject<void, PortNumber> {};
struct GetPort : OnObject<int> {};
struct SetMaximumSegmentSize : OnObject<void, int> {};
struct GetMaximumSegmentSize : OnObject<int> {};
struct SetInitialWindowSize : OnObject<void, int> {};
struct GetInitialWindowSize : OnObject<int> {};
struct SetWindowScaleEnabled : OnObject<void, bool> {};
// Non-zero: enabled.
struct IsWindowScaleEnabled : OnObject<int> {};
struct SetWindowScaleFactor : OnObject<void, int> {};
struct GetWindowScaleFactor : OnObject<int> {};
struct SetSlowStartThreshold : OnObject<void, int> {};
struct GetSlowStartThreshold : OnObject<int> {};
struct SetCongestionAvoidanceAlgorithm : OnObject<void, std::string> {};
struct GetCongestionAvoidanceAlgorithm : OnObject<std::string> {};

struct SetSnapshotInterval : OnObject<void, long long> {};
struct GetSnapshotInterval : OnObject<long long> {};
struct SetSnapshotBufferLength : OnObject<void, long long> {};
struct GetSnapshotBufferLength : OnObject<long long> {};

// The server's counters, in the client's vocabulary and shapes.
struct GetCumulativeSnapshot : OnObject<MultiClient::CounterMap> {};
struct GetHistory : OnObject<MultiClient::History> {};

}  // namespace MultiServer

namespace SessionInfo {

// The information on a client's exchange, sent with the client's
// identifier; or on the exchange of one client of a server, sent with the
// server's identifier and the client's key. Both reply with the new
// object's identifier; an unknown key is refused with a configuration error.
struct CreateClientInfo : OnObject<RPC::RemoteId> {};
struct CreateServerInfoForClient : OnObject<RPC::RemoteId, std::string> {};

struct GetRequestType : OnObject<RequestType> {};
struct GetRequestValue : OnObject<long long> {};
struct GetMethod : OnObject<std::string> {};
struct GetRequestStatus : OnObject<RequestStatus> {};

// Destroys the object; sent without waiting for the reply.
struct Destroy : OnObject<void> {};

// The exchange's counters (batched: "/Batch", one record per id): the
// current ones, and the samples the server buffered with its running one
// last.
struct GetCumulativeSnapshot : OnObject<Result> {};
struct GetCombinedSnapshotHistory : OnObject<History> {};
// The sampling (ns; samples kept by the server). The length is read and set
// under two different names.
struct GetIntervalDuration : OnObject<long long> {};
struct SetIntervalDuration : OnObject<void, long long> {};
struct GetBufferLength : OnObject<long long> {};
struct SetIntervalBufferLength : OnObject<void, long long> {};

}  // namespace SessionInfo

}  // namespace HTTP
}  // namespace Communication
}  // namespace Quandrel

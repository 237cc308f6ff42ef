/* Documentation texts of the HTTP client, the HTTP server, the session
 * information and the captured data. */

LW_DOC(API::HTTPClient::RequestSizeSet, "Requests this many bytes from an HTTP server of the system.

The method decides the direction of the data: GET receives them, PUT sends
them. The request is then bounded by its size; RequestDurationGet answers 0.

Parameters:
  size: the number of bytes

Example:
  client.RequestSizeSet(1000000)
")
LW_DOC(API::HTTPClient::RequestSizeGet, "Returns the requested size in bytes.

Answered from the client's copy without a request.

Returns:
  int: the size; 0 while the request is by duration
")
LW_DOC(API::HTTPClient::RequestDurationSet, "Requests data for this long from an HTTP server of the system.

The request is then bounded by its duration; RequestSizeGet answers 0.

Parameters:
  duration: nanoseconds

Example:
  client.RequestDurationSet(10 * 10**9)
")
LW_DOC(API::HTTPClient::RequestDurationGet, "Returns the requested duration in nanoseconds.

Answered from the client's copy without a request.

Returns:
  int: the duration; 0 while the request is by size
")
LW_DOC(API::HTTPClient::RequestRateLimitSet, "Sets the rate limit of the request.

Parameters:
  bytes_per_second: the limit; 0 switches it off

Example:
  client.RequestRateLimitSet(125000)
")
LW_DOC(API::HTTPClient::RequestRateLimitGet, "Returns the rate limit in bytes per second.

Answered from the client's copy without a request.

Returns:
  int: the limit (0: none)
")
LW_DOC(API::HTTPClient::RequestPageSet, "Sets the page the request asks for.

Parameters:
  page: the page, for example '/index.html'

Example:
  client.RequestPageSet('/index.html')
")
LW_DOC(API::HTTPClient::RequestPageGet, "Returns the page the request asks for.

Answered from the client's copy without a request.

Returns:
  str: the page ('' at first)
")
LW_DOC(API::HTTPClient::RequestUriSet, "Sets the complete URI to request.

The URI is sent without the server-client identifier that requests to
servers of the system carry in their page path, so that any HTTP server can
be asked. It also sets the server's address and TCP port, and the page, as
the server reads them from the URI.

Parameters:
  uri: 'http://<address>[:<port>]/<page>'; the host must be an IPv4 or IPv6
  address (no name resolution)

Raises:
  ConfigError: 'Invalid request URI' for a URI the server cannot use

Example:
  client.RequestUriSet('http://198.51.100.3:80/index.html')
")
LW_DOC(API::HTTPClient::RequestUriGet, "Returns the URI that is or will be requested.

Asked of the server on every call.

Returns:
  str: the URI
")
LW_DOC(API::HTTPClient::RemoteAddressSet, "Sets the address of the HTTP server.

Parameters:
  address: an IPv4 or IPv6 address (no name resolution)

Example:
  client.RemoteAddressSet('198.51.100.3')
")
LW_DOC(API::HTTPClient::RemoteAddressGet, "Returns the address of the HTTP server.

Asked of the server until an address is known, then kept.

Returns:
  str: the address
")
LW_DOC(API::HTTPClient::LocalPortSet, "Sets the client's local TCP port.

Parameters:
  port: 1 to 65535

Raises:
  ConfigError: for a port below 1, before anything is sent

Example:
  client.LocalPortSet(40000)
")
LW_DOC(API::HTTPClient::LocalPortGet, "Returns the client's local TCP port.

Asked of the server on every call.

Returns:
  int: the port
")
LW_DOC(API::HTTPClient::RemotePortSet, "Sets the TCP port of the HTTP server.

Parameters:
  port: 1 to 65535

Raises:
  ConfigError: for a port below 1, before anything is sent

Example:
  client.RemotePortSet(80)
")
LW_DOC(API::HTTPClient::RemotePortGet, "Returns the TCP port of the HTTP server.

Asked of the server on the first call and kept; a setter's accepted value replaces it.

Returns:
  int: the port
")
LW_DOC(API::HTTPClient::MaximumSegmentSizeSet, "Sets the TCP maximum segment size.

Parameters:
  size: 1 to 65535

Example:
  client.MaximumSegmentSizeSet(1460)
")
LW_DOC(API::HTTPClient::MaximumSegmentSizeGet, "Returns the TCP maximum segment size.

Asked of the server on the first call and kept; a setter's accepted value replaces it.

Returns:
  int: the size (default 65535)
")
LW_DOC(API::HTTPClient::ReceiveWindowInitialSizeSet, "Sets the initial TCP receive window.

Parameters:
  size: bytes

Example:
  client.ReceiveWindowInitialSizeSet(65535)
")
LW_DOC(API::HTTPClient::ReceiveWindowInitialSizeGet, "Returns the initial TCP receive window.

Asked of the server on every call.

Returns:
  int: bytes (default 65535)
")
LW_DOC(API::HTTPClient::ReceiveWindowScalingEnable, "Sets whether TCP window scaling is used.

Parameters:
  enable: True or False

Example:
  client.ReceiveWindowScalingEnable(True)
")
LW_DOC(API::HTTPClient::ReceiveWindowScalingIsEnabled, "Returns whether TCP window scaling is used.

Asked of the server on every call.

Returns:
  bool: True by default
")
LW_DOC(API::HTTPClient::ReceiveWindowScalingValueSet, "Sets the TCP window scale shift.

Negotiated when the connection opens: set it before the request.
Default 3.

Parameters:
  shift: 0 to 8

Raises:
  ConfigError: for a shift outside 0 to 8

Example:
  client.ReceiveWindowScalingValueSet(3)
")
LW_DOC(API::HTTPClient::ReceiveWindowScalingValueGet, "Returns the TCP window scale shift.

Asked of the server on the first call and kept; a setter's accepted value replaces it.

Returns:
  int: the shift (default 3)
")
LW_DOC(API::HTTPClient::SlowStartThresholdSet, "Sets the initial TCP slow-start threshold.

Default 65535.

Parameters:
  threshold: bytes

Example:
  client.SlowStartThresholdSet(65535)
")
LW_DOC(API::HTTPClient::SlowStartThresholdGet, "Returns the initial TCP slow-start threshold.

Asked of the server on every call.

Returns:
  int: bytes (default 65535)
")
LW_DOC(API::HTTPClient::TcpCongestionAvoidanceAlgorithmSet, "Sets the TCP congestion-avoidance algorithm.

Must precede the request. Default none (TCPCongestionAvoidanceAlgorithm__None).

Parameters:
  algorithm: a TCPCongestionAvoidanceAlgorithm_ value

Raises:
  RuntimeError: for a value outside the enumeration, before anything is sent

Example:
  client.TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm_NewReno)
")
LW_DOC(API::HTTPClient::TcpCongestionAvoidanceAlgorithmGet, "Returns the TCP congestion-avoidance algorithm.

Asked of the server on every call.

Returns:
  int: a TCPCongestionAvoidanceAlgorithm_ value (default TCPCongestionAvoidanceAlgorithm__None)
")
LW_DOC(API::HTTPClient::HttpMethodSet, "Sets the request method: GET or PUT.

Default GET.

Parameters:
  method: HTTPRequestMethod_Get (2) or HTTPRequestMethod_Put (5), or the
  method's name in any case

Raises:
  ConfigError: for a name that is no method

Example:
  client.HttpMethodSet('PUT')
")
LW_DOC(API::HTTPClient::HttpMethodGet, "Returns the request method.

Answered from the client's copy without a request.

Returns:
  int: an HTTPRequestMethod_ value (default HTTPRequestMethod_Get)
")
LW_DOC(API::HTTPClient::CaptureEnable, "Sets whether the received HTTP data is captured.

Parameters:
  enable: True or False; without it, True

Example:
  client.CaptureEnable()
")
LW_DOC(API::HTTPClient::IsCaptureEnabled, "Returns whether the received HTTP data is captured.

Answered from the client's copy without a request.

Returns:
  bool: False at first
")
LW_DOC(API::HTTPClient::CaptureGet, "Fetches the captured HTTP data.

Every call fetches a new copy; the copy fetched before is released (its
handle raises ReferenceError from then on).

Returns:
  CapturedHTTPData: header and payload as received

Example:
  client.CaptureGet().HttpBytesSave('/tmp/page.http')
")
LW_DOC(API::HTTPClient::CaptureClear, "Releases the captured data kept by the client; sends nothing.
")
LW_DOC(API::HTTPClient::LatencyEnable, "Sets whether the latency is measured.

Parameters:
  enable: True or False; without it, True

Example:
  client.LatencyEnable()
")
LW_DOC(API::HTTPClient::IsLatencyEnabled, "Returns whether the latency is measured.

Answered from the client's copy without a request.

Returns:
  bool: False at first
")
LW_DOC(API::HTTPClient::HistorySamplingIntervalDurationSet, "Sets the default sample duration of the HTTP session history.

Allowed only while the HTTP session is not running.

Parameters:
  duration: nanoseconds

Example:
  client.HistorySamplingIntervalDurationSet(10**9)
")
LW_DOC(API::HTTPClient::HistorySamplingIntervalDurationGet, "Returns the default sample duration of the HTTP session history.

Asked of the server on the first call and kept; a setter's accepted value replaces it.

Returns:
  int: nanoseconds
")
LW_DOC(API::HTTPClient::HistorySamplingBufferLengthSet, "Sets the default sample buffer length of the HTTP session history.

Allowed only while the HTTP session is not running.

Parameters:
  length: samples

Example:
  client.HistorySamplingBufferLengthSet(600)
")
LW_DOC(API::HTTPClient::HistorySamplingBufferLengthGet, "Returns the default sample buffer length of the HTTP session history.

Asked of the server on the first call and kept; a setter's accepted value replaces it.

Returns:
  int: samples
")
LW_DOC(API::HTTPClient::TcpHistorySamplingIntervalDurationSet, "Sets the default sample duration of the TCP session history.

Allowed only while the HTTP session is not running.

Parameters:
  duration: nanoseconds

Example:
  client.TcpHistorySamplingIntervalDurationSet(10**9)
")
LW_DOC(API::HTTPClient::TcpHistorySamplingIntervalDurationGet, "Returns the default sample duration of the TCP session history.

Asked of the server on the first call and kept; a setter's accepted value replaces it.

Returns:
  int: nanoseconds
")
LW_DOC(API::HTTPClient::TcpHistorySamplingBufferLengthSet, "Sets the default sample buffer length of the TCP session history.

Allowed only while the HTTP session is not running.

Parameters:
  length: samples

Example:
  client.TcpHistorySamplingBufferLengthSet(600)
")
LW_DOC(API::HTTPClient::TcpHistorySamplingBufferLengthGet, "Returns the default sample buffer length of the TCP session history.

Asked of the server on the first call and kept; a setter's accepted value replaces it.

Returns:
  int: samples
")
LW_DOC(API::HTTPClient::TypeOfServiceSet, "Sets the IPv4 type-of-service or IPv6 traffic-class byte.

The byte is used unchanged. Only before the port is started.

.. versionadded:: 2.5.0

Parameters:
  value: 0 to 255

Example:
  client.TypeOfServiceSet(0xb8)
")
LW_DOC(API::HTTPClient::TypeOfServiceGet, "Returns the type-of-service byte.

Answered from the client's copy without a request.

.. versionadded:: 2.5.0

Returns:
  int: the byte (default 0)
")
LW_DOC(API::HTTPClient::FlowLabelSet, "Sets the IPv6 flow label.

No effect on IPv4.

.. versionadded:: 2.7.0

Parameters:
  label: the flow label

Example:
  client.FlowLabelSet(7)
")
LW_DOC(API::HTTPClient::FlowLabelGet, "Returns the IPv6 flow label.

Answered from the client's copy without a request.

.. versionadded:: 2.7.0

Returns:
  int: the label (0 at first)
")
LW_DOC(API::HTTPClient::ClientIdGet, "Returns the client's unique identifier.

Asked of the server on every call.

Returns:
  str: the identifier
")
LW_DOC(API::HTTPClient::ServerIdGet, "Returns the traffic server's identifier, stable until the server restarts.

Asked of the server on every call.

Returns:
  str: the identifier
")
LW_DOC(API::HTTPClient::ServerClientIdGet, "Returns the key under which an HTTP server knows this client's session.

Asked once and kept. HTTPServer_HasSession and
HTTPServer_HttpSessionInfoGet take it.

Returns:
  str: server and client identifier combined
")
LW_DOC(API::HTTPClient::HttpSessionInfoGet, "Returns the information on the client's HTTP session.

Made on the first call and kept until HTTPClient_HttpSessionInfoDestroy.

Returns:
  HTTPSessionInfo
")
LW_DOC(API::HTTPClient::HttpSessionInfoDestroy, "Releases the kept session information; its handles raise ReferenceError
from then on.
")
LW_DOC(API::HTTPClient::RequestStart, "Starts the configured request.

A request starts once; starting it again raises ConfigError 'HTTP restart
is not allowed'.

Raises:
  ConfigError: for an inconsistent configuration (an IPv6 remote address
  on an IPv4 client) or a restart

Example:
  client.RequestStart()
")
LW_DOC(API::HTTPClient::RequestStop, "Stops the client: its request ends.
")
LW_DOC(API::HTTPClient::RequestStartTypeSet, "Sets when the request starts.

HTTPClient_RequestStartType_Direct (0, the default): the request goes out as
soon as a page, size or duration is requested (HTTPClient_RequestStart).
HTTPClient_RequestStartType_Scheduled (1): when the port starts sending,
after the initial time to wait; the client then holds a page-request
schedule (HTTPClient_ScheduleGet), which a schedule group may also start.

Parameters:
  start_type: HTTPClient_RequestStartType_Direct or
  HTTPClient_RequestStartType_Scheduled

Raises:
  RuntimeError: for a value outside the enumeration, before anything is sent
")
LW_DOC(API::HTTPClient::RequestStartTypeGet, "Returns when the request starts.

Answered from the client's copy without a request.

Returns:
  int: an HTTPClient_RequestStartType_ value
")
LW_DOC(API::HTTPClient::RequestInitialTimeToWaitSet, "Sets the time between the port's start and a scheduled request.

Kept; while the start type is scheduled, also set on the schedule.

Parameters:
  duration: nanoseconds

Example:
  client.RequestInitialTimeToWaitSet(2 * 10**9)
")
LW_DOC(API::HTTPClient::RequestInitialTimeToWaitGet, "Returns the time between the port's start and a scheduled request.

Answered from the client's copy without a request.

Returns:
  int: nanoseconds (0 at first)
")
LW_DOC(API::HTTPClient::RequestStatusGet, "Returns the status of the request.

Asked of the server on every call.

Returns:
  int: an HTTPRequestStatus_ value
")
LW_DOC(API::HTTPClient::HasError, "Returns whether the status is HTTPRequestStatus_Error.

Asked of the server on every call.

Returns:
  bool
")
LW_DOC(API::HTTPClient::FinishedGet, "Returns whether the request has finished, with or without error.

Asked of the server on every call.

Returns:
  bool
")
LW_DOC(API::HTTPClient::HasSession, "Returns whether the client has an HTTP session.

Asked of the server on every call.

Returns:
  bool
")
LW_DOC(API::HTTPClient::ErrorMessageGet, "Returns further information once the status is HTTPRequestStatus_Error.

Asked of the server on every call.

Returns:
  str: the error's message; '' without error
")
LW_DOC(API::HTTPClient::WaitUntilConnected, "Waits until the request is connected or the time-out has passed.

Polls the status, sleeping between polls (100 ms, growing by a tenth up to
one second); only the sleeps count against the time-out. The call holds the
interpreter lock while it waits.

Parameters:
  timeout: nanoseconds

Returns:
  bool: True once the status is Running or Finished, False when the
  time-out passes first

Raises:
  ConfigError: in the Configuration or Stopped status
  TechnicalError: in the Error status, also when it is reached while waiting

Example:
  client.WaitUntilConnected(10 * 10**9)
")
LW_DOC(API::HTTPClient::WaitUntilFinished, "Waits until the request has finished or the time-out has passed.

Polls the status, sleeping between polls (50 ms, growing by a tenth up to
one second); only the sleeps count against the time-out. The call holds the
interpreter lock while it waits.

Parameters:
  timeout: nanoseconds

Returns:
  bool: True once the status is Finished, False when the time-out passes
  first

Raises:
  ConfigError: in the Configuration or Stopped status
  the server's error of the request in the Error status, also when it is
  reached while waiting (TechnicalError 'Error' when the server reports none)

Example:
  client.WaitUntilFinished(60 * 10**9)
")
LW_DOC(API::HTTPServer::LoadweaverServerGet, "Returns the traffic-server connection of the server's port.

Returns:
  LoadweaverServer
")
LW_DOC(API::HTTPServer::LoadweaverPortGet, "Returns the port that holds the server.

Returns:
  LoadweaverPort
")
LW_DOC(API::HTTPServer::Start, "Starts the server on the configured port.

Example:
  server.Start()
")
LW_DOC(API::HTTPServer::Stop, "Stops the server; running sessions stop and new requests are ignored.
")
LW_DOC(API::HTTPServer::StatusGet, "Returns the server's status.

Asked of the server on every call.

Returns:
  int: an HTTPServerStatus value: HTTPServerStatus_Running (0),
  HTTPServerStatus_Stopped (1), HTTPServerStatus_Error (2) or
  HTTPServerStatus_Unknown (3)
")
LW_DOC(API::HTTPServer::PortSet, "Sets the TCP port to listen on.

Parameters:
  port: 1 to 65535

Raises:
  ConfigError: for a port below 1, before anything is sent

Example:
  server.PortSet(80)
")
LW_DOC(API::HTTPServer::PortGet, "Returns the TCP port the server listens on.

Asked of the server on every call.

Returns:
  int: the port
")
LW_DOC(API::HTTPServer::HttpSessionInfoGet, "Returns the information on one client's HTTP session.

Made on the first request for the key and kept under it.

Parameters:
  client_id: the key, as HTTPClient_ServerClientIdGet returns it

Returns:
  HTTPSessionInfo

Raises:
  ConfigError: when the server set up no session for the key; ask
  HTTPServer_HasSession first
")
LW_DOC(API::HTTPServer::HasSession, "Returns whether the key is among the server's client identifiers.

Parameters:
  client_id: the key, compared byte for byte

Returns:
  bool
")
LW_DOC(API::HTTPServer::HttpSessionInfoDestroy, "Releases the session information kept under the key; a key without one
changes nothing.

Parameters:
  client_id: the key
")
LW_DOC(API::HTTPServer::MaximumSegmentSizeSet, "Sets the TCP maximum segment size.

Parameters:
  size: 1 to 65535

Example:
  server.MaximumSegmentSizeSet(1460)
")
LW_DOC(API::HTTPServer::MaximumSegmentSizeGet, "Returns the TCP maximum segment size.

Asked of the server on the first call and kept; a setter's accepted value replaces it.

Returns:
  int: the size (default 65535)
")
LW_DOC(API::HTTPServer::ReceiveWindowInitialSizeSet, "Sets the initial TCP receive window.

Parameters:
  size: bytes

Example:
  server.ReceiveWindowInitialSizeSet(65535)
")
LW_DOC(API::HTTPServer::ReceiveWindowInitialSizeGet, "Returns the initial TCP receive window.

Asked of the server on every call.

Returns:
  int: bytes
")
LW_DOC(API::HTTPServer::ReceiveWindowScalingEnable, "Sets whether TCP window scaling is used.

Parameters:
  enable: True or False

Example:
  server.ReceiveWindowScalingEnable(True)
")
LW_DOC(API::HTTPServer::ReceiveWindowScalingIsEnabled, "Returns whether TCP window scaling is used.

Asked of the server on every call.

Returns:
  bool
")
LW_DOC(API::HTTPServer::SessionStorageEnable, "Sets whether the server stores its sessions.

Parameters:
  enable: True or False

Example:
  server.SessionStorageEnable(False)
")
LW_DOC(API::HTTPServer::SessionStorageIsEnabled, "Returns whether the server is told to store its sessions.

Answered from the server's copy without a request.

Returns:
  bool: True at first
")
LW_DOC(API::HTTPServer::ReceiveWindowScalingValueSet, "Sets the TCP window scale shift for new clients.

Negotiated when a connection opens: set it before the client's request.
Default 3.

Parameters:
  shift: 0 to 8

Example:
  server.ReceiveWindowScalingValueSet(3)
")
LW_DOC(API::HTTPServer::ReceiveWindowScalingValueGet, "Returns the TCP window scale shift.

Asked of the server on every call.

Returns:
  int: the shift (default 3)
")
LW_DOC(API::HTTPServer::SlowStartThresholdSet, "Sets the initial TCP slow-start threshold.

Default 65535.

Parameters:
  threshold: bytes

Example:
  server.SlowStartThresholdSet(65535)
")
LW_DOC(API::HTTPServer::SlowStartThresholdGet, "Returns the initial TCP slow-start threshold.

Asked of the server on every call.

Returns:
  int: bytes (default 65535)
")
LW_DOC(API::HTTPServer::TcpCongestionAvoidanceAlgorithmSet, "Sets the TCP congestion-avoidance algorithm for new clients.

Must precede the client's request. Default none
(TCPCongestionAvoidanceAlgorithm__None).

Parameters:
  algorithm: a TCPCongestionAvoidanceAlgorithm_ value

Example:
  server.TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm_Sack)
")
LW_DOC(API::HTTPServer::TcpCongestionAvoidanceAlgorithmGet, "Returns the TCP congestion-avoidance algorithm.

Asked of the server on every call.

Returns:
  int: a TCPCongestionAvoidanceAlgorithm_ value
")
LW_DOC(API::HTTPServer::ClientIdentifiersGet, "Returns the identifiers of the HTTP clients that connected to the server.

Asked of the server on every call.

Returns:
  StringList: a new list on every call
")
LW_DOC(API::HTTPServer::HistorySamplingIntervalDurationSet, "Sets the default sample duration of the sessions' HTTP histories.

Used for new HTTP sessions only.

Parameters:
  duration: nanoseconds

Example:
  server.HistorySamplingIntervalDurationSet(10**9)
")
LW_DOC(API::HTTPServer::HistorySamplingIntervalDurationGet, "Returns the default sample duration of the sessions' HTTP histories.

Asked of the server on the first call and kept; a setter's accepted value replaces it.

Returns:
  int: nanoseconds
")
LW_DOC(API::HTTPServer::HistorySamplingBufferLengthSet, "Sets the default number of samples of the sessions' HTTP histories.

Used for new HTTP sessions only.

Parameters:
  length: samples

Example:
  server.HistorySamplingBufferLengthSet(600)
")
LW_DOC(API::HTTPServer::HistorySamplingBufferLengthGet, "Returns the default number of samples of the sessions' HTTP histories.

Asked of the server on the first call and kept; a setter's accepted value replaces it.

Returns:
  int: samples
")
LW_DOC(API::HTTPServer::TcpHistorySamplingIntervalDurationSet, "Sets the default sample duration of the sessions' TCP histories.

Used for new HTTP sessions only.

Parameters:
  duration: nanoseconds

Example:
  server.TcpHistorySamplingIntervalDurationSet(10**9)
")
LW_DOC(API::HTTPServer::TcpHistorySamplingIntervalDurationGet, "Returns the default sample duration of the sessions' TCP histories.

Asked of the server on the first call and kept; a setter's accepted value replaces it.

Returns:
  int: nanoseconds
")
LW_DOC(API::HTTPServer::TcpHistorySamplingBufferLengthSet, "Sets the default number of samples of the sessions' TCP histories.

Used for new HTTP sessions only.

Parameters:
  length: samples

Example:
  server.TcpHistorySamplingBufferLengthSet(600)
")
LW_DOC(API::HTTPServer::TcpHistorySamplingBufferLengthGet, "Returns the default number of samples of the sessions' TCP histories.

Asked of the server on the first call and kept; a setter's accepted value replaces it.

Returns:
  int: samples
")
LW_DOC(API::HTTPSessionInfo::RoleGet, "Returns the role the session played.

Returns:
  int: HTTPSessionInfo_Role_Client or HTTPSessionInfo_Role_Server
")
LW_DOC(API::HTTPSessionInfo::RequestMethodGet, "Returns the request method of the session.

Returns:
  int: an HTTPRequestMethod_ value (GET or PUT)
")
LW_DOC(API::HTTPSessionInfo::RequestTypeGet, "Returns whether the request was by size or by duration.

Returns:
  int: HTTPRequestType_Size or HTTPRequestType_Duration
")
LW_DOC(API::HTTPSessionInfo::RequestStatusGet, "Returns the status of the HTTP request.

Asked of the server on every call.

Returns:
  int: an HTTPRequestStatus_ value
")
LW_DOC(API::HTTPSessionInfo::ErrorMessageGet, "Returns extra information when the status is HTTPRequestStatus_Error.

Asked of the server on every call.

Returns:
  str: '' without error
")
LW_DOC(API::HTTPSessionInfo::RequestValueGet, "Returns the requested duration of a duration-based session, the requested payload size of a size-based one.

Returns:
  int
")
LW_DOC(API::CapturedHTTPData::HttpSizeGet, "Returns the number of captured bytes, HTTP header and payload together.

Answered from the local copy. Fails when the server does not support HTTP client captures.

Returns:
  int
")
LW_DOC(API::CapturedHTTPData::HttpBytesGet, "Returns the captured header and payload as text.

Answered from the local copy. Fails when the server does not support HTTP
client captures.

Returns:
  str: the bytes decoded as UTF-8; bytes that are not
  valid UTF-8 come back as lone surrogates (encode with 'surrogateescape'
  to get them back)
")
LW_DOC(API::CapturedHTTPData::HttpBytesSave, "Writes the captured data to a file.

Written from the local copy: the file is created or truncated and holds
exactly the captured bytes. Fails when the server does not support HTTP
client captures.

Parameters:
  fileName: the path

Raises:
  ValueError: for a name holding a NUL character
  ConfigError: 'Could not open <path>: <reason>' when the file cannot be opened
  TechnicalError: 'Could not write <path>: <reason>' when writing fails

Example:
  client.CaptureGet().HttpBytesSave('/tmp/page.http')
")
LW_DOC(API::HTTPSessionInfo::TcpSessionInfoGet, "
Returns the TCPSessionInfo from this session.

:return: :class:`.TCPSessionInfo`

Example
-------

.. code-block:: python

    tcpSessionInfo = httpSessionInfo.TcpSessionInfoGet()
")
LW_DOC(API::HTTPSessionInfo::ResultGet, "Returns the session's snapshot of byte counters and time values.

Made with the session information (its first read is among the requests
that make it); refresh it to read newer counters.

Returns:
  HTTPResultSnapshot: borrowed; it goes with the session information
")
LW_DOC(API::HTTPSessionInfo::ResultHistoryGet, "Returns the session's history of snapshots at one-second intervals, brought up to date by a refresh.

Made on the first call, with its first refresh.

Returns:
  HTTPResultHistory: borrowed; it goes with the session information
")
LW_DOC(API::HTTPClient::ResultGet, "Returns the session's cumulative counters.

The snapshot of the client's session information (made on first use).

Returns:
  HTTPResultSnapshot: borrowed
")
LW_DOC(API::HTTPClient::ResultHistoryGet, "Returns the session's result history.

The history of the client's session information (made on first use).

Returns:
  HTTPResultHistory: borrowed
")
LW_DOC(API::HTTPServer::ResultGet, "Returns the cumulative counters of the session of one client, through its session information.

Parameters:
  client_id: the client's key, as ClientIdentifiersGet lists it

Returns:
  HTTPResultSnapshot: borrowed
")
LW_DOC(API::HTTPServer::ResultHistoryGet, "Returns the result history of the session of one client, through its session information.

Parameters:
  client_id: the client's key, as ClientIdentifiersGet lists it

Returns:
  HTTPResultHistory: borrowed
")

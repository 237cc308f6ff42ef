/* Documentation texts of the multi-session HTTP clients and servers. */

LW_DOC(API::HTTPMultiClient::StatusGet, "
Status of the flow as an HTTPMultiClientStatus value.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.StatusGet())
")
LW_DOC(API::HTTPMultiClient::FinishedGet, "
True once the flow has finished or was stopped.

:return: bool

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.FinishedGet())
")
LW_DOC(API::HTTPMultiClient::DurationSet, "
Maximum total duration of the flow; 0 means unlimited; default 0.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.DurationSet(1000000000)
")
LW_DOC(API::HTTPMultiClient::DurationGet, "
The total duration.

:return: int64

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.DurationGet())
")
LW_DOC(API::HTTPMultiClient::SizeSet, "
Limit on the total number of payload bytes of the flow; 0 means unlimited; default 0.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.SizeSet(1000000000)
")
LW_DOC(API::HTTPMultiClient::SizeGet, "
The size limit.

:return: int64

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.SizeGet())
")
LW_DOC(API::HTTPMultiClient::SessionDurationSet, "
Duration of each HTTP request, shortened near the end of the flow so that the total duration is not exceeded; 0 means unlimited; default 0.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.SessionDurationSet(1000000000)
")
LW_DOC(API::HTTPMultiClient::SessionDurationGet, "
The request duration.

:return: int64

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.SessionDurationGet())
")
LW_DOC(API::HTTPMultiClient::SessionSizeSet, "
Bytes that each newly started request sends or receives; 0 means unlimited; default 0.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.SessionSizeSet(1000000000)
")
LW_DOC(API::HTTPMultiClient::SessionSizeGet, "
The request size.

:return: int64

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.SessionSizeGet())
")
LW_DOC(API::HTTPMultiClient::SessionRateLimitSet, "
Rate limit of each request; 0 means no limit; default 0.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.SessionRateLimitSet(1000000000)
")
LW_DOC(API::HTTPMultiClient::SessionRateLimitGet, "
The request rate limit.

:return: int64

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.SessionRateLimitGet())
")
LW_DOC(API::HTTPMultiClient::MaximumConcurrentRequestsGet, "
The number of concurrent requests.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.MaximumConcurrentRequestsGet())
")
LW_DOC(API::HTTPMultiClient::MaximumConcurrentRequestsSet, "
The flow keeps this many requests running and starts a new one whenever one finishes or fails; default 1.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.MaximumConcurrentRequestsSet(1)
")
LW_DOC(API::HTTPMultiClient::CumulativeConnectionLimitGet, "
The connection limit.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.CumulativeConnectionLimitGet())
")
LW_DOC(API::HTTPMultiClient::CumulativeConnectionLimitSet, "
Limit on the total number of connections; once reached no new connection is made and the flow finishes when no request is left running; 0 means no limit; default 0.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.CumulativeConnectionLimitSet(1)
")
LW_DOC(API::HTTPMultiClient::MaximumConcurrentConnectionAttemptsGet, "
The attempt limit.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.MaximumConcurrentConnectionAttemptsGet())
")
LW_DOC(API::HTTPMultiClient::MaximumConcurrentConnectionAttemptsSet, "
Limit on the requests that may be in the TCP SYN-SENT state at once; default 1.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.MaximumConcurrentConnectionAttemptsSet(1)
")
LW_DOC(API::HTTPMultiClient::RemoteAddressSet, "
Address of the multi-session server that the requests go to.

:param value: str

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.RemoteAddressSet(\"198.51.100.3\")
")
LW_DOC(API::HTTPMultiClient::RemoteAddressGet, "
The remote address.

:return: str

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.RemoteAddressGet())
")
LW_DOC(API::HTTPMultiClient::RemotePortSet, "
TCP port that the multi-session server listens on.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.RemotePortSet(1)
")
LW_DOC(API::HTTPMultiClient::RemotePortGet, "
The remote port.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.RemotePortGet())
")
LW_DOC(API::HTTPMultiClient::LocalPortRangeSet, "
Local TCP port range of the connections.

:param min: int, the lowest port

:param max: int, the highest port

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.LocalPortRangeSet(49152, 65535)
")
LW_DOC(API::HTTPMultiClient::LocalPortRangeGet, "
The local port range.

:return: IntegerList

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.LocalPortRangeGet())
")
LW_DOC(API::HTTPMultiClient::MaximumSegmentSizeSet, "
TCP maximum segment size, 1 to 65535.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.MaximumSegmentSizeSet(1)
")
LW_DOC(API::HTTPMultiClient::MaximumSegmentSizeGet, "
Default 65535.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.MaximumSegmentSizeGet())
")
LW_DOC(API::HTTPMultiClient::ReceiveWindowInitialSizeSet, "
TCP receive window, 1 to 65535 bytes.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.ReceiveWindowInitialSizeSet(1)
")
LW_DOC(API::HTTPMultiClient::ReceiveWindowInitialSizeGet, "
The receive window.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.ReceiveWindowInitialSizeGet())
")
LW_DOC(API::HTTPMultiClient::ReceiveWindowScalingIsEnabled, "
Whether the TCP window scale option is used.

:return: bool

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.ReceiveWindowScalingIsEnabled())
")
LW_DOC(API::HTTPMultiClient::ReceiveWindowScalingEnable, "
Switches the TCP window scale option on or off.

:param value: bool

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.ReceiveWindowScalingEnable(True)
")
LW_DOC(API::HTTPMultiClient::ReceiveWindowScalingValueSet, "
Window scale shift, 0 to 8.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.ReceiveWindowScalingValueSet(1)
")
LW_DOC(API::HTTPMultiClient::ReceiveWindowScalingValueGet, "
The window scale shift.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.ReceiveWindowScalingValueGet())
")
LW_DOC(API::HTTPMultiClient::SlowStartThresholdSet, "
Sets the initial TCP slow-start threshold (RFC 5681), a positive integer.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.SlowStartThresholdSet(1)
")
LW_DOC(API::HTTPMultiClient::SlowStartThresholdGet, "
The slow-start threshold.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.SlowStartThresholdGet())
")
LW_DOC(API::HTTPMultiClient::TcpCongestionAvoidanceAlgorithmSet, "
Preferred congestion-avoidance algorithm, a TCPCongestionAvoidanceAlgorithm value.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm_NewReno)
")
LW_DOC(API::HTTPMultiClient::TcpCongestionAvoidanceAlgorithmGet, "
The algorithm as a TCPCongestionAvoidanceAlgorithm value.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.TcpCongestionAvoidanceAlgorithmGet())
")
LW_DOC(API::HTTPMultiClient::TypeOfServiceSet, "
IPv4 type-of-service or IPv6 traffic-class byte, 0 to 255, used unchanged; accepted only before the port is started.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.TypeOfServiceSet(1)
")
LW_DOC(API::HTTPMultiClient::TypeOfServiceGet, "
The type-of-service byte.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.TypeOfServiceGet())
")
LW_DOC(API::HTTPMultiClient::FlowLabelSet, "
IPv6 flow label; no effect on IPv4 flows.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.FlowLabelSet(1)
")
LW_DOC(API::HTTPMultiClient::FlowLabelGet, "
The flow label.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.FlowLabelGet())
")
LW_DOC(API::HTTPMultiClient::HttpMethodSet, "
GET downloads from the server, PUT uploads to it; default GET.

:param method: an HTTPRequestMethod value, or its name as a str

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.HttpMethodSet(\"PUT\")
")
LW_DOC(API::HTTPMultiClient::HttpMethodGet, "
The method as an HTTPRequestMethod value.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.HttpMethodGet())
")
LW_DOC(API::HTTPMultiClient::InitialTimeToWaitSet, "
Time between the start and the first request of the flow; default 0.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.InitialTimeToWaitSet(1000000000)
")
LW_DOC(API::HTTPMultiClient::InitialTimeToWaitGet, "
The initial time to wait.

:return: int64

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.InitialTimeToWaitGet())
")
LW_DOC(API::HTTPMultiClient::Start, "
Starts the flow; an incomplete configuration (no remote address or port) raises ConfigError.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.Start()
")
LW_DOC(API::HTTPMultiClient::Stop, "
Stops the flow at once.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.Stop()
")
LW_DOC(API::HTTPMultiClient::SamplingIntervalDurationGet, "
Duration of one result sample.

:return: int64

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.SamplingIntervalDurationGet())
")
LW_DOC(API::HTTPMultiClient::SamplingIntervalDurationSet, "
Sets the sample duration.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.SamplingIntervalDurationSet(1000000000)
")
LW_DOC(API::HTTPMultiClient::SamplingBufferLengthGet, "
Number of samples that the traffic server keeps before they are fetched.

:return: int64

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.SamplingBufferLengthGet())
")
LW_DOC(API::HTTPMultiClient::SamplingBufferLengthSet, "
Sets the number of samples that the traffic server keeps before they are fetched;
the server's buffer is circular and overwrites its oldest sample.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiClient.SamplingBufferLengthSet(1000000000)
")
LW_DOC(API::HTTPMultiClient::ResultGet, "
The flow's counters.

:return: HTTPMultiResultSnapshot

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.ResultGet())
")
LW_DOC(API::HTTPMultiClient::ResultHistoryGet, "
The flow's cumulative and interval samples.

:return: HTTPMultiResultHistory

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiClient.ResultHistoryGet())
")
LW_DOC(API::HTTPMultiServer::LoadweaverServerGet, "
The traffic-server connection of the server's port.

:return: LoadweaverServer

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiServer.LoadweaverServerGet())
")
LW_DOC(API::HTTPMultiServer::LoadweaverPortGet, "
The port that holds the server.

:return: LoadweaverPort

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiServer.LoadweaverPortGet())
")
LW_DOC(API::HTTPMultiServer::StatusGet, "
An HTTPMultiServerStatus value: Stopped before Start, Started after it.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiServer.StatusGet())
")
LW_DOC(API::HTTPMultiServer::PortSet, "
TCP port to listen on, 1 to 65535; a value below 1 raises ConfigError without sending anything.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiServer.PortSet(1)
")
LW_DOC(API::HTTPMultiServer::PortGet, "
The listening port.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiServer.PortGet())
")
LW_DOC(API::HTTPMultiServer::MaximumSegmentSizeSet, "
TCP maximum segment size, 1 to 65535.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiServer.MaximumSegmentSizeSet(1)
")
LW_DOC(API::HTTPMultiServer::MaximumSegmentSizeGet, "
Default 65535.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiServer.MaximumSegmentSizeGet())
")
LW_DOC(API::HTTPMultiServer::ReceiveWindowInitialSizeSet, "
Initial TCP receive window.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiServer.ReceiveWindowInitialSizeSet(1)
")
LW_DOC(API::HTTPMultiServer::ReceiveWindowInitialSizeGet, "
The initial receive window.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiServer.ReceiveWindowInitialSizeGet())
")
LW_DOC(API::HTTPMultiServer::ReceiveWindowScalingIsEnabled, "
Whether window scaling is used.

:return: bool

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiServer.ReceiveWindowScalingIsEnabled())
")
LW_DOC(API::HTTPMultiServer::ReceiveWindowScalingEnable, "
Switches window scaling on or off.

:param value: bool

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiServer.ReceiveWindowScalingEnable(True)
")
LW_DOC(API::HTTPMultiServer::ReceiveWindowScalingValueSet, "
Window scale shift, 0 to 8, for new clients; it is negotiated when a TCP connection opens.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiServer.ReceiveWindowScalingValueSet(1)
")
LW_DOC(API::HTTPMultiServer::ReceiveWindowScalingValueGet, "
The window scale shift.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiServer.ReceiveWindowScalingValueGet())
")
LW_DOC(API::HTTPMultiServer::SlowStartThresholdSet, "
Sets the initial TCP slow-start threshold (RFC 5681), a positive integer.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiServer.SlowStartThresholdSet(1)
")
LW_DOC(API::HTTPMultiServer::SlowStartThresholdGet, "
The slow-start threshold.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiServer.SlowStartThresholdGet())
")
LW_DOC(API::HTTPMultiServer::TcpCongestionAvoidanceAlgorithmSet, "
Congestion-avoidance algorithm for new clients, a TCPCongestionAvoidanceAlgorithm value.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiServer.TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm_NewReno)
")
LW_DOC(API::HTTPMultiServer::TcpCongestionAvoidanceAlgorithmGet, "
The algorithm as a TCPCongestionAvoidanceAlgorithm value.

:return: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiServer.TcpCongestionAvoidanceAlgorithmGet())
")
LW_DOC(API::HTTPMultiServer::Start, "
Starts listening on the configured port.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiServer.Start()
")
LW_DOC(API::HTTPMultiServer::Stop, "
Stops the server; running sessions are aborted and new connections refused.

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiServer.Stop()
")
LW_DOC(API::HTTPMultiServer::SamplingIntervalDurationGet, "
Duration of one result sample.

:return: int64

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiServer.SamplingIntervalDurationGet())
")
LW_DOC(API::HTTPMultiServer::SamplingIntervalDurationSet, "
Sets the sample duration.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiServer.SamplingIntervalDurationSet(1000000000)
")
LW_DOC(API::HTTPMultiServer::SamplingBufferLengthGet, "
Number of samples that the traffic server keeps before they are fetched.

:return: int64

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiServer.SamplingBufferLengthGet())
")
LW_DOC(API::HTTPMultiServer::SamplingBufferLengthSet, "
Sets the number of samples that the traffic server keeps before they are fetched;
the server's buffer is circular and overwrites its oldest sample.

:param value: int

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   multiServer.SamplingBufferLengthSet(1000000000)
")
LW_DOC(API::HTTPMultiServer::ResultGet, "
The server's counters.

:return: HTTPMultiResultSnapshot

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiServer.ResultGet())
")
LW_DOC(API::HTTPMultiServer::ResultHistoryGet, "
The server's cumulative and interval samples.

:return: HTTPMultiResultHistory

Example
~~~~~~~

.. code-block:: python
   :emphasize-lines: 1

   print(multiServer.ResultHistoryGet())
")

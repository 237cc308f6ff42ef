"""The documentation texts of the HTTP area: the functions that carry none,
and for the others the facts each text must state (summary, range,
default, error, version, example), quoted texts as written, typos
included."""

import pytest

CLASSES = ("HTTPClient", "HTTPServer", "HTTPSessionInfo", "CapturedHTTPData", "HTTPMultiClient", "HTTPMultiServer",
           "HTTPResultSnapshot", "HTTPResultData", "HTTPResultHistory", "HTTPMultiResultSnapshot",
           "HTTPMultiResultData", "HTTPMultiResultHistory")

SILENT = sorted(
    ["HTTPSessionInfo_" + f for f in ("ConvertRoleToString", "RequestDurationGet", "RequestSizeGet",
                                      "ServerClientIdGet", "Destroy")]
    + [c + "_" + g for c in ("HTTPResultSnapshot", "HTTPResultData")
       for g in ("JitterGet", "LatencyAverageGet", "LatencyMaximumGet", "LatencyMinimumGet")]
    + [c + "_" + g for c in ("HTTPMultiResultSnapshot", "HTTPMultiResultData")
       for g in ("RxSpeedGet", "TxSpeedGet", "TcpRxSpeedGet", "TcpTxSpeedGet")])

# The free converters of the area and the Remove functions of the port's
# HTTP families carry no text either.
SILENT_ELSEWHERE = [
    "ConvertTCPCongestionAvoidanceAlgorithmToString", "ParseTCPCongestionAvoidanceAlgorithmFromString",
    "ConvertHTTPMultiClientStatusToString", "ConvertHTTPRequestMethodToString", "ParseHTTPRequestMethodFromString",
    "ConvertHTTPRequestStatusToString", "ParseHTTPRequestStatusFromString", "ConvertHTTPRequestTypeToString",
    "ParseHTTPRequestTypeFromString", "ConvertRequestStartTypeToString", "ParseRequestStartType",
    "LoadweaverPort_ProtocolHttpClientRemove", "LoadweaverPort_ProtocolHttpServerRemove",
    "LoadweaverPort_ProtocolHttpMultiClientRemove", "LoadweaverPort_ProtocolHttpMultiServerRemove",
]


def functions(raw):
    return [n for n in dir(raw) if n.split("_")[0] in CLASSES and callable(getattr(raw, n)) and "swig" not in n]


def test_which_functions_carry_no_text(raw):
    names = functions(raw)
    assert len(names) == 68 + 35 + 14 + 3 + 52 + 25 + 20 + 19 + 16 + 35 + 34 + 12
    assert sorted(n for n in names if getattr(raw, n).__doc__ is None) == SILENT
    for name in SILENT_ELSEWHERE:
        assert getattr(raw, name).__doc__ is None, name


FACTS = [
    # The single-session client.
    ("HTTPClient_RequestStatusGet", ["status of the request", "HTTPRequestStatus", "Asked of the server"]),
    ("HTTPClient_WaitUntilConnected", ["True once the status is Running or Finished", "time-out passes first",
                                       "ConfigError: in the Configuration or Stopped status",
                                       "TechnicalError: in the Error status, also when it is reached while waiting"]),
    ("HTTPClient_WaitUntilFinished", ["True once the status is Finished", "in the Error status, also when it is",
                                      "the server's error of the request"]),
    ("HTTPClient_RequestStartTypeSet", ["HTTPClient_RequestStartType_Direct (0, the default)",
                                        "as\nsoon as a page, size or duration is requested",
                                        "HTTPClient_RequestStartType_Scheduled (1): when the port starts sending"]),
    ("HTTPClient_RequestStart", ["an IPv6 remote address", "on an IPv4 client", "ConfigError"]),
    ("HTTPClient_RequestSizeSet", ["Requests this many bytes from an HTTP server of the system",
                                   "The method decides the direction of the data"]),
    ("HTTPClient_RequestDurationSet", ["Requests data for this long from an HTTP server of the system"]),
    ("HTTPClient_RequestRateLimitSet", ["0 switches it off", "bytes_per_second"]),
    ("HTTPClient_RequestUriSet", ["without the server-client identifier that requests to\nservers of the system "
                                  "carry in their page path, so that any HTTP server can\nbe asked",
                                  "address and TCP port", "(no name resolution)"]),
    ("HTTPClient_LocalPortSet", ["1 to 65535", "ConfigError: for a port below 1"]),
    ("HTTPClient_RemoteAddressSet", ["(no name resolution)"]),
    ("HTTPClient_MaximumSegmentSizeGet", ["default 65535"]),
    ("HTTPClient_ReceiveWindowInitialSizeGet", ["default 65535"]),
    ("HTTPClient_ReceiveWindowScalingIsEnabled", ["True by default"]),
    ("HTTPClient_ReceiveWindowScalingValueSet", ["0 to 8", "ConfigError: for a shift outside 0 to 8",
                                                 "set it before the request", "Default 3."]),
    ("HTTPClient_SlowStartThresholdSet", ["Default 65535."]),
    ("HTTPClient_TcpCongestionAvoidanceAlgorithmSet", ["Must precede the request",
                                                       "Default none (TCPCongestionAvoidanceAlgorithm__None)"]),
    ("HTTPClient_RequestInitialTimeToWaitGet", ["between the port's start and a scheduled request", "0 at first"]),
    ("HTTPClient_HttpMethodSet", ["HTTPRequestMethod_Get (2)", "HTTPRequestMethod_Put (5)", "Default GET."]),
    ("HTTPClient_CaptureGet", ["fetches a new copy"]),
    ("HTTPClient_ServerIdGet", ["stable until the server restarts"]),
    ("HTTPClient_ServerClientIdGet", ["key under which an HTTP server knows this client's session"]),
    ("HTTPClient_HistorySamplingIntervalDurationGet", ["default sample duration of the HTTP session history"]),
    ("HTTPClient_HistorySamplingBufferLengthSet", ["default sample buffer length of the HTTP session history",
                                                   "only while the HTTP session is not running"]),
    ("HTTPClient_TcpHistorySamplingIntervalDurationSet", ["default sample duration of the TCP session history",
                                                          "only while the HTTP session is not running"]),
    ("HTTPClient_TypeOfServiceSet", ["type-of-service or IPv6 traffic-class byte", "0 to 255", "unchanged",
                                     "Only before the port is started", ".. versionadded:: 2.5.0"]),
    ("HTTPClient_TypeOfServiceGet", ["default 0", ".. versionadded:: 2.5.0"]),
    ("HTTPClient_FlowLabelSet", ["No effect on IPv4", ".. versionadded:: 2.7.0"]),
    ("HTTPClient_FlowLabelGet", [".. versionadded:: 2.7.0"]),
    # The server.
    ("HTTPServer_LoadweaverServerGet", ["traffic-server connection of the server's port"]),
    ("HTTPServer_StatusGet", ["HTTPServerStatus_Running (0)", "HTTPServerStatus_Stopped (1)",
                              "HTTPServerStatus_Error (2)", "HTTPServerStatus_Unknown (3)"]),
    ("HTTPServer_Stop", ["running sessions stop and new requests are ignored"]),
    ("HTTPServer_PortSet", ["1 to 65535", "ConfigError: for a port below 1"]),
    ("HTTPServer_HttpSessionInfoGet", ["Made on the first request for the key and kept under it",
                                       "ConfigError: when the server set up no session", "HTTPServer_HasSession"]),
    ("HTTPServer_HttpSessionInfoDestroy", ["a key without one\nchanges nothing"]),
    ("HTTPServer_ReceiveWindowScalingValueSet", ["for new clients", "before the client's request", "Default 3."]),
    ("HTTPServer_SlowStartThresholdSet", ["Default 65535."]),
    ("HTTPServer_TcpCongestionAvoidanceAlgorithmSet", ["for new clients", "(TCPCongestionAvoidanceAlgorithm__None)"]),
    ("HTTPServer_ClientIdentifiersGet", ["StringList", "Asked of the server on every call"]),
    ("HTTPServer_HistorySamplingBufferLengthSet", ["Used for new HTTP sessions only"]),
    # The session information and the captured data.
    ("HTTPSessionInfo_RoleGet", ["role the session played", "HTTPSessionInfo_Role_Client"]),
    ("HTTPSessionInfo_RequestMethodGet", ["GET or PUT"]),
    ("HTTPSessionInfo_RequestValueGet", ["requested duration of a duration-based session",
                                         "requested payload size of a size-based one"]),
    ("HTTPSessionInfo_ResultHistoryGet", ["at one-second intervals, brought up to date by a refresh"]),
    ("CapturedHTTPData_HttpSizeGet", ["HTTP header and payload together", "local copy",
                                      "does not support HTTP client captures"]),
    ("CapturedHTTPData_HttpBytesGet", ["local copy", "does not support HTTP\nclient captures", "surrogateescape"]),
    ("CapturedHTTPData_HttpBytesSave", ["Writes the captured data to a file", "local copy",
                                        "does not support HTTP\nclient captures"]),
    # The multi-session client and server.
    ("HTTPMultiClient_StatusGet", ["Status of the flow as an HTTPMultiClientStatus value"]),
    ("HTTPMultiClient_DurationSet", ["0 means unlimited; default 0"]),
    ("HTTPMultiClient_CumulativeConnectionLimitSet", ["finishes when no request is left running", "default 0"]),
    ("HTTPMultiClient_MaximumConcurrentConnectionAttemptsSet", ["SYN-SENT", "default 1"]),
    ("HTTPMultiClient_HttpMethodSet", ["GET downloads from the server, PUT uploads to it; default GET"]),
    ("HTTPMultiClient_TcpCongestionAvoidanceAlgorithmSet", ["Preferred congestion-avoidance algorithm, a "
                                                            "TCPCongestionAvoidanceAlgorithm value."]),
    ("HTTPMultiClient_TcpCongestionAvoidanceAlgorithmGet", ["The algorithm as a TCPCongestionAvoidanceAlgorithm "
                                                            "value."]),
    ("HTTPMultiClient_Start", ["(no remote address or port) raises ConfigError"]),
    ("HTTPMultiClient_SamplingBufferLengthSet", ["Sets the number of samples that the traffic server keeps before "
                                                 "they are fetched", "circular and overwrites its oldest sample"]),
    ("HTTPMultiClient_SlowStartThresholdSet", ["initial TCP slow-start threshold", "a positive integer"]),
    ("HTTPMultiServer_SlowStartThresholdSet", ["initial TCP slow-start threshold", "a positive integer"]),
    ("HTTPMultiServer_SamplingBufferLengthSet", ["Sets the number of samples that the traffic server keeps before "
                                                 "they are fetched", "circular and overwrites its oldest sample"]),
    ("HTTPMultiServer_TcpCongestionAvoidanceAlgorithmSet", ["for new clients, a TCPCongestionAvoidanceAlgorithm "
                                                            "value."]),
    ("HTTPMultiServer_TcpCongestionAvoidanceAlgorithmGet", ["The algorithm as a TCPCongestionAvoidanceAlgorithm "
                                                            "value."]),
    ("HTTPMultiServer_PortSet", ["1 to 65535; a value below 1 raises ConfigError without sending anything"]),
    ("HTTPMultiServer_StatusGet", ["Stopped before Start, Started after it"]),
    # The results, as quoted.
    ("HTTPResultSnapshot_RefreshTimestampGet", ["\n\nReturns the timestamp when the counters of this object where "
                                                "last refreshed.\n", ".. note:: This is not the same as "
                                                ":meth:`TimestampGet`"]),
    ("HTTPResultSnapshot_TimestampGet", ["\n\nGets the snapshot timestamp [NS].\n",
                                         ":return: Timestamp of snapshot in nanoseconds",
                                         "This example gets the snapshot timestamp [NS]."]),
    ("HTTPResultSnapshot_TxByteCountHeaderGet", ["\n\nThe size of the transmitted HTTPHeader in bytes.\n"]),
    ("HTTPResultSnapshot_RxByteCountPayloadGet", ["\n\nThe size of the received HTTP Payload in bytes.\n",
                                                  "The size of the actual content of the HTTP transaction"]),
    ("HTTPResultSnapshot_RxByteCountRateGet", ["\n\nRate in bytes per seconds of the data received.\n",
                                               ":return: Rate in bytes per second"]),
    ("HTTPResultData_IntervalDurationGet", ["\n\nReturns the duration of this interval in nanoseconds.\n",
                                            ":return: intervalduration in nanoseconds"]),
    ("HTTPResultData_RxByteCountTotalGet", ["\n\nTotal of bytes received.\n", ":return: Total received bytes"]),
    ("HTTPResultData_TxTimestampFirstGet", [":return: Timestamp in nanoseconds", "resultData.TxTimestampFirstGet()"]),
    ("HTTPResultHistory_CumulativeGetByTime", ["\n\nReturns a single item of the cumulative list using a timestamp "
                                              "nanoseconds.\n", "This example gets the available cumulative "
                                              "counters"]),
    ("HTTPResultHistory_SamplingIntervalDurationSet", [".. warning:: The previously collected history will be "
                                                       "invalidated.", ".. versionadded:: 2.3.0",
                                                       "resultHistory.SamplingIntervalDurationSet(1000000000)"]),
    ("HTTPResultHistory_SamplingBufferLengthSet", [".. versionadded:: 2.3.0",
                                                   "resultHistory.SamplingBufferLengthSet(6)"]),
    ("HTTPResultHistory_RefreshTimestampGet", ["\n\nRefreshTimestampGet.\n"]),
    ("HTTPMultiResultSnapshot_ConnectionsEstablishedGet", ["\n\nReturns the number of succesful TCP connection "
                                                           "attempts that reached ESTABLISHED state.\n"]),
    ("HTTPMultiResultSnapshot_SessionsFinishedGet", ["\n\nReturns the number HTTP requests that finished "
                                                     "succesfully.\n"]),
    ("HTTPMultiResultSnapshot_ConnectionsRefusedGet", ["For the :class:`HTTPMultiServer` this value is always zero."]),
    ("HTTPMultiResultSnapshot_DebugCountersNamesGet", [".. note:: The list of names is not backwards compatible."]),
    ("HTTPMultiResultSnapshot_TcpTxTimestampFirstGet", ["multiSnapshot.TcpTxTimestampFirstGet(1000)"]),
    ("HTTPMultiResultData_IntervalDurationGet", ["\n\nReturns the snapshot duration interval in nanoseconds.\n"]),
    ("HTTPMultiResultData_DebugCountersGetByName", ['"State_Closing"']),
    ("HTTPMultiResultHistory_IntervalGetByIndex", [":param index: The interval counter to fetch"]),
    ("HTTPMultiResultHistory_RefreshTimestampGet", [":return: Timestamp in nanoseconds since epoch"]),
    # The port's HTTP families: what the child is for, the result, an example.
    ("LoadweaverPort_ProtocolHttpClientAdd", ["Adds an HTTP client to the port", "HTTPClient: the new client",
                                              "client = port.ProtocolHttpClientAdd()"]),
    ("LoadweaverPort_ProtocolHttpClientGet", ["HTTPClientList: the port's HTTP clients",
                                              "for client in port.ProtocolHttpClientGet():"]),
    ("LoadweaverPort_ProtocolHttpServerAdd", ["Adds an HTTP server to the port", "HTTPServer: the new server",
                                              "server = port.ProtocolHttpServerAdd()"]),
    ("LoadweaverPort_ProtocolHttpServerGet", ["HTTPServerList: the port's HTTP servers",
                                              "for server in port.ProtocolHttpServerGet():"]),
    ("LoadweaverPort_ProtocolHttpMultiClientAdd", ["Adds a multi-session HTTP client to the port",
                                                   "HTTPMultiClient: the new flow",
                                                   "flow = port.ProtocolHttpMultiClientAdd()"]),
    ("LoadweaverPort_ProtocolHttpMultiClientGet", ["HTTPMultiClientList: the port's multi-session HTTP clients",
                                                   "for flow in port.ProtocolHttpMultiClientGet():"]),
    ("LoadweaverPort_ProtocolHttpMultiServerAdd", ["Adds a multi-session HTTP server to the port",
                                                   "HTTPMultiServer: the new server, stopped",
                                                   "server = port.ProtocolHttpMultiServerAdd()"]),
    ("LoadweaverPort_ProtocolHttpMultiServerGet", ["HTTPMultiServerList: the port's multi-session HTTP servers",
                                                   "for server in port.ProtocolHttpMultiServerGet():"]),
]


@pytest.mark.parametrize("function,facts", FACTS, ids=[f[0] for f in FACTS])
def test_texts_state_their_facts(raw, function, facts):
    text = getattr(raw, function).__doc__
    assert text is not None
    for fact in facts:
        assert fact in text


def test_versions_only_where_given(raw):
    """The type of service came with 2.5.0, the flow label with 2.7.0, the
    HTTP history's sampling setters with 2.3.0; no other text of the area
    names a version (the port's HTTP families included)."""
    versioned = {"HTTPClient_TypeOfServiceSet": "2.5.0", "HTTPClient_TypeOfServiceGet": "2.5.0",
                 "HTTPClient_FlowLabelSet": "2.7.0", "HTTPClient_FlowLabelGet": "2.7.0",
                 "HTTPResultHistory_SamplingIntervalDurationSet": "2.3.0",
                 "HTTPResultHistory_SamplingBufferLengthSet": "2.3.0"}
    names = functions(raw) + [n for n in dir(raw) if n.startswith("LoadweaverPort_ProtocolHttp")]
    found = {}
    for name in names:
        text = getattr(raw, name).__doc__ or ""
        assert "Added in version" not in text, name
        if ".. versionadded::" in text:
            found[name] = text.split(".. versionadded:: ")[1].split()[0]
    assert found == versioned

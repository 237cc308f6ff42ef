"""The module functions of the HTTP classes by name, and the argument types
their errors name: the exact list of functions of each class (no helper of
the C++ class leaks into the module), and for each kind of argument the
type text of its TypeError or OverflowError, the object's const-ness
included."""

import pytest

FUNCTIONS = {
    "HTTPClient": """
    CaptureClear CaptureEnable CaptureGet ClientIdGet ErrorMessageGet FinishedGet FlowLabelGet FlowLabelSet
    HasError HasSession HistorySamplingBufferLengthGet HistorySamplingBufferLengthSet
    HistorySamplingIntervalDurationGet HistorySamplingIntervalDurationSet HttpMethodGet HttpMethodSet
    HttpSessionInfoDestroy HttpSessionInfoGet IsCaptureEnabled IsLatencyEnabled LatencyEnable LocalPortGet
    LocalPortSet MaximumSegmentSizeGet MaximumSegmentSizeSet ReceiveWindowInitialSizeGet
    ReceiveWindowInitialSizeSet ReceiveWindowScalingEnable ReceiveWindowScalingIsEnabled
    ReceiveWindowScalingValueGet ReceiveWindowScalingValueSet RemoteAddressGet RemoteAddressSet
    RemotePortGet RemotePortSet RequestDurationGet RequestDurationSet RequestInitialTimeToWaitGet
    RequestInitialTimeToWaitSet RequestPageGet RequestPageSet RequestRateLimitGet RequestRateLimitSet
    RequestSizeGet RequestSizeSet RequestStart RequestStartTypeGet RequestStartTypeSet RequestStatusGet
    RequestStop RequestUriGet RequestUriSet ResultGet ResultHistoryGet ServerClientIdGet ServerIdGet
    SlowStartThresholdGet SlowStartThresholdSet TcpCongestionAvoidanceAlgorithmGet
    TcpCongestionAvoidanceAlgorithmSet TcpHistorySamplingBufferLengthGet TcpHistorySamplingBufferLengthSet
    TcpHistorySamplingIntervalDurationGet TcpHistorySamplingIntervalDurationSet TypeOfServiceGet
    TypeOfServiceSet WaitUntilConnected WaitUntilFinished""",
    "HTTPServer": """
    ClientIdentifiersGet HasSession HistorySamplingBufferLengthGet HistorySamplingBufferLengthSet
    HistorySamplingIntervalDurationGet HistorySamplingIntervalDurationSet HttpSessionInfoDestroy
    HttpSessionInfoGet LoadweaverPortGet LoadweaverServerGet MaximumSegmentSizeGet MaximumSegmentSizeSet
    PortGet PortSet ReceiveWindowInitialSizeGet ReceiveWindowInitialSizeSet ReceiveWindowScalingEnable
    ReceiveWindowScalingIsEnabled ReceiveWindowScalingValueGet ReceiveWindowScalingValueSet ResultGet
    ResultHistoryGet SessionStorageEnable SessionStorageIsEnabled SlowStartThresholdGet
    SlowStartThresholdSet Start StatusGet Stop TcpCongestionAvoidanceAlgorithmGet
    TcpCongestionAvoidanceAlgorithmSet TcpHistorySamplingBufferLengthGet TcpHistorySamplingBufferLengthSet
    TcpHistorySamplingIntervalDurationGet TcpHistorySamplingIntervalDurationSet""",
    # The flow reaches neither its port nor its server from Python: only the
    # multi-session server offers those two getters.
    "HTTPMultiClient": """
    CumulativeConnectionLimitGet CumulativeConnectionLimitSet DurationGet DurationSet FinishedGet
    FlowLabelGet FlowLabelSet HttpMethodGet HttpMethodSet InitialTimeToWaitGet InitialTimeToWaitSet
    LocalPortRangeGet LocalPortRangeSet MaximumConcurrentConnectionAttemptsGet
    MaximumConcurrentConnectionAttemptsSet MaximumConcurrentRequestsGet MaximumConcurrentRequestsSet
    MaximumSegmentSizeGet MaximumSegmentSizeSet ReceiveWindowInitialSizeGet ReceiveWindowInitialSizeSet
    ReceiveWindowScalingEnable ReceiveWindowScalingIsEnabled ReceiveWindowScalingValueGet
    ReceiveWindowScalingValueSet RemoteAddressGet RemoteAddressSet RemotePortGet RemotePortSet ResultGet
    ResultHistoryGet SamplingBufferLengthGet SamplingBufferLengthSet SamplingIntervalDurationGet
    SamplingIntervalDurationSet SessionDurationGet SessionDurationSet SessionRateLimitGet
    SessionRateLimitSet SessionSizeGet SessionSizeSet SizeGet SizeSet SlowStartThresholdGet
    SlowStartThresholdSet Start StatusGet Stop TcpCongestionAvoidanceAlgorithmGet
    TcpCongestionAvoidanceAlgorithmSet TypeOfServiceGet TypeOfServiceSet""",
    "HTTPMultiServer": """
    LoadweaverPortGet LoadweaverServerGet MaximumSegmentSizeGet MaximumSegmentSizeSet PortGet PortSet
    ReceiveWindowInitialSizeGet ReceiveWindowInitialSizeSet ReceiveWindowScalingEnable
    ReceiveWindowScalingIsEnabled ReceiveWindowScalingValueGet ReceiveWindowScalingValueSet ResultGet
    ResultHistoryGet SamplingBufferLengthGet SamplingBufferLengthSet SamplingIntervalDurationGet
    SamplingIntervalDurationSet SlowStartThresholdGet SlowStartThresholdSet Start StatusGet Stop
    TcpCongestionAvoidanceAlgorithmGet TcpCongestionAvoidanceAlgorithmSet""",
    "HTTPSessionInfo": """
    ConvertRoleToString Destroy ErrorMessageGet RequestDurationGet RequestMethodGet RequestSizeGet
    RequestStatusGet RequestTypeGet RequestValueGet ResultGet ResultHistoryGet RoleGet ServerClientIdGet
    TcpSessionInfoGet""",
    "CapturedHTTPData": "HttpBytesGet HttpBytesSave HttpSizeGet",
}


@pytest.mark.parametrize("cls,count", [("HTTPClient", 68), ("HTTPServer", 35), ("HTTPMultiClient", 52),
                                       ("HTTPMultiServer", 25), ("HTTPSessionInfo", 14), ("CapturedHTTPData", 3)])
def test_each_class_has_exactly_its_functions(raw, cls, count):
    expected = FUNCTIONS[cls].split()
    assert expected == sorted(expected) and len(expected) == count
    # Module constants such as HTTPClient_RequestStartType_Direct are ints.
    found = sorted(n[len(cls) + 1:] for n in dir(raw) if n.startswith(cls + "_") and callable(getattr(raw, n))
                   and "swig" not in n)
    assert found == expected


# (function, the valid arguments before the refused one, the refused value,
# the error, the type text). "C" stands for the object of the function's
# class, "S" for a sample of that history's list.
BAD = object()
TYPES = [
    ("HTTPClient_RequestStatusGet", [], 1, TypeError, "API::HTTPClient const *"),
    ("HTTPClient_RequestInitialTimeToWaitGet", [], 1, TypeError, "API::HTTPClient *"),
    ("HTTPClient_RequestStart", [], 1, TypeError, "API::HTTPClient *"),
    ("HTTPClient_WaitUntilFinished", ["C"], 1.0, TypeError, "int64_t"),
    ("HTTPClient_RequestSizeSet", ["C"], 2 ** 63, OverflowError, "int64_t"),
    ("HTTPClient_LocalPortSet", ["C"], 2 ** 31, OverflowError, "int32_t"),
    ("HTTPClient_TypeOfServiceSet", ["C"], "0", TypeError, "int32_t"),
    ("HTTPClient_RequestStartTypeSet", ["C"], "direct", TypeError, "API::HTTPClient::RequestStartType"),
    ("HTTPClient_TcpCongestionAvoidanceAlgorithmSet", ["C"], 2 ** 31, OverflowError,
     "API::TCPCongestionAvoidanceAlgorithm"),
    ("HTTPClient_ReceiveWindowScalingEnable", ["C"], 1, TypeError, "bool"),
    ("HTTPClient_RequestUriSet", ["C"], b"http://x/", TypeError, "std::string const &"),
    ("HTTPServer_StatusGet", [], 1, TypeError, "API::HTTPServer const *"),
    ("HTTPServer_SessionStorageIsEnabled", [], 1, TypeError, "API::HTTPServer *"),
    ("HTTPServer_HasSession", [BAD, "key"], 1, TypeError, "API::HTTPServer const *"),
    ("HTTPServer_HttpSessionInfoGet", ["C"], 5, TypeError, "std::string const &"),
    ("HTTPServer_PortSet", ["C"], -2 ** 31 - 1, OverflowError, "int32_t"),
    ("HTTPServer_HistorySamplingBufferLengthSet", ["C"], 1.5, TypeError, "int64_t"),
    ("HTTPServer_SessionStorageEnable", ["C"], 0, TypeError, "bool"),
    ("HTTPServer_TcpCongestionAvoidanceAlgorithmSet", ["C"], None, TypeError, "API::TCPCongestionAvoidanceAlgorithm"),
    ("HTTPMultiClient_StatusGet", [], 1, TypeError, "API::HTTPMultiClient const *"),
    ("HTTPMultiClient_DurationGet", [], 1, TypeError, "API::HTTPMultiClient *"),
    ("HTTPMultiClient_DurationSet", ["C"], 2 ** 63, OverflowError, "int64_t"),
    ("HTTPMultiClient_LocalPortRangeSet", ["C", 1], 2 ** 31, OverflowError, "int32_t"),
    ("HTTPMultiClient_RemoteAddressSet", ["C"], b"198.51.100.3", TypeError, "std::string const &"),
    ("HTTPMultiClient_TcpCongestionAvoidanceAlgorithmSet", ["C"], 1.0, TypeError,
     "API::TCPCongestionAvoidanceAlgorithm"),
    ("HTTPMultiServer_Start", [], 1, TypeError, "API::HTTPMultiServer *"),
    ("HTTPMultiServer_PortGet", [], 1, TypeError, "API::HTTPMultiServer const *"),
    ("HTTPMultiServer_ReceiveWindowScalingEnable", ["C"], 1, TypeError, "bool"),
    ("HTTPMultiServer_SamplingIntervalDurationSet", ["C"], "1", TypeError, "int64_t"),
    ("HTTPSessionInfo_RoleGet", [], 1, TypeError, "API::HTTPSessionInfo const *"),
    ("HTTPSessionInfo_Destroy", [], 1, TypeError, "API::HTTPSessionInfo *"),
    ("HTTPSessionInfo_ConvertRoleToString", [], 2 ** 31, OverflowError, "API::HTTPSessionInfo::Role"),
    ("CapturedHTTPData_HttpSizeGet", [], 1, TypeError, "API::CapturedHTTPData const *"),
    ("CapturedHTTPData_HttpBytesSave", [BAD, "name"], 1, TypeError, "API::CapturedHTTPData *"),
    ("CapturedHTTPData_HttpBytesSave", ["C"], 5, TypeError, "std::string const &"),
    ("HTTPResultSnapshot_JitterGet", ["C"], 2 ** 63, OverflowError, "int64_t"),
    ("HTTPResultData_LatencyAverageGet", ["S"], 1.0, TypeError, "int64_t"),
    ("HTTPResultHistory_Clear", [], 1, TypeError, "API::HTTPResultHistory *"),
    ("HTTPResultHistory_SamplingIntervalDurationSet", [BAD, 1], 1, TypeError, "API::HTTPResultHistory *"),
    ("HTTPResultHistory_SamplingBufferLengthSet", ["C"], 2 ** 63, OverflowError, "int64_t"),
    ("HTTPResultHistory_CumulativeGetByIndex", ["C"], -1, OverflowError, "std::size_t"),
    ("HTTPResultHistory_IntervalGetByTime", ["C"], 2 ** 63, OverflowError, "std::int64_t"),
    ("HTTPMultiResultSnapshot_TcpTxTimestampFirstGet", ["C"], "0", TypeError, "int64_t"),
    ("HTTPMultiResultSnapshot_DebugCountersGetByName", ["C"], b"RxBytes", TypeError, "std::string const &"),
    ("HTTPMultiResultData_RoundTripTimeAverageGet", ["S"], 2 ** 63, OverflowError, "int64_t"),
    ("HTTPMultiResultHistory_Clear", [], 1, TypeError, "API::HTTPMultiResultHistory *"),
    ("HTTPMultiResultHistory_IntervalGetByIndex", ["C"], 2 ** 32, OverflowError, "std::size_t"),
    ("HTTPMultiResultHistory_IntervalGetByTime", ["C"], 2 ** 63, OverflowError, "int64_t"),
    ("ConvertTCPCongestionAvoidanceAlgorithmToString", [], "sack", TypeError, "API::TCPCongestionAvoidanceAlgorithm"),
    ("ParseTCPCongestionAvoidanceAlgorithmFromString", [], 3, TypeError, "std::string"),
    ("ConvertHTTPMultiClientStatusToString", [], 2 ** 31, OverflowError, "API::HTTPMultiClientStatus"),
    ("LoadweaverPort_ProtocolHttpMultiClientRemove", ["C"], 1, TypeError, "API::HTTPMultiClient &"),
    ("LoadweaverPort_ProtocolHttpServerRemove", ["C"], 1, TypeError, "API::HTTPServer &"),
]


@pytest.fixture
def objects(lw, emulator, client_port, client, http_server, flow, multi_server):
    """One object of each class whose functions the table calls, samples
    included: an exchange and a flow on the emulator's clock."""
    from httpsupport import SERVER_ADDRESS, exchange

    exchange(lw, emulator, client, http_server)
    multi_server.PortSet(8080)
    multi_server.Start()
    flow.RemoteAddressSet(SERVER_ADDRESS)
    flow.RemotePortSet(8080)
    flow.Start()
    emulator.advance(seconds=2)
    history, multi_history = client.ResultHistoryGet(), flow.ResultHistoryGet()
    history.Refresh()
    multi_history.Refresh()
    return {"HTTPClient": client, "HTTPServer": http_server, "HTTPMultiClient": flow,
            "HTTPMultiServer": multi_server, "HTTPSessionInfo": client.HttpSessionInfoGet(),
            "CapturedHTTPData": client.CaptureGet(), "HTTPResultSnapshot": client.ResultGet(),
            "HTTPResultHistory": history, "HTTPResultData": history.CumulativeLatestGet(),
            "HTTPMultiResultSnapshot": flow.ResultGet(), "HTTPMultiResultHistory": multi_history,
            "HTTPMultiResultData": multi_history.CumulativeLatestGet(), "LoadweaverPort": client_port}


@pytest.mark.parametrize("function,before,value,error,type_text", TYPES,
                         ids=["%s-%d" % (c[0], len(c[1]) + 1) for c in TYPES])
def test_argument_errors_name_the_declared_type(raw, objects, function, before, value, error, type_text):
    cls = function.split("_")[0]
    sample = cls.replace("History", "Data")
    arguments = [objects[cls] if a == "C" else objects[sample] if a == "S" else a for a in before]
    position = len(arguments) + 1
    if before and before[0] is BAD:
        # A wrong object is refused before any further argument is read.
        arguments, position = [value] + arguments[1:], 1
    else:
        arguments.append(value)
    with pytest.raises(error) as raised:
        getattr(raw, function)(*arguments)
    assert str(raised.value) == "in method '%s', argument %d of type '%s'" % (function, position, type_text)

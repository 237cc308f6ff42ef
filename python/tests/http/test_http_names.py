"""The module functions of the HTTP classes by name: the exact list of
functions of each class (no helper of the C++ class leaks into the
module)."""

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

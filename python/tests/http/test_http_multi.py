"""The multi-session HTTP client and server against the emulated server:
which settings are kept, asked once or asked every time; a flow's states
on the emulator's clock; the server's own status; the module functions'
argument and overload errors."""

import pytest

from httpsupport import SERVER_ADDRESS, sent
from lwemu.codec import I32
from test_http_functions import overload_text


# (getter, setter, value, requests of the first read, of the later reads)
FLOW_CACHING = [
    ("DurationGet", "DurationSet", 2 * 10 ** 9, 0, 0),
    ("SizeGet", "SizeSet", 10 ** 6, 0, 0),
    ("SessionRateLimitGet", "SessionRateLimitSet", 1000, 0, 0),
    ("MaximumConcurrentRequestsGet", "MaximumConcurrentRequestsSet", 8, 0, 0),
    ("RemotePortGet", "RemotePortSet", 8080, 0, 0),
    ("InitialTimeToWaitGet", "InitialTimeToWaitSet", 5, 0, 0),
    ("MaximumConcurrentConnectionAttemptsGet", "MaximumConcurrentConnectionAttemptsSet", 4, 1, 0),
    ("ReceiveWindowScalingValueGet", "ReceiveWindowScalingValueSet", 2, 1, 0),
    ("SamplingIntervalDurationGet", "SamplingIntervalDurationSet", 10 ** 8, 1, 0),
    ("SamplingBufferLengthGet", "SamplingBufferLengthSet", 50, 1, 0),
    ("MaximumSegmentSizeGet", "MaximumSegmentSizeSet", 1460, 1, 0),
    ("ReceiveWindowInitialSizeGet", "ReceiveWindowInitialSizeSet", 1000, 1, 1),
    ("ReceiveWindowScalingIsEnabled", "ReceiveWindowScalingEnable", False, 1, 1),
    ("SlowStartThresholdGet", "SlowStartThresholdSet", 3000, 1, 1),
    ("TcpCongestionAvoidanceAlgorithmGet", "TcpCongestionAvoidanceAlgorithmSet", 3, 1, 1),
]


@pytest.mark.parametrize("getter,setter,value,first,later", FLOW_CACHING, ids=[c[0] for c in FLOW_CACHING])
def test_caching_of_each_flow_setting(emulator, flow, getter, setter, value, first, later):
    emulator.journal(clear=True)
    before = getattr(flow, getter)()
    assert len(sent(emulator)) == first
    assert getattr(flow, getter)() == before
    assert len(sent(emulator)) == later
    getattr(flow, setter)(value)
    assert len(sent(emulator)) == 1
    assert getattr(flow, getter)() == value
    assert len(sent(emulator)) == later


def test_segment_size_zero_is_asked_again(emulator, flow):
    emulator.reply("HTTP.MultiClient.GetMaximumSegmentSize", I32(0), times=2)
    assert (flow.MaximumSegmentSizeGet(), flow.MaximumSegmentSizeGet(), flow.MaximumSegmentSizeGet()) == (0, 0, 65535)
    assert flow.MaximumSegmentSizeGet() == 65535
    assert len(emulator.journal("HTTP.MultiClient.GetMaximumSegmentSize")) == 3


def test_local_port_range_is_a_new_list_each_time(emulator, flow):
    assert list(flow.LocalPortRangeGet()) == []
    flow.LocalPortRangeSet(30000, 20000)
    first, second = flow.LocalPortRangeGet(), flow.LocalPortRangeGet()
    assert list(first) == list(second) == [30000, 20000]
    assert first is not second and type(first).__name__ == "IntegerList"
    first.append(1)
    assert list(flow.LocalPortRangeGet()) == [30000, 20000]
    assert len(emulator.journal("HTTP.MultiClient.GetLocalPortRange")) == 1


def test_start_needs_a_destination_and_the_flow_moves_on_the_clock(lw, emulator, flow):
    with pytest.raises(lw.ConfigError):
        flow.Start()
    assert flow.StatusGet() == lw.HTTPMultiClientStatus_Configuration
    flow.RemoteAddressSet(SERVER_ADDRESS)
    flow.RemotePortSet(8080)
    flow.InitialTimeToWaitSet(10 ** 9)
    flow.DurationSet(2 * 10 ** 9)
    flow.Start()
    steps = []
    for seconds in (0, 1, 2, 1):
        emulator.advance(seconds=seconds)
        steps.append((flow.StatusGet(), flow.FinishedGet()))
    assert steps == [(lw.HTTPMultiClientStatus_Scheduled, False), (lw.HTTPMultiClientStatus_Running, False),
                     (lw.HTTPMultiClientStatus_Finished, True), (lw.HTTPMultiClientStatus_Finished, True)]


def test_a_stopped_flow_reports_stopped(lw, flow):
    flow.RemoteAddressSet(SERVER_ADDRESS)
    flow.RemotePortSet(8080)
    flow.Start()
    assert flow.StatusGet() == lw.HTTPMultiClientStatus_Running
    flow.Stop()
    assert (flow.StatusGet(), flow.FinishedGet()) == (lw.HTTPMultiClientStatus_Stopped, True)


@pytest.mark.parametrize("code", [99, 105, 150])
def test_unknown_status_codes_raise(lw, emulator, flow, code):
    emulator.reply("HTTP.MultiClient.GetStatus", I32(code))
    with pytest.raises(RuntimeError, match="Quandrel::Communication::HTTP::MultiClient::Status: %d" % code):
        flow.StatusGet()


def test_status_texts(lw):
    assert lw.ConvertHTTPMultiClientStatusToString(lw.HTTPMultiClientStatus_Running) == "Running"
    for outside in (5, -1):
        with pytest.raises(RuntimeError, match="API::HTTPMultiClientStatus: %d" % outside):
            lw.ConvertHTTPMultiClientStatusToString(outside)
    assert (lw.HTTPMultiServerStatus_Stopped, lw.HTTPMultiServerStatus_Started) == (0, 1)


def test_description_sends_nothing(emulator, flow):
    emulator.journal(clear=True)
    text = flow.DescriptionGet()
    assert text.index("CumulativeConnectionLimit") < text.index("NumberOfConnections: 1") < text.index("Size")
    assert sent(emulator) == []


@pytest.mark.parametrize("argument,form,wire", [(5, "enum", b"PUT"), ("put", "text", b"PUT"), (True, "enum", b"OPTIONS")])
def test_method_forms(lw, raw, emulator, flow, argument, form, wire):
    emulator.journal(clear=True)
    try:
        raw.HTTPMultiClient_HttpMethodSet(flow, argument)
    except lw.ConfigError:
        assert wire == b"OPTIONS"       # sent; the emulated flow takes GET and PUT only
    [request] = emulator.journal("HTTP.MultiClient.SetHTTPMethod")
    assert request.args.items[1].items == (wire,)


def test_method_argument_errors(raw, flow):
    forms = ["API::HTTPMultiClient::HttpMethodSet(API::HTTPRequestMethod)",
             "API::HTTPMultiClient::HttpMethodSet(std::string const &)"]
    overload = overload_text("HTTPMultiClient_HttpMethodSet", forms)
    for wrong in ((flow, 2.0), (flow, 2 ** 40), (flow,), ("x", 5)):
        with pytest.raises(TypeError) as raised:
            raw.HTTPMultiClient_HttpMethodSet(*wrong)
        assert str(raised.value) == overload, wrong
    with pytest.raises(ValueError, match="invalid null reference in method 'HTTPMultiClient_HttpMethodSet', "
                                         "argument 2 of type 'std::string const &'"):
        raw.HTTPMultiClient_HttpMethodSet(flow, None)
    with pytest.raises(TypeError) as raised:
        raw.HTTPMultiClient_HttpMethodSet(flow, 1, 2, 3)
    assert str(raised.value).startswith("HTTPMultiClient_HttpMethodSet expected at most 2 arguments, got 4\n"
                                        "Additional information:\n" + overload.splitlines()[0])


ARGUMENT_ERRORS = [
    ("HTTPMultiClient_DurationSet", 2 ** 63, OverflowError, "argument 2 of type 'int64_t'"),
    ("HTTPMultiClient_DurationSet", 1.5, TypeError, "argument 2 of type 'int64_t'"),
    ("HTTPMultiClient_RemotePortSet", 2 ** 31, OverflowError, "argument 2 of type 'int32_t'"),
    ("HTTPMultiClient_ReceiveWindowScalingEnable", 1, TypeError, "argument 2 of type 'bool'"),
    ("HTTPMultiClient_RemoteAddressSet", b"x", TypeError, "argument 2 of type 'std::string const &'"),
    ("HTTPMultiClient_RemoteAddressSet", None, ValueError, "invalid null reference in method"),
]


@pytest.mark.parametrize("function,argument,error,text", ARGUMENT_ERRORS, ids=[str(c[:2]) for c in ARGUMENT_ERRORS])
def test_argument_errors_send_nothing(raw, emulator, flow, function, argument, error, text):
    emulator.journal(clear=True)
    with pytest.raises(error) as raised:
        getattr(raw, function)(flow, argument)
    assert text in str(raised.value)
    assert sent(emulator) == []


def test_object_of_the_other_class_and_wrong_counts(raw, emulator, flow, multi_server):
    with pytest.raises(TypeError, match=r"in method 'HTTPMultiClient_StatusGet', argument 1 of type "
                                        r"'API::HTTPMultiClient const \*'"):
        raw.HTTPMultiClient_StatusGet(multi_server)
    with pytest.raises(TypeError, match="HTTPMultiClient_LocalPortRangeSet expected 3 arguments, got 2"):
        raw.HTTPMultiClient_LocalPortRangeSet(flow, 1)
    raw.HTTPMultiClient_DurationSet(flow, True)
    assert flow.DurationGet() == 1
    raw.HTTPMultiServer_TcpCongestionAvoidanceAlgorithmSet(multi_server, 3)
    assert multi_server.TcpCongestionAvoidanceAlgorithmGet() == 3


def test_server_keeps_its_settings_and_its_status(lw, emulator, multi_server):
    assert multi_server.StatusGet() == lw.HTTPMultiServerStatus_Stopped
    for refused in (0, -1):
        with pytest.raises(lw.ConfigError, match="Invalid config: %d" % refused):
            multi_server.PortSet(refused)
    emulator.journal(clear=True)
    assert (multi_server.PortGet(), multi_server.PortGet()) == (80, 80)
    assert (multi_server.MaximumSegmentSizeGet(), multi_server.ReceiveWindowScalingValueGet()) == (65535, 3)
    assert multi_server.ReceiveWindowScalingIsEnabled() and multi_server.ReceiveWindowScalingIsEnabled()
    assert sent(emulator) == ["HTTP.MultiServer.GetPort", "HTTP.MultiServer.GetMaximumSegmentSize",
                              "HTTP.MultiServer.GetWindowScaleFactor", "HTTP.MultiServer.IsWindowScaleEnabled"]
    emulator.reply_error("HTTP.MultiServer.Start", "ConfigError", "refused")
    with pytest.raises(lw.ConfigError):
        multi_server.Start()
    assert multi_server.StatusGet() == lw.HTTPMultiServerStatus_Stopped
    multi_server.Start()
    assert multi_server.StatusGet() == lw.HTTPMultiServerStatus_Started
    assert "Port: 80" in multi_server.DescriptionGet() and "Status: Started" in multi_server.DescriptionGet()
    multi_server.Stop()
    assert multi_server.StatusGet() == lw.HTTPMultiServerStatus_Stopped


def test_port_families_list_and_remove(lw, emulator, client_port, flow, multi_server, server_port):
    assert type(client_port.ProtocolHttpMultiClientGet()).__name__ == "HTTPMultiClientList"
    assert [f.this for f in client_port.ProtocolHttpMultiClientGet()] == [flow.this]
    assert [s.this for s in server_port.ProtocolHttpMultiServerGet()] == [multi_server.this]
    client_port.ProtocolHttpMultiClientRemove(flow)
    server_port.ProtocolHttpMultiServerRemove(multi_server)
    emulator.wait_requests(1, "HTTP.MultiServer.Destroy")
    assert len(client_port.ProtocolHttpMultiClientGet()) == 0
    with pytest.raises(ReferenceError):
        flow.DurationGet()

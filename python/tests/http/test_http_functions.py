"""The module functions of the HTTP area as Python sees them: the ten
converters, the argument and overload errors of each family, and None
where an object or a text is expected."""

import pytest

CONVERSIONS = [
    ("ConvertHTTPRequestMethodToString", 2, "GET"),
    ("ConvertHTTPRequestMethodToString", 7, "TRACE"),
    ("ParseHTTPRequestMethodFromString", "uNdEfInEd", 0),
    ("ConvertHTTPRequestStatusToString", 0, "Configuration"),
    ("ParseHTTPRequestStatusFromString", "RUNNING", 3),
    ("ConvertHTTPRequestTypeToString", 1, "Duration"),
    ("ParseHTTPRequestTypeFromString", "duration", 1),
    ("ConvertRequestStartTypeToString", 1, "scheduled"),
    ("ParseRequestStartType", "Direct", 0),
    ("ConvertTCPCongestionAvoidanceAlgorithmToString", 2, "newreno-with-cubic"),
    ("ParseTCPCongestionAvoidanceAlgorithmFromString", "Sack", 3),
]


@pytest.mark.parametrize("function,argument,result", CONVERSIONS)
def test_converters(raw, function, argument, result):
    assert getattr(raw, function)(argument) == result


REFUSALS = [
    ("ConvertHTTPRequestMethodToString", 8, RuntimeError, "API::InvalidEnumException<API::HTTPRequestMethod>: "),
    ("ConvertHTTPRequestMethodToString", -1, RuntimeError, "API::HTTPRequestMethod: -1"),
    ("ConvertHTTPRequestStatusToString", 7, RuntimeError, "API::InvalidEnumException<API::HTTPRequestStatus>"),
    ("ConvertHTTPRequestTypeToString", 5, RuntimeError, "API::InvalidEnumException<API::HTTPRequestType>"),
    ("ConvertRequestStartTypeToString", 2, RuntimeError,
     "API::InvalidEnumException<API::HTTPClient::RequestStartType>"),
    ("ConvertTCPCongestionAvoidanceAlgorithmToString", 9, RuntimeError,
     "API::InvalidEnumException<API::TCPCongestionAvoidanceAlgorithm>"),
    ("ParseHTTPRequestMethodFromString", " get", "ConfigError", "Failed to parse enum string:  get"),
    ("ParseHTTPRequestMethodFromString", "", "ConfigError", "Failed to parse enum string"),
    ("ParseHTTPRequestStatusFromString", "", "ConfigError", "Failed to parse enum string: HTTPRequestStatus: "),
    ("ParseHTTPRequestTypeFromString", "sizes", "ConfigError", "Failed to parse enum string: sizes"),
    ("ParseRequestStartType", " direct", "ConfigError", "Failed to parse enum string: RequestStartType:  direct"),
    ("ParseTCPCongestionAvoidanceAlgorithmFromString", "sack-cubic", "ConfigError",
     "Invalid TCP congestion avoidance algorithm: sack-cubic"),
    ("ConvertHTTPRequestStatusToString", "1", TypeError,
     "in method 'ConvertHTTPRequestStatusToString', argument 1 of type 'API::HTTPRequestStatus'"),
    ("ConvertTCPCongestionAvoidanceAlgorithmToString", 2 ** 32, OverflowError,
     "in method 'ConvertTCPCongestionAvoidanceAlgorithmToString', argument 1 of type "
     "'API::TCPCongestionAvoidanceAlgorithm'"),
    ("ParseTCPCongestionAvoidanceAlgorithmFromString", None, TypeError,
     "in method 'ParseTCPCongestionAvoidanceAlgorithmFromString', argument 1 of type 'std::string'"),
    ("ParseHTTPRequestTypeFromString", None, TypeError,
     "in method 'ParseHTTPRequestTypeFromString', argument 1 of type 'std::string'"),
    ("ParseRequestStartType", None, TypeError, "in method 'ParseRequestStartType', argument 1 of type 'std::string'"),
    ("ParseHTTPRequestMethodFromString", None, ValueError,
     "invalid null reference in method 'ParseHTTPRequestMethodFromString', argument 1 of type 'std::string const &'"),
]


@pytest.mark.parametrize("function,argument,error,text", REFUSALS)
def test_converter_refusals(lw, raw, function, argument, error, text):
    error = getattr(lw, error) if isinstance(error, str) else error
    with pytest.raises(error) as raised:
        getattr(raw, function)(argument)
    assert text in str(raised.value)


def overload_text(function, forms):
    return ("Wrong number or type of arguments for overloaded function '%s'.\n"
            "  Possible C/C++ prototypes are:\n" % function) + "".join("    %s\n" % f for f in forms)


@pytest.mark.parametrize("function,forms", [
    ("HTTPClient_LatencyEnable", ["API::HTTPClient::LatencyEnable(bool)", "API::HTTPClient::LatencyEnable()"]),
    ("HTTPClient_CaptureEnable", ["API::HTTPClient::CaptureEnable(bool)", "API::HTTPClient::CaptureEnable()"]),
])
def test_switches_take_a_bool_or_nothing(raw, emulator, client, function, forms):
    getter = {"HTTPClient_LatencyEnable": client.IsLatencyEnabled, "HTTPClient_CaptureEnable": client.IsCaptureEnabled}
    getattr(raw, function)(client)
    assert getter[function]() is True
    getattr(raw, function)(client, False)
    assert getter[function]() is False
    for wrong in ((client, 0), (client, 1), (), ("x", True)):
        with pytest.raises(TypeError) as raised:
            getattr(raw, function)(*wrong)
        assert str(raised.value) == overload_text(function, forms)
    [request] = emulator.journal("HTTP.Client.Set" + ("LatencyEnabled" if "Latency" in function
                                                       else "CaptureEnabled"))[:1]
    assert request.args.items[1].items == (1,)


def test_method_overloads(raw, client):
    forms = ["API::HTTPClient::HttpMethodSet(API::HTTPRequestMethod)",
             "API::HTTPClient::HttpMethodSet(std::string const &)"]
    with pytest.raises(TypeError) as raised:
        raw.HTTPClient_HttpMethodSet(client, 2 ** 40)
    assert str(raised.value) == overload_text("HTTPClient_HttpMethodSet", forms)
    with pytest.raises(ValueError, match="invalid null reference in method 'HTTPClient_HttpMethodSet', "
                                         "argument 2 of type 'std::string const &'"):
        raw.HTTPClient_HttpMethodSet(client, None)


ARGUMENTS = [
    ("HTTPClient_RequestStatusGet", ("x",), TypeError,
     "in method 'HTTPClient_RequestStatusGet', argument 1 of type 'API::HTTPClient const *'"),
    ("HTTPClient_RequestStart", (None,), TypeError,
     "in method 'HTTPClient_RequestStart', argument 1 of type 'API::HTTPClient *'"),
    ("HTTPClient_WaitUntilFinished", ("client", 0.5), TypeError,
     "in method 'HTTPClient_WaitUntilFinished', argument 2 of type 'int64_t'"),
    ("HTTPClient_RemotePortSet", ("client", 2 ** 31), OverflowError,
     "in method 'HTTPClient_RemotePortSet', argument 2 of type 'int32_t'"),
    ("HTTPClient_RequestStartTypeSet", ("client", "1"), TypeError,
     "in method 'HTTPClient_RequestStartTypeSet', argument 2 of type 'API::HTTPClient::RequestStartType'"),
    ("HTTPClient_ReceiveWindowScalingEnable", ("client", 1), TypeError,
     "in method 'HTTPClient_ReceiveWindowScalingEnable', argument 2 of type 'bool'"),
    ("HTTPClient_RequestPageSet", ("client", None), ValueError,
     "invalid null reference in method 'HTTPClient_RequestPageSet', argument 2 of type 'std::string const &'"),
    ("HTTPClient_LocalPortSet", ("client",), TypeError, "HTTPClient_LocalPortSet expected 2 arguments, got 1"),
    ("HTTPServer_StatusGet", ("client",), TypeError,
     "in method 'HTTPServer_StatusGet', argument 1 of type 'API::HTTPServer const *'"),
    ("HTTPServer_PortSet", ("server", 2 ** 31), OverflowError,
     "in method 'HTTPServer_PortSet', argument 2 of type 'int32_t'"),
    ("HTTPServer_HasSession", ("server", None), ValueError,
     "invalid null reference in method 'HTTPServer_HasSession', argument 2 of type 'std::string const &'"),
    ("HTTPServer_HttpSessionInfoGet", ("server", b"key"), TypeError,
     "in method 'HTTPServer_HttpSessionInfoGet', argument 2 of type 'std::string const &'"),
    ("HTTPServer_SessionStorageEnable", ("server", 1), TypeError,
     "in method 'HTTPServer_SessionStorageEnable', argument 2 of type 'bool'"),
    ("HTTPSessionInfo_RoleGet", ("server",), TypeError,
     "in method 'HTTPSessionInfo_RoleGet', argument 1 of type 'API::HTTPSessionInfo const *'"),
    ("CapturedHTTPData_HttpSizeGet", (None,), TypeError,
     "in method 'CapturedHTTPData_HttpSizeGet', argument 1 of type 'API::CapturedHTTPData const *'"),
]


@pytest.mark.parametrize("function,arguments,error,text", ARGUMENTS)
def test_argument_errors(raw, emulator, client, http_server, function, arguments, error, text):
    objects = {"client": client, "server": http_server}
    with pytest.raises(error) as raised:
        getattr(raw, function)(*(objects.get(a, a) if isinstance(a, str) else a for a in arguments))
    assert str(raised.value) == text
    assert emulator.journal("HTTP.Client.GetRequestStatus") == []


def test_port_families_hand_out_lists(lw, client_port, client, http_server, server_port):
    assert [c.this for c in client_port.ProtocolHttpClientGet()] == [client.this]
    assert type(client_port.ProtocolHttpClientGet()).__name__ == "HTTPClientList"
    assert [s.this for s in server_port.ProtocolHttpServerGet()] == [http_server.this]
    assert type(server_port.ProtocolHttpServerGet()).__name__ == "HTTPServerList"
    client_port.ProtocolHttpServerRemove(http_server)    # another port's: ignored
    assert len(server_port.ProtocolHttpServerGet()) == 1
    with pytest.raises(ValueError, match="invalid null reference in method "
                                         "'LoadweaverPort_ProtocolHttpClientRemove', argument 2 of type "
                                         "'API::HTTPClient &'"):
        client_port.ProtocolHttpClientRemove(None)

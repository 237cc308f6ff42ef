"""A Roamlet's HTTP client: the three read policies, the ports checked
before they are sent, the method's two forms and their errors, the
module functions' argument errors, the session information (made again
after a destroy, no TCP session, no request status in its description),
teardown and stale handles."""

import pytest

from lwemu.codec import I32, I64, STR

INVALID = "Quandrel::Communication::InvalidConfig: InvalidConfig"


@pytest.fixture
def client(roamlet, relay_emulator):
    made = roamlet.ProtocolHttpClientAdd()
    relay_emulator.journal(clear=True)
    return made


def commands(relay_emulator):
    return [r.command for r in relay_emulator.journal()]


def test_creation_sends_only_the_create_and_configured_values_are_local(lw, roamlet, relay_emulator):
    relay_emulator.journal(clear=True)
    client = roamlet.ProtocolHttpClientAdd()
    assert commands(relay_emulator) == ["HTTP.Client.Create"]
    assert (client.HttpMethodGet(), client.RequestDurationGet(), client.RequestInitialTimeToWaitGet(),
            client.RequestRateLimitGet(), client.TypeOfServiceGet(), client.RestartIsEnabled(),
            client.ErrorMessageGet()) == (lw.HTTPRequestMethod_Get, 0, 0, 0, 0, False, "")
    assert len(relay_emulator.journal()) == 1
    assert [c.this for c in roamlet.ProtocolHttpClientGet()] == [client.this]


@pytest.mark.parametrize("set_,get,command,value", [
    ("RequestDurationSet", "RequestDurationGet", "HTTP.Client.SetRequestDuration", 5 * 10 ** 9),
    ("RequestInitialTimeToWaitSet", "RequestInitialTimeToWaitGet", "HTTP.Client.SetRequestInitialTimeToWait", 7),
    ("RequestRateLimitSet", "RequestRateLimitGet", "HTTP.Client.SetRateLimit", 2 ** 40),
    ("TypeOfServiceSet", "TypeOfServiceGet", "HTTP.Client.SetTypeOfService", 300),
    ("RestartEnable", "RestartIsEnabled", "HTTP.Client.EnableTcpRestart", True),
])
def test_local_values_are_kept_only_once_accepted(lw, client, relay_emulator, set_, get, command, value):
    getattr(client, set_)(value)
    assert getattr(client, get)() == value
    relay_emulator.reply_error(command, "ConfigError")
    with pytest.raises(lw.ConfigError):
        getattr(client, set_)(type(value)(0))
    assert getattr(client, get)() == value
    assert commands(relay_emulator) == [command, command]


@pytest.mark.parametrize("get,set_,command,empty,answer,value", [
    # Asked while unknown (-1 for the port, "" for the address), then kept.
    ("RemotePortGet", "RemotePortSet", "HTTP.Client.GetRemotePort", I32(-1), I32(8080), 80),
    ("RemoteAddressGet", "RemoteAddressSet", "HTTP.Client.GetRemoteAddress", STR(b""), STR(b"10.0.0.9"),
     "192.0.2.7"),
])
def test_lazy_values_are_asked_while_unset(relay, relay_emulator, roamlet, get, set_, command, empty, answer,
                                           value):
    client = roamlet.ProtocolHttpClientAdd()
    relay_emulator.reply(command, empty)
    relay_emulator.reply(command, answer)
    first, second, third = (getattr(client, get)() for _ in range(3))
    assert first in (-1, "") and second == third and second not in (-1, "")
    assert len(relay_emulator.journal(command)) == 2
    fresh = roamlet.ProtocolHttpClientAdd()
    getattr(fresh, set_)(value)
    assert getattr(fresh, get)() == value
    assert len(relay_emulator.journal(command)) == 2


def test_server_client_id_and_history_interval_are_asked_once(client, relay_emulator):
    relay_emulator.reply("HTTP.Client.GetServerClientId", STR(b""))
    assert [client.ServerClientIdGet() for _ in range(2)] == ["", ""]
    relay_emulator.reply("HTTP.Client.GetHistoryIntervalDuration", I64(250))
    assert [client.HistorySamplingIntervalDurationGet() for _ in range(2)] == [250, 250]
    client.HistorySamplingIntervalDurationSet(500)
    assert client.HistorySamplingIntervalDurationGet() == 500
    assert commands(relay_emulator) == ["HTTP.Client.GetServerClientId", "HTTP.Client.GetHistoryIntervalDuration",
                                        "HTTP.Client.SetHistoryIntervalDuration"]


def test_relay_owned_values_are_asked_every_call(lw, client, relay_emulator):
    with pytest.raises(lw.ConfigError):
        client.LocalPortSet(70000)  # sent unchanged: the upper bound is the relay's to judge
    [port_set] = relay_emulator.journal(clear=True)
    assert port_set.args.items[1].items == (70000,)
    for _ in range(2):
        client.LocalPortGet(), client.ClientIdGet(), client.ServerIdGet(), client.RequestStatusGet()
    assert commands(relay_emulator) == ["HTTP.Client.GetLocalPort", "HTTP.Client.GetClientId",
                                        "HTTP.Client.GetServerId", "HTTP.Client.GetRequestStatus"] * 2
    relay_emulator.reply("HTTP.Client.GetRequestStatus", I32(160))
    assert client.RequestStatusGet() == lw.HTTPRequestStatus_Error
    relay_emulator.reply("HTTP.Client.GetRequestStatus", I32(105))
    with pytest.raises(RuntimeError, match=r"InvalidEnumException<Quandrel::Communication::HTTP::RequestStatus>"
                                           r".*105"):
        client.RequestStatusGet()


@pytest.mark.parametrize("setter,port", [("LocalPortSet", 0), ("RemotePortSet", -1)])
def test_ports_below_one_are_refused_unsent(client, relay_emulator, setter, port):
    with pytest.raises(RuntimeError) as info:
        getattr(client, setter)(port)
    assert str(info.value) == INVALID
    assert relay_emulator.journal() == []


@pytest.mark.parametrize("given,wire,kept", [
    ("put", "PUT", "HTTPRequestMethod_Put"), (5, "PUT", "HTTPRequestMethod_Put"),
    (0, "UNDEFINED", "HTTPRequestMethod_Undefined"),
])
def test_method_forms(lw, raw, client, relay_emulator, given, wire, kept):
    raw.HTTPClientMobile_HttpMethodSet(client, given)
    [request] = relay_emulator.journal(clear=True)
    assert request.command == "HTTP.Client.SetMethod" and request.args.items[1].items == (wire.encode(),)
    assert client.HttpMethodGet() == getattr(lw, kept)


def test_method_errors_send_nothing_and_keep_the_method(lw, client, relay_emulator):
    with pytest.raises(lw.ConfigError, match="Failed to parse enum string: patch"):
        client.HttpMethodSet("patch")
    with pytest.raises(RuntimeError, match=r"API::InvalidEnumException<API::HTTPRequestMethod>.*: 8"):
        client.HttpMethodSet(8)
    assert relay_emulator.journal() == []
    assert client.HttpMethodGet() == lw.HTTPRequestMethod_Get


METHOD_PROTOTYPES = (
    "Wrong number or type of arguments for overloaded function 'HTTPClientMobile_HttpMethodSet'.\n"
    "  Possible C/C++ prototypes are:\n"
    "    API::HTTPClientMobile::HttpMethodSet(API::HTTPRequestMethod)\n"
    "    API::HTTPClientMobile::HttpMethodSet(std::string const &)\n")
LATENCY_PROTOTYPES = (
    "Wrong number or type of arguments for overloaded function 'HTTPClientMobile_LatencyEnable'.\n"
    "  Possible C/C++ prototypes are:\n"
    "    API::HTTPClientMobile::LatencyEnable(bool)\n"
    "    API::HTTPClientMobile::LatencyEnable()\n")


@pytest.mark.parametrize("function,args,text", [
    ("HTTPClientMobile_HttpMethodSet", (), METHOD_PROTOTYPES),
    ("HTTPClientMobile_HttpMethodSet", (1.5,), METHOD_PROTOTYPES),
    ("HTTPClientMobile_HttpMethodSet", ("get", 1), "HTTPClientMobile_HttpMethodSet expected at most 2 arguments, "
                                                   "got 3\nAdditional information:\n" + METHOD_PROTOTYPES),
    ("HTTPClientMobile_LatencyEnable", (1,), LATENCY_PROTOTYPES),
    ("HTTPClientMobile_LatencyEnable", (True, True), "HTTPClientMobile_LatencyEnable expected at most 2 "
                                                     "arguments, got 3\nAdditional information:\n"
                                                     + LATENCY_PROTOTYPES),
    ("HTTPClientMobile_RestartEnable", (1,), "in method 'HTTPClientMobile_RestartEnable', argument 2 of type "
                                             "'bool'"),
])
def test_argument_errors(raw, client, relay_emulator, function, args, text):
    with pytest.raises(TypeError) as info:
        getattr(raw, function)(client, *args)
    assert str(info.value) == text
    assert relay_emulator.journal() == []


@pytest.mark.parametrize("args,flag", [((), 1), ((True,), 1), ((False,), 0)])
def test_latency_enable_forms(raw, client, relay_emulator, args, flag):
    raw.HTTPClientMobile_LatencyEnable(client, *args)
    [request] = relay_emulator.journal()
    assert request.command == "HTTP.Client.SetLatencyEnabled" and request.args.items[1].items == (flag,)


def test_session_information_is_made_again_after_a_destroy(lw, client, relay_emulator):
    client.HttpSessionInfoDestroy()  # none yet: nothing sent
    assert relay_emulator.journal() == []
    info = client.HttpSessionInfoGet()
    assert client.HttpSessionInfoGet().this == info.this
    assert commands(relay_emulator)[:4] == ["HTTP.SessionInfo.CreateClientInfo", "HTTP.SessionInfo.GetRequestType",
                                            "HTTP.SessionInfo.GetRequestValue", "HTTP.SessionInfo.GetMethod"]
    relay_emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError):
        info.TcpSessionInfoGet()
    assert relay_emulator.journal() == []
    relay_emulator.reply("HTTP.Client.GetRequestStatus", I32(130))
    assert info.RequestStatusGet() == lw.HTTPRequestStatus_Running and info.ErrorMessageGet() == ""
    info.Destroy()
    relay_emulator.wait_requests(1, "HTTP.SessionInfo.Destroy")
    with pytest.raises(ReferenceError):
        info.RoleGet()
    relay_emulator.journal(clear=True)
    snapshot = client.ResultGet()
    assert commands(relay_emulator)[0] == "HTTP.SessionInfo.CreateClientInfo"
    assert snapshot.this == client.HttpSessionInfoGet().ResultGet().this


def test_session_description_shows_no_request_status_and_asks_for_none(client, relay_emulator):
    info = client.HttpSessionInfoGet()
    relay_emulator.journal(clear=True)
    text = info.DescriptionGet()
    assert "Request.Status" not in text
    assert "Role: Client" in text and "Request.Method: GET" in text
    assert [c for c in commands(relay_emulator) if c.endswith("GetRequestStatus")] == []


def test_removal_destroys_the_client_before_its_session_and_leaves_stale_handles(roamlet, client, relay_emulator):
    info = client.HttpSessionInfoGet()
    relay_emulator.journal(clear=True)
    roamlet.ProtocolHttpClientRemove(client)
    relay_emulator.wait_requests(1, "HTTP.SessionInfo.Destroy")
    assert commands(relay_emulator) == ["HTTP.Client.Destroy", "HTTP.SessionInfo.Destroy"]
    assert len(roamlet.ProtocolHttpClientGet()) == 0
    for stale in (client.RequestDurationGet, info.RoleGet):
        with pytest.raises(ReferenceError):
            stale()


def test_description_asks_the_lazy_values_while_unset(client, relay_emulator):
    relay_emulator.reply("HTTP.Client.GetRemoteAddress", STR(b""))
    client.DescriptionGet()
    every_time = ["HTTP.Client.GetClientId", "HTTP.Client.GetLocalPort", "HTTP.Client.GetServerId"]
    lazy = ["HTTP.Client.GetRemoteAddress", "HTTP.Client.GetRemotePort", "HTTP.Client.GetServerClientId"]
    assert sorted(commands(relay_emulator)) == sorted(every_time + lazy)
    relay_emulator.journal(clear=True)
    client.DescriptionGet()  # the address was "": asked again
    assert sorted(commands(relay_emulator)) == sorted(every_time + ["HTTP.Client.GetRemoteAddress"])


@pytest.mark.parametrize("method,side,other", [("GET", "Rx", "Tx"), ("PUT", "Tx", "Rx")])
def test_a_scenario_moves_rate_times_duration_bytes(relay, relay_emulator, roamlet, method, side, other):
    moved, still = side + "ByteCountPayloadGet", other + "ByteCountPayloadGet"
    client = roamlet.ProtocolHttpClientAdd()
    client.HttpMethodSet(method)
    client.RequestRateLimitSet(1000000)
    client.RequestDurationSet(2 * 10 ** 9)
    client.RequestInitialTimeToWaitSet(10 ** 9)
    roamlet.Lock(True)
    roamlet.Start()
    relay_emulator.advance(seconds=3)  # start delay and wait: not done yet
    relay.ResultsRefreshAll()
    snapshot = client.ResultGet()
    assert 0 < getattr(snapshot, moved)() < 2000000
    relay_emulator.advance(seconds=5)
    relay.ResultsRefreshAll()
    assert (getattr(snapshot, moved)(), getattr(snapshot, still)()) == (2000000, 0)
    # The client's own side: what it GETs it receives, what it PUTs it sends.
    speed = snapshot.AverageDataSpeedGet().ByteRateGet()
    assert speed > 0 and speed == getattr(snapshot, side + "ByteCountRateGet")().ByteRateGet()
    assert speed != getattr(snapshot, other + "ByteCountRateGet")().ByteRateGet()
    roamlet.Stop()

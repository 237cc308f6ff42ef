"""The HTTP server against the emulated server: status, caching of its
settings, the client keys, one session information per key, and its
teardown; and a whole exchange between two ports."""

import pytest

from httpsupport import SERVER_ADDRESS, exchange, sent
from lwemu.codec import I32, I64, L, STR


@pytest.mark.parametrize("code,status", [(100, "Running"), (110, "Stopped"), (900, "Error"), (120, "Unknown"),
                                         (0, "Unknown")])
def test_status_codes(lw, emulator, http_server, code, status):
    emulator.reply("HTTP.Server.GetStatus", I32(code))
    assert http_server.StatusGet() == getattr(lw, "HTTPServerStatus_" + status)


def test_start_and_stop_move_the_status(lw, http_server):
    assert http_server.StatusGet() == lw.HTTPServerStatus_Stopped
    http_server.Start()
    assert http_server.StatusGet() == lw.HTTPServerStatus_Running
    http_server.Stop()
    assert http_server.StatusGet() == lw.HTTPServerStatus_Stopped


# (getter, setter, value, asked once: True, every time: False)
SERVER_CACHING = [
    ("MaximumSegmentSizeGet", "MaximumSegmentSizeSet", 1460, True),
    ("HistorySamplingIntervalDurationGet", "HistorySamplingIntervalDurationSet", 10 ** 9, True),
    ("HistorySamplingBufferLengthGet", "HistorySamplingBufferLengthSet", 20, True),
    ("TcpHistorySamplingIntervalDurationGet", "TcpHistorySamplingIntervalDurationSet", 3 * 10 ** 9, True),
    ("TcpHistorySamplingBufferLengthGet", "TcpHistorySamplingBufferLengthSet", 40, True),
    ("PortGet", "PortSet", 8080, False),
    ("ReceiveWindowInitialSizeGet", "ReceiveWindowInitialSizeSet", 1000, False),
    ("ReceiveWindowScalingIsEnabled", "ReceiveWindowScalingEnable", False, False),
    ("ReceiveWindowScalingValueGet", "ReceiveWindowScalingValueSet", 2, False),
    ("SlowStartThresholdGet", "SlowStartThresholdSet", 3000, False),
    ("TcpCongestionAvoidanceAlgorithmGet", "TcpCongestionAvoidanceAlgorithmSet", 3, False),
]


@pytest.mark.parametrize("getter,setter,value,once", SERVER_CACHING, ids=[c[0] for c in SERVER_CACHING])
def test_caching_of_each_server_setting(emulator, http_server, getter, setter, value, once):
    emulator.journal(clear=True)
    first = getattr(http_server, getter)()
    assert len(sent(emulator)) == 1
    assert getattr(http_server, getter)() == first
    assert len(sent(emulator)) == (0 if once else 1)
    getattr(http_server, setter)(value)
    assert len(sent(emulator)) == 1
    assert getattr(http_server, getter)() == value
    assert len(sent(emulator)) == (0 if once else 1)


def test_defaults_of_the_emulated_server(lw, http_server):
    assert (http_server.MaximumSegmentSizeGet(), http_server.SlowStartThresholdGet(),
            http_server.ReceiveWindowScalingValueGet(), http_server.TcpCongestionAvoidanceAlgorithmGet()) == (
        65535, 65535, 3, lw.TCPCongestionAvoidanceAlgorithm__None)


def test_session_storage_is_kept_and_never_asked(lw, emulator, http_server):
    emulator.journal(clear=True)
    assert http_server.SessionStorageIsEnabled() is True
    emulator.reply_error("HTTP.Server.StoreSessions", "ConfigError", "no")
    with pytest.raises(lw.ConfigError):
        http_server.SessionStorageEnable(False)
    assert http_server.SessionStorageIsEnabled() is True
    http_server.SessionStorageEnable(False)
    assert http_server.SessionStorageIsEnabled() is False
    assert sent(emulator) == ["HTTP.Server.StoreSessions", "HTTP.Server.StoreSessions"]


@pytest.mark.parametrize("value,sends", [(0, False), (-1, False), (1, True), (70000, True)])
def test_port_below_one_is_refused_unsent(lw, emulator, http_server, value, sends):
    emulator.journal(clear=True)
    if sends:
        try:
            http_server.PortSet(value)
        except lw.ConfigError as e:
            assert "Invalid port number" in str(e)
        assert sent(emulator) == ["HTTP.Server.SetPort"]
    else:
        with pytest.raises(lw.ConfigError, match="Invalid config"):
            http_server.PortSet(value)
        assert emulator.journal() == []


def test_has_session_compares_keys_byte_for_byte(lw, emulator, http_server):
    emulator.reply("HTTP.Server.GetClientIdentifiers", STR(b"srv/Client-1", b"srv/client-\xc3\xa9"), times=None)
    assert http_server.HasSession("srv/Client-1")
    assert not http_server.HasSession("srv/client-1")
    assert http_server.HasSession("srv/client-\u00e9")
    assert not http_server.HasSession("srv/Client-1 ")
    keys = http_server.ClientIdentifiersGet()
    assert list(keys) == ["srv/Client-1", "srv/client-\u00e9"]
    assert http_server.ClientIdentifiersGet() is not keys


def test_a_whole_exchange_between_two_ports(lw, emulator, client, http_server, sleeps):
    client.CaptureEnable()
    client.HttpMethodSet("get")
    exchange(lw, emulator, client, http_server, size=1000000)
    emulator.journal(clear=True)
    assert client.WaitUntilFinished(10 ** 10) is True
    assert len(emulator.journal("HTTP.Client.GetRequestStatus")) == 1 and sleeps() == []
    assert client.FinishedGet() and client.HasSession() and not client.HasError()
    key = client.ServerClientIdGet()
    assert list(http_server.ClientIdentifiersGet()) == [key]
    assert http_server.HasSession(key)
    sides = [client.HttpSessionInfoGet(), http_server.HttpSessionInfoGet(key)]
    for info, role, server_key in zip(sides, [lw.HTTPSessionInfo_Role_Client, lw.HTTPSessionInfo_Role_Server],
                                      ["", key]):
        assert (info.RoleGet(), info.RequestTypeGet(), info.RequestSizeGet(), info.RequestDurationGet(),
                info.RequestValueGet(), info.RequestMethodGet(), info.ServerClientIdGet()) == (
            role, lw.HTTPRequestType_Size, 1000000, 0, 1000000, lw.HTTPRequestMethod_Get, server_key)
        assert info.RequestStatusGet() == lw.HTTPRequestStatus_Finished and info.ErrorMessageGet() == ""
    capture = client.CaptureGet()
    assert capture.HttpSizeGet() > 1000000
    assert capture.HttpBytesGet().startswith("HTTP/1.1 200 OK\r\n")


def test_one_session_information_per_key(lw, emulator, client, http_server):
    exchange(lw, emulator, client, http_server, size=1000)
    key = client.ServerClientIdGet()
    emulator.journal(clear=True)
    first = http_server.HttpSessionInfoGet(key)
    second = http_server.HttpSessionInfoGet(key)
    assert first.this == second.this
    assert sent(emulator) == ["HTTP.SessionInfo.CreateServerInfoForClient", "HTTP.SessionInfo.GetRequestType",
                              "HTTP.SessionInfo.GetRequestValue", "HTTP.SessionInfo.GetMethod",
                              "HTTP.SessionInfo.GetCumulativeSnapshot"]
    http_server.HttpSessionInfoDestroy(key)
    emulator.wait_requests(1, "HTTP.SessionInfo.Destroy")
    with pytest.raises(ReferenceError):
        first.RoleGet()
    again = http_server.HttpSessionInfoGet(key)
    assert again.RoleGet() == lw.HTTPSessionInfo_Role_Server
    http_server.HttpSessionInfoDestroy("no such key")


def test_an_unknown_key_keeps_nothing(lw, emulator, http_server):
    with pytest.raises(lw.ConfigError):
        http_server.HttpSessionInfoGet("srv/client-404")
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError):
        http_server.HttpSessionInfoGet("srv/client-404")
    assert sent(emulator) == ["HTTP.SessionInfo.CreateServerInfoForClient"]


def test_sessions_go_before_the_server(lw, emulator, server_port, http_server):
    emulator.reply("HTTP.Server.GetClientIdentifiers", STR(b"a", b"b", b"c"), times=None)
    for key in ("a", "b", "c"):
        emulator.reply("HTTP.SessionInfo.CreateServerInfoForClient", I64(900 + ord(key)))
        emulator.reply("HTTP.SessionInfo.GetRequestType", I32(1))
        emulator.reply("HTTP.SessionInfo.GetRequestValue", I64(5))
        emulator.reply("HTTP.SessionInfo.GetMethod", STR(b"GET"))
        emulator.reply("HTTP.SessionInfo.GetCumulativeSnapshot", L(I64(1), L(I32(), I64())))
        http_server.HttpSessionInfoGet(key)
    emulator.journal(clear=True)
    server_port.ProtocolHttpServerRemove(http_server)
    names = [r.command for r in emulator.wait_requests(4)]
    assert names == ["HTTP.SessionInfo.Destroy"] * 3 + ["HTTP.Server.Destroy"]
    with pytest.raises(ReferenceError):
        http_server.StatusGet()


def test_the_description_lists_twelve_attributes(lw, emulator, http_server):
    emulator.reply("HTTP.Server.GetClientIdentifiers", STR(b"x", b"y"), times=None)
    text = http_server.DescriptionGet()
    for name in ("NumberOfClients: 2", "Status: Stopped", "LocalPort: 80", "TCP.CongestionAvoidanceAlgorithm: none",
                 "TCP.ReceiveWindow.ScalingEnabled: 1"):
        assert name in text


SERVER_SET_COMMANDS = {
    "MaximumSegmentSizeSet": "SetMaximumSegmentSize", "HistorySamplingIntervalDurationSet": "SetHistoryIntervalDuration",
    "HistorySamplingBufferLengthSet": "SetHistoryIntervalBufferLength",
    "TcpHistorySamplingIntervalDurationSet": "SetTcpHistoryIntervalDuration",
    "TcpHistorySamplingBufferLengthSet": "SetTcpHistoryIntervalBufferLength",
}


@pytest.mark.parametrize("getter,setter,value,once", [c for c in SERVER_CACHING if c[3]], ids=lambda c: str(c))
def test_a_refused_server_set_keeps_the_copy(lw, emulator, http_server, getter, setter, value, once):
    before = getattr(http_server, getter)()
    emulator.reply_error("HTTP.Server." + SERVER_SET_COMMANDS[setter], "InvalidConfig", "refused")
    with pytest.raises(lw.ConfigError):
        getattr(http_server, setter)(value)
    emulator.journal(clear=True)
    assert getattr(http_server, getter)() == before
    assert emulator.journal() == []

"""The session information and the captured data against the emulated
server: the four requests of a new session information, a refused request
type, server-side statuses, the byte copies of a capture and their saves."""

import os

import pytest

from httpsupport import exchange, sent
from lwemu.codec import I32, I64, STR


def test_five_requests_in_order_and_a_size_request(lw, emulator, client):
    client.RequestSizeSet(1000)
    emulator.journal(clear=True)
    info = client.HttpSessionInfoGet()
    assert sent(emulator) == ["HTTP.SessionInfo.CreateClientInfo", "HTTP.SessionInfo.GetRequestType",
                              "HTTP.SessionInfo.GetRequestValue", "HTTP.SessionInfo.GetMethod",
                              "HTTP.SessionInfo.GetCumulativeSnapshot"]
    assert client.HttpSessionInfoGet().this == info.this
    assert sent(emulator) == []
    assert (info.RequestTypeGet(), info.RequestSizeGet(), info.RequestDurationGet()) == (lw.HTTPRequestType_Size,
                                                                                         1000, 0)
    text = info.DescriptionGet()
    assert "Request.Size" in text and "Request.Duration" not in text and "Role: Client" in text
    assert "Request.Status: Configuration" in text


def test_a_duration_request_mirrors_it(lw, client):
    client.RequestDurationSet(2 * 10 ** 9)
    info = client.HttpSessionInfoGet()
    assert (info.RequestTypeGet(), info.RequestSizeGet(), info.RequestDurationGet()) == (
        lw.HTTPRequestType_Duration, 0, 2 * 10 ** 9)
    text = info.DescriptionGet()
    assert "Request.Duration" in text and "Request.Size" not in text


@pytest.mark.parametrize("failing,script", [
    ("type 3", lambda e: e.reply("HTTP.SessionInfo.GetRequestType", I32(3))),
    ("value refused", lambda e: e.reply_error("HTTP.SessionInfo.GetRequestValue", "TechnicalError", "x")),
    ("bad method", lambda e: e.reply("HTTP.SessionInfo.GetMethod", STR(b"FETCH"))),
])
def test_a_failure_after_the_create_destroys_the_new_object(lw, emulator, client, failing, script):
    script(emulator)
    with pytest.raises((RuntimeError, lw.LoadweaverAPIException)):
        client.HttpSessionInfoGet()
    assert len(emulator.wait_requests(1, "HTTP.SessionInfo.Destroy")) == 1
    emulator.journal(clear=True)
    assert client.HttpSessionInfoGet().RoleGet() == lw.HTTPSessionInfo_Role_Client
    assert sent(emulator)[0] == "HTTP.SessionInfo.CreateClientInfo"


@pytest.mark.parametrize("code,status,message", [
    (150, "Stopped", ""), (160, "Error", "TCP connection was reset by peer"), (130, "Running", ""),
])
def test_server_side_status_and_message(lw, emulator, client, http_server, code, status, message):
    exchange(lw, emulator, client, http_server, size=1000)
    info = http_server.HttpSessionInfoGet(client.ServerClientIdGet())
    emulator.reply("HTTP.SessionInfo.GetRequestStatus", I32(code), times=2)
    assert info.RequestStatusGet() == getattr(lw, "HTTPRequestStatus_" + status)
    assert info.ErrorMessageGet() == message
    assert "Request.Status" not in info.DescriptionGet()


def test_server_side_code_105_raises_from_both_reads(lw, emulator, client, http_server):
    exchange(lw, emulator, client, http_server, size=1000)
    info = http_server.HttpSessionInfoGet(client.ServerClientIdGet())
    emulator.reply("HTTP.SessionInfo.GetRequestStatus", I32(105), times=2)
    for read in (info.RequestStatusGet, info.ErrorMessageGet):
        with pytest.raises(RuntimeError, match="RequestStatus: 105"):
            read()


def test_destroy_hands_the_removal_to_the_owner(lw, emulator, client):
    info = client.HttpSessionInfoGet()
    info.Destroy()
    emulator.wait_requests(1, "HTTP.SessionInfo.Destroy")
    with pytest.raises(ReferenceError):
        info.RoleGet()
    emulator.journal(clear=True)
    client.HttpSessionInfoGet()
    assert sent(emulator)[0] == "HTTP.SessionInfo.CreateClientInfo"


@pytest.mark.parametrize("value,text", [(0, "Client"), (1, "Server")])
def test_role_texts(lw, value, text):
    assert lw.HTTPSessionInfo.ConvertRoleToString(value) == text


def test_role_outside_raises_runtime_error(lw):
    with pytest.raises(RuntimeError, match=r"API::InvalidEnumException<API::HTTPSessionInfo::Role>.*: 2"):
        lw.HTTPSessionInfo.ConvertRoleToString(2)
    with pytest.raises(TypeError):
        lw.HTTPSessionInfo.ConvertRoleToString("0")


@pytest.mark.parametrize("data", [b"", b"\xff\xfe", b"HTTP/1.1 200 OK\r\n\r\n\x00\x80abc"])
def test_capture_bytes_round_trip(lw, emulator, client, tmp_path, data):
    emulator.reply("HTTP.Client.GetCapture", STR(data))
    capture = client.CaptureGet()
    assert capture.HttpSizeGet() == len(data)
    assert capture.HttpBytesGet().encode("utf-8", "surrogateescape") == data
    path = tmp_path / "capture.bin"
    path.write_bytes(b"x" * 1000)
    assert capture.HttpBytesSave(str(path)) is None
    assert path.read_bytes() == data


def test_a_new_capture_replaces_the_old(lw, emulator, client):
    first = client.CaptureGet()
    second = client.CaptureGet()
    with pytest.raises(ReferenceError):
        first.HttpSizeGet()
    assert second.HttpSizeGet() == 0
    client.CaptureClear()
    with pytest.raises(ReferenceError):
        second.HttpSizeGet()


def test_a_failed_fetch_keeps_the_old_capture(lw, emulator, client):
    first = client.CaptureGet()
    emulator.reply_error("HTTP.Client.GetCapture", "TechnicalError", "gone")
    with pytest.raises(lw.TechnicalError):
        client.CaptureGet()
    assert first.HttpSizeGet() == 0


@pytest.mark.parametrize("name,error,text", [
    ("{tmp}/missing/capture.bin", "ConfigError", "Could not open {tmp}/missing/capture.bin"),
    ("/dev/full", "TechnicalError", "Could not write /dev/full: No space left on device"),
])
def test_saves_that_fail_raise(lw, emulator, client, tmp_path, name, error, text):
    emulator.reply("HTTP.Client.GetCapture", STR(b"data"))
    capture = client.CaptureGet()
    with pytest.raises(getattr(lw, error), match=text.format(tmp=tmp_path)):
        capture.HttpBytesSave(name.format(tmp=tmp_path))
    assert not os.path.exists(str(tmp_path / "missing"))


def test_a_name_with_nul_raises_value_error_before_opening(lw, client, tmp_path):
    capture = client.CaptureGet()
    with pytest.raises(ValueError, match="embedded null character"):
        capture.HttpBytesSave(str(tmp_path / "a\0b"))
    assert list(tmp_path.iterdir()) == []


def test_save_argument_errors(lw, raw, client):
    capture = client.CaptureGet()
    with pytest.raises(TypeError, match=r"CapturedHTTPData_HttpBytesSave expected 2 arguments, got 1"):
        raw.CapturedHTTPData_HttpBytesSave(capture)
    with pytest.raises(TypeError, match=r"in method 'CapturedHTTPData_HttpBytesSave', argument 2 of type "
                                        r"'std::string const &'"):
        raw.CapturedHTTPData_HttpBytesSave(capture, b"name")


def test_capture_size_attribute(emulator, client):
    emulator.reply("HTTP.Client.GetCapture", STR(b"x" * 1024))
    assert "Size: 1" in client.CaptureGet().DescriptionGet()

"""HTTP clients, servers and session information through the wire: the
defaults and refusals of the settings, a request's states on the clock (to
a listening server, to none, stopped, restarted), the server's client keys
and the session information of either side."""

import pytest

from lwemu import codec
from lwemu.codec import I32, I64, L, STR

MS = 1000000


def key(tree):
    return codec.read_id(tree)


def addressed_port(wire, interface, address):
    port = wire.port(interface)
    ipv4 = wire.ok('IPv4.AddIPv4Protocol', port)
    wire.ok('IPv4.SetIP', ipv4, STR(address))
    return port


def listening_server(wire, address='198.51.100.3', port=80):
    server = wire.ok('HTTP.Server.Create', addressed_port(wire, 1, address))
    wire.ok('HTTP.Server.SetPort', server, I32(port))
    wire.ok('HTTP.Server.Start', server)
    return server


def client_to(wire, address='198.51.100.3', port=80, size=1000000):
    client = wire.ok('HTTP.Client.Create', addressed_port(wire, 0, '198.51.100.2'))
    wire.ok('HTTP.Client.SetRemoteAddress', client, STR(address))
    wire.ok('HTTP.Client.SetRemotePort', client, I32(port))
    wire.ok('HTTP.Client.SetRequestSize', client, I64(size))
    return client


def status(wire, client):
    return codec.read_int(wire.ok('HTTP.Client.GetRequestStatus', client))


@pytest.mark.parametrize("getter,expected", [
    ('HTTP.Client.GetMaximumSegmentSize', I32(65535)), ('HTTP.Client.GetInitialWindowSize', I32(65535)),
    ('HTTP.Client.GetSlowStartThreshold', I32(65535)), ('HTTP.Client.GetReceiveWindowScale', I32(3)),
    ('HTTP.Client.IsWindowScaleEnabled', I32(1)), ('HTTP.Client.GetCongestionAvoidanceAlgorithm', STR(b'none')),
    ('HTTP.Client.GetMethod', STR(b'GET')), ('HTTP.Client.GetRequestStatus', I32(100)),
    ('HTTP.Client.GetRemotePort', I32(80)), ('HTTP.Client.GetCapture', STR(b'')),
])
def test_client_defaults(wire, getter, expected):
    client = wire.ok('HTTP.Client.Create', wire.port())
    assert wire.ok(getter, client) == expected


@pytest.mark.parametrize("command,value,error", [
    ('HTTP.Client.SetRemotePort', I32(70000), 'InvalidPortNumber'),
    ('HTTP.Client.SetLocalPort', I32(0), 'InvalidPortNumber'),
    ('HTTP.Client.SetReceiveWindowScale', I32(9), 'InvalidWindowScaleFactor'),
    ('HTTP.Client.SetCongestionAvoidanceAlgorithm', STR(b'cubic'), 'InvalidCongestionAvoider'),
    ('HTTP.Client.SetRequestURI', STR(b'http://example.org/'), 'InvalidRequestURI'),
    ('HTTP.Client.SetRequestStartType', I32(3), 'ConfigError'),
])
def test_client_refusals(wire, command, value, error):
    client = wire.ok('HTTP.Client.Create', wire.port())
    reply = wire.client.call(command, L(client, value))
    assert reply.code == codec.RESULT_EXCEPTION and error in reply.error[0]


def test_a_request_runs_on_the_clock_to_a_listening_server(emulator, wire):
    server = listening_server(wire)
    client = client_to(wire, size=125000)     # 1 ms at the link rate
    emulator.advance(ns=0)
    wire.ok('HTTP.Client.StartRequest', client)
    assert status(wire, client) == 120
    emulator.advance(ns=1 * MS)
    assert status(wire, client) == 130
    assert wire.ok('HTTP.Client.HasSession', client) == I32(1)
    emulator.advance(ns=1 * MS)
    assert status(wire, client) == 140
    assert wire.ok('HTTP.Client.IsFinished', client) == I32(1)
    key_text = wire.ok('HTTP.Client.GetServerClientId', client)
    assert wire.ok('HTTP.Server.GetClientIdentifiers', server) == key_text
    restart = wire.client.call('HTTP.Client.StartRequest', L(client))
    assert 'HTTPRestartNotAllowed' in restart.error[0]


def test_a_request_without_a_listener_is_refused(emulator, wire):
    listening_server(wire, port=8080)
    client = client_to(wire)
    wire.ok('HTTP.Client.StartRequest', client)
    assert status(wire, client) == 160
    reply = wire.client.call('HTTP.Client.RethrowException', L(client))
    assert 'TCPConnectionRefused' in reply.error[0]


def test_stopping_a_running_request(emulator, wire):
    listening_server(wire)
    client = client_to(wire, size=10 ** 12)
    wire.ok('HTTP.Client.StartRequest', client)
    emulator.advance(seconds=1)
    wire.ok('HTTP.Client.StopRequest', client)
    assert status(wire, client) == 150
    assert wire.ok('HTTP.Client.RethrowException', client) == codec.DEFAULT_NODE


def test_session_information_of_both_sides(emulator, wire):
    server = listening_server(wire)
    client = client_to(wire, size=5000)
    wire.ok('HTTP.Client.SetMethod', client, STR(b'put'))
    wire.ok('HTTP.Client.StartRequest', client)
    emulator.advance(seconds=1)
    client_key = codec.read_text(wire.ok('HTTP.Client.GetServerClientId', client))
    sides = [wire.ok('HTTP.SessionInfo.CreateClientInfo', client),
             wire.ok('HTTP.SessionInfo.CreateServerInfoForClient', server, STR(client_key))]
    for info in sides:
        assert wire.ok('HTTP.SessionInfo.GetRequestType', info) == I32(1)
        assert wire.ok('HTTP.SessionInfo.GetRequestValue', info) == I64(5000)
        assert wire.ok('HTTP.SessionInfo.GetMethod', info) == STR(b'PUT')
        assert wire.ok('HTTP.SessionInfo.GetRequestStatus', info) == I32(140)
    unknown = wire.client.call('HTTP.SessionInfo.CreateServerInfoForClient', L(server, STR(b'nobody')))
    assert 'ConfigError' in unknown.error[0]
    wire.ok('HTTP.Client.Destroy', client)
    assert [o for o in emulator.objects('HTTPSessionInfo') if o['parent'] == codec.id_text(key(client))] == []


def test_a_scheduled_request_fires_with_a_group_start_plus_its_wait(emulator, wire):
    emulator.advance(ns=0)                      # the clock stops following real time
    listening_server(wire)
    client = client_to(wire, size=10 ** 8)     # 0.8 s at the link rate
    wire.ok('HTTP.Client.SetRequestStartType', client, I32(2))
    page = wire.ok('HTTP.Client.CreatePageRequestSchedule', client)
    wire.ok('Schedule.SetInitialTimeToWait', page, I64(500 * MS))
    wire.ok('ScheduleGroup.Start', codec.pack_ids([key(client)]))
    assert status(wire, client) == 110
    emulator.advance(ns=499 * MS)
    assert status(wire, client) == 110
    emulator.advance(ns=2 * MS)
    assert status(wire, client) == 130
    emulator.advance(seconds=1)
    assert status(wire, client) == 140

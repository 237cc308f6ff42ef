"""TCP sockets through the wire: the refusals of their configuration and of
Open, and the three built-in endpoints (echo, counting sink, scripted
sender) with the half-closes, resets and scripted Send failures. A Receive
is only asked when its answer is due, so none of these waits."""

import pytest

from lwemu import codec
from lwemu.codec import I32, L, STR


def opened(wire, remote_port, address='127.0.0.1'):
    sock = wire.ok('TCP.Socket.Create', wire.port())
    wire.ok('TCP.Socket.SetRemoteAddress', sock, STR(address))
    wire.ok('TCP.Socket.SetRemotePort', sock, I32(remote_port))
    wire.ok('TCP.Socket.Open', sock)
    return sock


def received(wire, sock):
    return codec.read_bytes(wire.ok('TCP.Socket.Receive', sock))


@pytest.mark.parametrize("steps,refusal", [
    ([('TCP.Socket.Open',)], 'IncompleteConfig'),
    ([('TCP.Socket.SetRemoteAddress', STR('host.example'))], 'BadIPAddress'),
    ([('TCP.Socket.SetRemoteAddress', STR('10.0.0.1')), ('TCP.Socket.SetRemotePort', I32(7)),
      ('TCP.Socket.Open',)], 'TCPConnectionRefused'),
    ([('TCP.Socket.SetRemoteAddress', STR('127.0.0.1')), ('TCP.Socket.SetRemotePort', I32(23)),
      ('TCP.Socket.Open',)], 'TCPConnectionRefused'),
    ([('TCP.Socket.Send', STR(b'x'))], 'TCPConnectionAborted'),
    ([('TCP.Socket.Receive',)], 'TCPConnectionAborted'),
])
def test_refusals(wire, steps, refusal):
    sock = wire.ok('TCP.Socket.Create', wire.port())
    for command, *args in steps[:-1]:
        wire.ok(command, sock, *args)
    command, *args = steps[-1]
    assert wire.refused(command, sock, *args)[0] == refusal


def test_configuration_is_refused_once_open(wire):
    sock = opened(wire, 7)
    assert wire.refused('TCP.Socket.SetRemotePort', sock, I32(9))[0] == 'TCPAlreadyConnected'


def test_echo_answers_in_order_and_ends_after_shutdown(wire, emulator):
    sock = opened(wire, 7)
    wire.ok('TCP.Socket.Send', sock, STR(b'ab'))
    wire.ok('TCP.Socket.Send', sock, STR(b'c' * (1 << 20)))
    assert received(wire, sock) == b'ab' + b'c' * ((1 << 20) - 2)  # at most 1 MiB a reply
    assert received(wire, sock) == b'cc'
    wire.ok('TCP.Socket.Shutdown', sock)
    assert received(wire, sock) == b''
    assert received(wire, sock) == b''
    [state] = emulator.objects('TCPSocket')
    assert state['data']['sends'] == [2, 1 << 20] and state['data']['shutdown']


def test_sink_counts_and_sends_nothing(wire, emulator):
    sock = opened(wire, 9)
    for chunk in (b'12345', b'678'):
        wire.ok('TCP.Socket.Send', sock, STR(chunk))
    wire.ok('TCP.Socket.Shutdown', sock)
    assert received(wire, sock) == b''
    assert emulator.objects('TCPSocket')[0]['data']['sunk'] == 8


@pytest.mark.parametrize("reset", [False, True])
def test_scripted_sender_ends_or_resets(wire, emulator, reset):
    emulator.request('tcp_socket', sender=b'hello'.hex(), sender_reset=reset)
    sock = opened(wire, 19)
    assert received(wire, sock) == b'hello'
    if reset:
        assert wire.refused('TCP.Socket.Receive', sock)[0] == 'TCPConnectionResetByPeer'
    else:
        assert received(wire, sock) == b''


def test_the_nth_send_fails(wire, emulator):
    emulator.request('tcp_socket', fail_send=2)
    sock = opened(wire, 9)
    wire.ok('TCP.Socket.Send', sock, STR(b'a'))
    assert wire.refused('TCP.Socket.Send', sock, STR(b'b'))[0] == 'TCPConnectionResetByPeer'
    wire.ok('TCP.Socket.Send', sock, STR(b'c'))
    with pytest.raises(Exception):
        emulator.request('tcp_socket', fail_send=0)


def test_a_create_makes_its_socket_at_once_and_answers_after_its_duration(wire, emulator):
    port = wire.port()
    emulator.request('tcp_socket', create_ns=10 ** 9)
    emulator.advance(ns=0)  # from now on the clock moves only when advanced
    create = wire.client.send('TCP.Socket.Create', L(port))
    emulator.wait_requests(1, 'TCP.Socket.Create')
    [made] = emulator.objects('TCPSocket')
    emulator.advance(ns=10 ** 9 - 1)
    version = wire.client.send('Server.GetVersion')
    assert wire.client.recv().message_id == version  # the create's reply is still held
    emulator.advance(ns=1)
    reply = wire.client.recv()
    assert reply.message_id == create and codec.read_id(reply.payload) == made['id']
    with pytest.raises(Exception):
        emulator.request('tcp_socket', create_ns=-1)

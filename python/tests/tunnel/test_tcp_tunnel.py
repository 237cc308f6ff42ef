"""TCP tunnels against the emulated server: configuration and its checks,
the listener, and local programs relayed to the emulator's built-in
endpoints (echo on 7, counting sink on 9, scripted sender on 19 of
127.0.0.1), with the socket commands each connection causes.

The tunnel's thread polls the server every 20 ms of real time and there is
no seam for it: the tests wait for what a local program sees, for the
requests the emulator's journal receives (the emulator answers the wait) or
for a log record, each with a generous deadline that only a hang reaches,
never for a duration."""

import socket

import pytest
from lwemu import codec

from background import DEADLINE_SECONDS as DEADLINE, until

ECHO, SINK, SENDER = 7, 9, 19


@pytest.fixture
def tunnel(port):
    return port.TunnelTcpAdd()


@pytest.fixture
def logs(lwtest):
    lwtest.LogRecorderInstall()
    yield lambda: [line for line in lwtest.LogRecords().split("\n") if line]
    lwtest.LogRecorderRemove()


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def started(tunnel, remote_port, local_port=None):
    local_port = local_port or free_port()
    tunnel.LocalPortSet(local_port)
    tunnel.RemoteAddressSet("127.0.0.1")
    tunnel.RemotePortSet(remote_port)
    tunnel.Start()
    return local_port


def connect(local_port):
    conn = socket.create_connection(("127.0.0.1", local_port), timeout=DEADLINE)
    return conn


def read_until_end(conn):
    chunks = []
    while True:
        chunk = conn.recv(1 << 20)
        if not chunk:
            return b"".join(chunks)
        chunks.append(chunk)


def read_exactly(conn, n):
    out = bytearray()
    while len(out) < n:
        try:
            chunk = conn.recv(n - len(out))
        except TimeoutError:
            break
        if not chunk:
            break
        out += chunk
    return bytes(out)


def socket_commands(emulator):
    return [r.command for r in emulator.journal() if r.command and r.command.startswith("TCP.Socket.")]




def description(tunnel):
    return {line.split(":")[0].strip(): line.split(":", 1)[1].strip()
            for line in tunnel.DescriptionGet().splitlines()[1:] if ":" in line}


def test_new_tunnel_describes_nothing_set_and_sends_nothing(emulator, tunnel):
    emulator.journal(clear=True)
    assert description(tunnel) == {"LocalPort": "(empty)", "RemoteAddress": "(empty)",
                                   "RemotePort": "(empty)", "Status": "Stopped"}
    tunnel.LocalPortSet(0)
    tunnel.RemotePortSet(7)
    tunnel.RemoteAddressSet("127.0.0.1")
    tunnel.Start()
    tunnel.Stop()
    assert socket_commands(emulator) == []


# What Start raises after the given setters, in the order of the checks.
START_REFUSALS = [
    ([], "ConfigError", "Incomplete config: LocalPort"),
    ([("LocalPortSet", 1)], "ConfigError", "Incomplete config: RemotePort"),
    ([("LocalPortSet", 1), ("RemotePortSet", 7)], "ConfigError", "Incomplete config: RemoteAddress"),
    ([("LocalPortSet", 1), ("RemotePortSet", 7), ("RemoteAddressSet", "10.0.0.1"), ("RemoteAddressSet", "")],
     "ConfigError", "Incomplete config: RemoteAddress"),
    ([("LocalPortSet", 70000), ("RemotePortSet", 7), ("RemoteAddressSet", "127.0.0.1")],
     "ConfigError", "Value outside of allowed range: LocalPort"),
    ([("LocalPortSet", -1), ("RemotePortSet", 7), ("RemoteAddressSet", "127.0.0.1")],
     "ConfigError", "Value outside of allowed range: LocalPort"),
]


@pytest.mark.parametrize("setters,error,message", START_REFUSALS)
def test_start_refusals_leave_it_stopped(lw, tunnel, setters, error, message):
    for name, value in setters:
        getattr(tunnel, name)(value)
    with pytest.raises(getattr(lw, error)) as raised:
        tunnel.Start()
    assert message in str(raised.value)
    assert description(tunnel)["Status"] == "Stopped"


def test_setters_and_start_are_refused_while_started(lw, tunnel):
    local = started(tunnel, ECHO)
    for call in (lambda: tunnel.LocalPortSet(1), lambda: tunnel.RemotePortSet(9),
                 lambda: tunnel.RemoteAddressSet("10.0.0.9"), tunnel.Start):
        with pytest.raises(lw.InProgressError):
            call()
    assert description(tunnel) == {"LocalPort": str(local), "RemoteAddress": "127.0.0.1",
                                   "RemotePort": "7", "Status": "Started"}
    tunnel.Stop()
    tunnel.Stop()  # stopped: nothing
    tunnel.RemotePortSet(9)
    assert description(tunnel)["RemotePort"] == "9"


def test_listener_is_loopback_only_and_bind_conflict_is_reported(lw, tunnel, port):
    local = started(tunnel, ECHO)
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
    listening = [c for c in open("/proc/net/tcp").read().splitlines()[1:]
                 if c.split()[1].endswith(":%04X" % local) and c.split()[3] == "0A"]
    assert [c.split()[1].split(":")[0] for c in listening] == ["0100007F"]  # 127.0.0.1 only
    other = port.TunnelTcpAdd()
    with pytest.raises(lw.ConfigError) as raised:
        started(other, ECHO, local_port=local)
    assert "System error: bind: " in str(raised.value)
    assert description(other)["Status"] == "Stopped"
    tunnel.Stop()
    started(tunnel, ECHO, local_port=local)  # the same port again after Stop


def test_three_bytes_make_the_socket_commands_in_order(emulator, tunnel):
    local = started(tunnel, SINK)
    emulator.journal(clear=True)
    with connect(local) as conn:
        conn.sendall(b"abc")
        emulator.wait_requests(1, "TCP.Socket.Send")
        sends = [r for r in emulator.journal() if r.command == "TCP.Socket.Send"]
        assert socket_commands(emulator)[:6] == [
            "TCP.Socket.Create", "TCP.Socket.SetRemotePort", "TCP.Socket.SetRemoteAddress", "TCP.Socket.Open",
            "TCP.Socket.Receive", "TCP.Socket.Send"]
        assert sends[0].args.items[1].items == (b"abc",)
    emulator.wait_requests(1, "TCP.Socket.Destroy")
    assert socket_commands(emulator).count("TCP.Socket.Shutdown") == 1


def test_three_mebibytes_echo_intact_in_sends_of_at_most_one(emulator, tunnel):
    local = started(tunnel, ECHO)
    payload = bytes(range(256)) * (3 * 4096)
    with connect(local) as conn:
        conn.sendall(payload)
        echoed = read_exactly(conn, len(payload))
        assert echoed == payload
        conn.shutdown(socket.SHUT_WR)
        assert read_until_end(conn) == b""  # the echo ends after our end
    emulator.wait_requests(1, "TCP.Socket.Destroy")
    sends = [len(r.args.items[1].items[0]) for r in emulator.journal("TCP.Socket.Send")]
    assert sum(sends) == len(payload)
    assert max(sends) <= 1048576


def test_half_closes_both_ways(emulator, lwtest, tunnel):
    emulator.request("tcp_socket", sender=b"hello".hex())
    local = started(tunnel, SENDER)
    with connect(local) as conn:
        assert read_until_end(conn) == b"hello"  # the remote side finished: our end of stream
        conn.sendall(b"still")  # we can still send
        emulator.wait_requests(1, "TCP.Socket.Send")
        assert "TCP.Socket.Shutdown" not in socket_commands(emulator)
        conn.shutdown(socket.SHUT_WR)
        emulator.wait_requests(1, "TCP.Socket.Destroy")
    commands = socket_commands(emulator)
    assert commands.count("TCP.Socket.Shutdown") == 1
    assert commands.index("TCP.Socket.Shutdown") < commands.index("TCP.Socket.Destroy")


def test_receive_error_closes_the_local_connection(emulator, tunnel):
    emulator.request("tcp_socket", sender=b"xy".hex(), sender_reset=True)
    local = started(tunnel, SENDER)
    with connect(local) as conn:
        got = b""
        try:
            got = read_until_end(conn)
        except ConnectionResetError:
            pass
        assert got in (b"", b"xy")
    emulator.wait_requests(1, "TCP.Socket.Destroy")
    commands = socket_commands(emulator)
    assert commands[-2:] == ["TCP.Socket.Shutdown", "TCP.Socket.Destroy"]


def test_refused_open_closes_the_connection_and_accepting_goes_on(emulator, tunnel, logs):
    local = started(tunnel, 4444)  # no endpoint there
    for _ in range(2):
        with connect(local) as conn:
            assert read_until_end(conn) == b""
    emulator.wait_requests(2, "TCP.Socket.Destroy")
    until(lambda: len(logs()) == 2, "tunnel")
    assert all(line.startswith("WARNING TCP Tunnel: failed to create a connection to 127.0.0.1:4444. Reason: ")
               for line in logs())
    commands = socket_commands(emulator)
    # the socket that Create made is destroyed again, once per attempt
    assert commands.count("TCP.Socket.Create") == 2
    assert commands.count("TCP.Socket.Destroy") == 2
    assert emulator.objects("TCPSocket") == []


def ends(conn):
    """Whether the local program sees its connection end (closed or reset)
    rather than wait on it."""
    try:
        return read_until_end(conn) == b""
    except ConnectionResetError:
        return True


@pytest.mark.parametrize("kind,warning", [
    ("fail", "WARNING TCP Tunnel: accepting connections stopped. Reason: Too many open files"),
    ("throw", "WARNING TCP Tunnel: failed to start TCP Tunneling server. Reason: injected"),
    ("other", "WARNING TCP Tunnel: failed to start TCP Tunneling server."),
])
def test_accepting_that_stops_leaves_no_program_waiting(lwtest, emulator, tunnel, logs, kind, warning):
    local = started(tunnel, ECHO)
    running = connect(local)
    running.sendall(b"a")
    assert read_exactly(running, 1) == b"a"
    lwtest.TunnelAcceptHookInstall(kind)
    try:
        # The first reaches the accept handler and waits there; the others
        # wait in the listener's backlog.
        waiting = [connect(local) for _ in range(3)]
        lwtest.TunnelAcceptRelease()
        until(lambda: logs(), "tunnel")
    finally:
        lwtest.TunnelAcceptHookRemove()
    assert logs() == [warning]
    for conn in waiting:
        with conn:
            assert ends(conn)
    with pytest.raises(ConnectionRefusedError):
        connect(local)
    if kind == "fail":  # the loop runs on: a session already relaying goes on
        running.sendall(b"b")
        assert read_exactly(running, 1) == b"b"
    assert description(tunnel)["Status"] == "Started"
    assert socket_commands(emulator).count("TCP.Socket.Create") == 1  # none for the waiting programs
    emulator.journal(clear=True)
    tunnel.Stop()
    emulator.wait_requests(1, "TCP.Socket.Destroy")
    assert socket_commands(emulator).count("TCP.Socket.Destroy") == 1  # the running session's
    running.settimeout(DEADLINE)
    assert ends(running)
    running.close()
    started(tunnel, ECHO, local_port=local)
    with connect(local) as again:
        again.sendall(b"c")
        assert read_exactly(again, 1) == b"c"
    assert logs() == [warning]


def test_two_sessions_relay_independently(emulator, tunnel):
    local = started(tunnel, ECHO)
    with connect(local) as first, connect(local) as second:
        first.sendall(b"one")
        second.sendall(b"two")
        assert read_exactly(second, 3) == b"two"
        assert read_exactly(first, 3) == b"one"
        assert socket_commands(emulator).count("TCP.Socket.Open") == 2


def test_stop_with_live_sessions_destroys_each_once(emulator, tunnel):
    local = started(tunnel, ECHO)
    conns = [connect(local) for _ in range(3)]
    for i, conn in enumerate(conns):
        conn.sendall(b"x")
        assert read_exactly(conn, 1) == b"x", (i, [(r.command, r.args) for r in emulator.journal()
                                                   if r.command and r.command.startswith("TCP")])
    emulator.journal(clear=True)
    tunnel.Stop()
    assert len(emulator.wait_requests(3, "TCP.Socket.Destroy")) == 3
    for conn in conns:
        conn.settimeout(DEADLINE)
        try:
            assert read_until_end(conn) == b""
        except ConnectionResetError:
            pass
        conn.close()
    started(tunnel, ECHO, local_port=local)  # the port is free again


def test_a_create_answered_after_the_stop_destroys_its_socket(emulator, tunnel, logs):
    """Three stops, each behind a socket's create that the server answers
    only later: the socket it made meanwhile is destroyed once the reply
    comes, and the server hears nothing else of it."""
    emulator.request("tcp_socket", create_ns=10 ** 9)
    emulator.advance(ns=0)  # creates are answered when the test advances the clock
    emulator.journal(clear=True)
    for stops in range(1, 4):
        with connect(started(tunnel, ECHO)) as conn:
            emulator.wait_requests(stops, "TCP.Socket.Create")
            tunnel.Stop()
            assert ends(conn)
        assert len(emulator.objects("TCPSocket")) == stops
    made = sorted(o["id"] for o in emulator.objects("TCPSocket"))
    emulator.advance(seconds=1)
    destroys = emulator.wait_requests(3, "TCP.Socket.Destroy")
    assert sorted(codec.read_id(r.args.items[0]) for r in destroys) == made
    assert emulator.objects("TCPSocket") == []
    assert socket_commands(emulator) == ["TCP.Socket.Create"] * 3 + ["TCP.Socket.Destroy"] * 3
    assert logs() == ["WARNING TCP Tunnel: failed to create a connection to 127.0.0.1:7. Reason: TCP.Socket.Create "
                      "to 127.0.0.1:%d: request abandoned without a reply (the tunnel is stopping)" % emulator.port] * 3


def test_failing_send_closes_the_session_with_one_warning(emulator, tunnel, logs):
    emulator.request("tcp_socket", fail_send=2)
    local = started(tunnel, SINK)
    with connect(local) as conn:
        conn.sendall(b"first")
        assert len(emulator.wait_requests(1, "TCP.Socket.Send")) == 1
        conn.sendall(b"second")
        try:
            assert read_until_end(conn) == b""
        except ConnectionResetError:
            pass
    emulator.wait_requests(1, "TCP.Socket.Destroy")
    warnings = [line for line in logs() if "sending to" in line]
    assert len(warnings) == 1
    assert warnings[0].startswith("WARNING TCP Tunnel: sending to 127.0.0.1:9 failed, the connection is closed. "
                                  "Reason: ")
    assert warnings[0].endswith("Connection reset by peer")
    commands = socket_commands(emulator)
    assert commands.count("TCP.Socket.Shutdown") == 1
    assert commands.index("TCP.Socket.Shutdown") < commands.index("TCP.Socket.Destroy")


@pytest.mark.parametrize("removal", ["tunnel", "port", "server", "interface"])
def test_running_tunnel_goes_with_its_owner(lw, root, emulator, server, port, removal):
    tunnel = port.TunnelTcpAdd()
    local = started(tunnel, ECHO)
    conn = connect(local)
    conn.sendall(b"z")
    assert read_exactly(conn, 1) == b"z"
    emulator.journal(clear=True)
    if removal == "tunnel":
        port.TunnelTcpRemove(tunnel)
    elif removal == "port":
        server.PortDestroy(port)
    elif removal == "interface":
        server.InterfaceGetByName("trunk-1-2").PortDestroy(port)
    else:
        root.ServerRemove(server)
    with pytest.raises(ConnectionRefusedError):
        socket.create_connection(("127.0.0.1", local), timeout=DEADLINE)
    # The relaying session ended first: its socket is destroyed before the port.
    emulator.wait_requests(1, "TCP.Socket.Destroy" if removal == "tunnel" else "Port.Destroy")
    commands = [r.command for r in emulator.journal()]
    assert commands.count("TCP.Socket.Destroy") == 1
    if removal != "tunnel":
        assert commands.index("TCP.Socket.Destroy") < commands.index("Port.Destroy")
    conn.settimeout(DEADLINE)
    assert ends(conn)
    conn.close()
    assert emulator.objects("TCPSocket") == []

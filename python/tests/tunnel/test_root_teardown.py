"""The root's teardown with a tunnel relaying and a packet dump downloading,
in a child process: destroyed by the script, or left to the process's exit.
Either way both threads end before what they use goes, the server hears the
socket's and the dump's end before their port's and interface's, and the
process ends cleanly, leaving no API object behind."""

import pytest

from childprocess import run_python

CHILD = """
import os, socket, time
import loadweaver as lw

root = lw.LW()
server = root.ServerAdd("127.0.0.1", {port})
port = server.PortCreate("trunk-1-2")
tunnel = port.TunnelTcpAdd()
with socket.socket() as probe:
    probe.bind(("127.0.0.1", 0))
    local = probe.getsockname()[1]
tunnel.LocalPortSet(local)
tunnel.RemoteAddressSet("127.0.0.1")
tunnel.RemotePortSet(7)
tunnel.Start()
conn = socket.create_connection(("127.0.0.1", local), timeout=20)
conn.sendall(b"z")
assert conn.recv(1) == b"z"
dump = server.InterfaceGetByName("trunk-1-1").PacketDumpCreate()
path = os.path.join({directory!r}, "dump.pcap")
dump.Start(path)
end = time.monotonic() + 20
while os.path.getsize(path) < {size} and time.monotonic() < end:
    time.sleep(0.005)
print(os.path.getsize(path))
{teardown}
"""

TEARDOWNS = {
    "destroyed": """
lw.Loadweaver.DestroyInstance()
conn.settimeout(20)
print(conn.recv(1) == b"")
try:
    socket.create_connection(("127.0.0.1", local), timeout=20)
except ConnectionRefusedError:
    print("refused")
""",
    "at exit": "",
}
PCAP_SIZE = 24 + 3 * (16 + 60)  # the emulator's default dump


@pytest.mark.parametrize("teardown", sorted(TEARDOWNS))
def test_root_teardown_ends_running_tunnels_and_dumps(emulator, tmp_path, teardown):
    proc = run_python(CHILD.format(port=emulator.port, directory=str(tmp_path), size=PCAP_SIZE,
                                   teardown=TEARDOWNS[teardown]))
    expected = [str(PCAP_SIZE)] + (["True", "refused"] if teardown == "destroyed" else [])
    assert proc.stdout.split() == expected
    assert proc.stderr == ""  # no leak report, no complaint
    for last in ("Port.Destroy", "PacketDump.Destroy"):
        emulator.wait_requests(1, last)
    commands = [r.command for r in emulator.journal()]
    for first, then in [("TCP.Socket.Destroy", "Port.Destroy"), ("PacketDump.Stop", "PacketDump.Destroy")]:
        assert commands.count(first) == commands.count(then) == 1, commands
        assert commands.index(first) < commands.index(then)
    assert emulator.objects("TCPSocket") == emulator.objects("PacketDump") == emulator.objects("Port") == []
    assert open(str(tmp_path / "dump.pcap"), "rb").read()[:4] == bytes.fromhex("d4c3b2a1")

"""The root's teardown with a tunnel relaying and a packet dump downloading,
in a child process: destroyed by the script, or left to the process's exit.
Either way both threads end before what they use goes, the server hears the
socket's and the dump's end before their port's and interface's, and the
process ends cleanly, leaving no API object behind."""

import pytest

from childprocess import run_python
from tunnelchild import TUNNEL_CONNECTED, journal_wait

CHILD = """
import json, os, socket
import loadweaver as lw

root = lw.LW()
server = root.ServerAdd("127.0.0.1", {port})
{tunnel}
conn.sendall(b"z")
assert conn.recv(1) == b"z"
dump = server.InterfaceGetByName("trunk-1-1").PacketDumpCreate()
path = os.path.join({directory!r}, "dump.pcap")
dump.Start(path)
# The first part holds the whole dump, so the thread asks for the second
# (at the dump's end) once it has written everything: the emulator says when.
{wait}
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
    wait = journal_wait(emulator.control_port, "PacketDump.DownloadPart", 2)
    proc = run_python(CHILD.format(port=emulator.port, tunnel=TUNNEL_CONNECTED, wait=wait, directory=str(tmp_path),
                                   teardown=TEARDOWNS[teardown]))
    expected = ["True", "refused"] if teardown == "destroyed" else []
    assert proc.stdout.split() == expected
    assert proc.stderr == ""  # no leak report, no complaint
    for last in ("Port.Destroy", "PacketDump.Destroy"):
        emulator.wait_requests(1, last)
    commands = [r.command for r in emulator.journal()]
    # The child went on to the teardown once the thread asked at the dump's
    # end; the stop then left the whole dump in the file.
    parts = [r.args.items[1].items[0] for r in emulator.journal("PacketDump.DownloadPart")]
    assert parts[:2] == [0, PCAP_SIZE], parts
    for first, then in [("TCP.Socket.Destroy", "Port.Destroy"), ("PacketDump.Stop", "PacketDump.Destroy")]:
        assert commands.count(first) == commands.count(then) == 1, commands
        assert commands.index(first) < commands.index(then)
    assert emulator.objects("TCPSocket") == emulator.objects("PacketDump") == emulator.objects("Port") == []
    data = open(str(tmp_path / "dump.pcap"), "rb").read()
    assert len(data) == PCAP_SIZE and data[:4] == bytes.fromhex("d4c3b2a1")
